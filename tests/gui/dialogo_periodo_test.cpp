// The date-range dialog "Digite o intervalo de datas pretendido", driven with the keyboard
// as the user types.

#include "ambiente.h"
#include "common/cp1252.h"
#include "desktop/dialogos_data.h"
#include "dialogos_teste.h"
#include "gui/dialogo_periodo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veldra {
inline void PrintTo(const PeriodoDigitado& periodo, std::ostream* saida) {
    *saida << '"' << periodo.de << "\" - \"" << periodo.ate << '"';
}
} // namespace veldra

namespace veldra::testes {
namespace {

const std::string kFinalAntes =
    "A data final não pode ser menor que a data inicial !!!\rAltere a data Inicial.";

std::string invalida(const std::string& texto) {
    return "Data:" + texto + " é uma data inválida !!";
}

QLineEdit& inicio(const DialogoPeriodo& dialogo) {
    return componente<QLineEdit>(dialogo, "MaskEdit1");
}
QLineEdit& fim(const DialogoPeriodo& dialogo) {
    return componente<QLineEdit>(dialogo, "MaskEdit2");
}
QPushButton& ok(const DialogoPeriodo& dialogo) {
    return componente<QPushButton>(dialogo, "BitBtn1");
}

class DialogoPeriodoTeste : public ::testing::Test {
protected:
    // Shows the dialog through pedePeriodo with the note `aviso`; `acao` runs on it once it
    // has the focus and must close it. The dialog's answer: a period only on "OK".
    std::optional<PeriodoDigitado> pede(std::function<void(DialogoPeriodo&)> acao,
                                        std::string_view aviso = kAvisoPeriodoDesejado) {
        m_plataforma.aoExibir([acao](QWidget& janela) { acao(static_cast<DialogoPeriodo&>(janela)); });
        return m_dialogo.pedePeriodo(aviso);
    }

    PlataformaRoteirizada m_plataforma;
    DialogoPeriodo m_dialogo{m_plataforma};
};

TEST_F(DialogoPeriodoTeste, OpensEmptyWithTheNoteAndClosesByItsCloseButtonWithoutDates) {
    const auto periodo = pede([](DialogoPeriodo& dialogo) {
        EXPECT_EQ(dialogo.objectName(), "TForm30");
        EXPECT_EQ(dialogo.windowTitle(), "Digite o intervalo de datas pretendido");
        EXPECT_TRUE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(componente<QLabel>(dialogo, "Label5").text(), "Digite o período desejado");
        const std::pair<const char*, QString> rotulos[] = {
            {"Label3", "Data Inícial"}, {"Label1", "DE:"}, {"Label4", "Data Final"}, {"Label2", "ATÉ"}};
        for (const auto& [nome, texto] : rotulos) {
            EXPECT_EQ(componente<QLabel>(dialogo, nome).text(), texto);
        }
        EXPECT_EQ(ok(dialogo).text(), "OK");
        EXPECT_EQ(inicio(dialogo).displayText(), "__/__/____");
        EXPECT_EQ(fim(dialogo).displayText(), "__/__/____");
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        // Valid dates and "OK" enabled, then the close button.
        digitaSobreTudo("01122026");
        tecla(Qt::Key_Return);
        digitaSobreTudo("31122026");
        tecla(Qt::Key_Return);
        ASSERT_TRUE(ok(dialogo).isEnabled());
        fechaPelaBarraDeTitulo(dialogo);
    });
    EXPECT_EQ(periodo, std::nullopt);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

TEST_F(DialogoPeriodoTeste, EscapeClosesWithoutDatesAndABlankNoteShowsNothing) {
    const auto periodo = pede(
        [](DialogoPeriodo& dialogo) {
            EXPECT_EQ(componente<QLabel>(dialogo, "Label5").text(), "");
            tecla(Qt::Key_Escape);
        },
        "   ");
    EXPECT_EQ(periodo, std::nullopt);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// Each case types the start date and Enter, then (when the focus went on) the end date and
// Enter, and finally presses a key where the focus is.
struct CasoPeriodo {
    const char* descricao;
    QString inicio;
    std::optional<QString> fim; // nothing: the focus never reached the end field
    std::vector<std::string> mensagens;
    bool okHabilitado;
    QString foco;
    Qt::Key fecha;
    bool confirmado;
};

TEST_F(DialogoPeriodoTeste, EdgeCases) {
    const CasoPeriodo casos[] = {
        {"equal dates", "07122026", "07122026", {}, true, "BitBtn1", Qt::Key_Return, true},
        {"end one day before the start",
         "07122026",
         "06122026",
         {kFinalAntes},
         false,
         "MaskEdit1",
         Qt::Key_Escape,
         false},
        {"end a day later in the next year",
         "31122025",
         "01012026",
         {},
         true,
         "BitBtn1",
         Qt::Key_Space,
         true},
        {"invalid end, told once",
         "07122026",
         "31022009",
         {invalida("31/02/2009")},
         false,
         "MaskEdit2",
         Qt::Key_Escape,
         false},
        {"incomplete end",
         "07122026",
         "0712",
         {invalida("07/12/    ")},
         false,
         "MaskEdit2",
         Qt::Key_Escape,
         false},
        {"invalid start",
         "31022009",
         std::nullopt,
         {invalida("31/02/2009")},
         false,
         "MaskEdit1",
         Qt::Key_Escape,
         false},
        {"empty start",
         "",
         std::nullopt,
         {invalida("  /  /    ")},
         false,
         "MaskEdit1",
         Qt::Key_Escape,
         false},
    };
    for (const CasoPeriodo& c : casos) {
        SCOPED_TRACE(c.descricao);
        m_plataforma.mensagens.clear();
        const auto periodo = pede([&c](DialogoPeriodo& dialogo) {
            digitaSobreTudo(c.inicio);
            tecla(Qt::Key_Return);
            if (c.fim) {
                ASSERT_EQ(nomeDoFoco(), "MaskEdit2");
                digitaSobreTudo(*c.fim);
                tecla(Qt::Key_Return);
            }
            EXPECT_EQ(ok(dialogo).isEnabled(), c.okHabilitado);
            EXPECT_EQ(nomeDoFoco(), c.foco);
            tecla(c.fecha);
        });
        EXPECT_EQ(periodo.has_value(), c.confirmado);
        EXPECT_EQ(m_plataforma.mensagens, c.mensagens);
        if (periodo) {
            // The fields' texts as typed.
            EXPECT_EQ(paraUtf8(periodo->de), inicio(m_dialogo).displayText().toStdString());
            EXPECT_EQ(paraUtf8(periodo->ate), fim(m_dialogo).displayText().toStdString());
            EXPECT_EQ(periodo->de.size(), 10u);
        }
    }
}

// A start changed to a later date after "OK" was enabled, and "OK" clicked straight from the
// start field: the click is checked like leaving the end field.
TEST_F(DialogoPeriodoTeste, OkChecksThePeriodAgain) {
    const auto periodo = pede([](DialogoPeriodo& dialogo) {
        digitaSobreTudo("07122026");
        tecla(Qt::Key_Return);
        digitaSobreTudo("08122026");
        tecla(Qt::Key_Return);
        ASSERT_EQ(nomeDoFoco(), "BitBtn1");
        QTest::mouseClick(&inicio(dialogo), Qt::LeftButton);
        ASSERT_EQ(nomeDoFoco(), "MaskEdit1");
        digitaSobreTudo("09122026");
        clica(dialogo, "BitBtn1");
        processaEventos();
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(periodo, std::nullopt);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{kFinalAntes});
}

// A click on "OK" that leaves an invalid start field is answered by the field's check alone.
TEST_F(DialogoPeriodoTeste, AClickOnOkThatLeavesAnInvalidStartDoesNotGoThrough) {
    const auto periodo = pede([](DialogoPeriodo& dialogo) {
        digitaSobreTudo("07122026");
        tecla(Qt::Key_Return);
        digitaSobreTudo("08122026");
        tecla(Qt::Key_Return);
        QTest::mouseClick(&inicio(dialogo), Qt::LeftButton);
        digitaSobreTudo("31022009");
        clica(dialogo, "BitBtn1");
        processaEventos();
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(periodo, std::nullopt);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{invalida("31/02/2009")});
}

// Leaving the start field with no date sends the focus back, so the end field is normally
// left with a valid start. Here the start is emptied while the focus is in the end field.
TEST_F(DialogoPeriodoTeste, AnEndFieldLeftWithoutAStartDateSendsTheFocusToTheStart) {
    const auto periodo = pede([](DialogoPeriodo& dialogo) {
        digitaSobreTudo("07122026");
        tecla(Qt::Key_Return);
        digitaSobreTudo("08122026");
        inicio(dialogo).setText("31/02/2009");
        tecla(Qt::Key_Return);
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(periodo, std::nullopt);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{invalida("31/02/2009")});
}

TEST_F(DialogoPeriodoTeste, TheReportsNoteIsSetByTheirCall) {
    m_plataforma.aoExibir([](QWidget& janela) {
        EXPECT_EQ(componente<QLabel>(janela, "Label5").text(), "Digite o período desejado");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(m_dialogo.pedePeriodoDesejado(), std::nullopt);
}

struct CasoAtalho {
    const char* botao;
    QString legenda;
    PeriodoDigitado periodo; // today 15/01/2027
};

const CasoAtalho kAtalhos[] = {
    {"EsteMes", "&Este mês", {"01/01/2027", "31/01/2027"}},
    {"MesPassado", "&Mês passado", {"01/12/2026", "31/12/2026"}},
    {"UltimosDozeMeses", "Últimos &12 meses", {"01/02/2026", "31/01/2027"}},
};

// A click on a shortcut, the focus in the empty start field: both fields filled, "OK" enabled
// and focused as after typing the dates and leaving the end field, and no message about the
// start field the click did not leave. Enter on "OK" hands the period back.
TEST_F(DialogoPeriodoTeste, EachShortcutFillsBothFieldsAndLeavesOkReady) {
    m_plataforma.hojeFixo = {2027, 1, 15};
    for (const CasoAtalho& c : kAtalhos) {
        SCOPED_TRACE(c.botao);
        const auto periodo = pede([&c](DialogoPeriodo& dialogo) {
            auto& botao = componente<QPushButton>(dialogo, c.botao);
            EXPECT_EQ(botao.text(), c.legenda);
            EXPECT_EQ(botao.focusPolicy(), Qt::TabFocus);
            ASSERT_EQ(nomeDoFoco(), "MaskEdit1");
            QTest::mouseClick(&botao, Qt::LeftButton);
            processaEventos();
            EXPECT_EQ(inicio(dialogo).displayText(), QString::fromStdString(c.periodo.de));
            EXPECT_EQ(fim(dialogo).displayText(), QString::fromStdString(c.periodo.ate));
            EXPECT_TRUE(ok(dialogo).isEnabled());
            EXPECT_EQ(nomeDoFoco(), "BitBtn1");
            tecla(Qt::Key_Return);
        });
        EXPECT_EQ(periodo, c.periodo);
        EXPECT_TRUE(m_plataforma.mensagens.empty()) << m_plataforma.mensagens.front();
    }
}

// An access key (Alt and the underlined letter) presses its button as a click does, once the
// button has shown itself pressed: "OK" then has the focus.
void atalho(Qt::Key letra) {
    tecla(letra, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return nomeDoFoco() == "BitBtn1"; })) << nomeDoFoco().toStdString();
}

// The shortcuts come after "OK" in the tab order and answer their access keys wherever the
// focus is, a half-typed start field included; the dates they put in are checked as typed
// ones are.
TEST_F(DialogoPeriodoTeste, ShortcutsByTheirAccessKeysAndTheTabOrder) {
    m_plataforma.hojeFixo = {2027, 1, 15};
    const auto periodo = pede([](DialogoPeriodo& dialogo) {
        digitaSobreTudo("3102");
        atalho(Qt::Key_M);
        EXPECT_EQ(inicio(dialogo).displayText(), "01/12/2026");
        EXPECT_EQ(fim(dialogo).displayText(), "31/12/2026");
        for (const char* proximo : {"EsteMes", "MesPassado", "UltimosDozeMeses", "MaskEdit1"}) {
            tecla(Qt::Key_Tab);
            EXPECT_EQ(nomeDoFoco(), proximo);
        }
        atalho(Qt::Key_E);
        EXPECT_EQ(fim(dialogo).displayText(), "31/01/2027");
        // A typed end date before the start: the old rule and its message.
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(nomeDoFoco(), "MaskEdit2");
        digitaSobreTudo("31122026");
        tecla(Qt::Key_Return);
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        atalho(Qt::Key_1);
        tecla(Qt::Key_Space);
    });
    EXPECT_EQ(periodo, (PeriodoDigitado{"01/02/2026", "31/01/2027"}));
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{kFinalAntes});
}

} // namespace
} // namespace veldra::testes
