// The date-range dialog "Digite o intervalo de datas pretendido", driven with the keyboard
// as the user types.

#include "ambiente.h"
#include "common/cp1252.h"
#include "desktop/dialogos_data.h"
#include "dialogos_teste.h"
#include "gui/dialogo_periodo.h"
#include "gui/janela_principal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    void SetUp() override {
        m_valores.AvisoIntervalo = std::string(kAvisoPeriodoDesejado);
        // The last period, from an earlier use.
        m_valores.DataInicial = "01/11/2026";
        m_valores.DataFinal = "30/11/2026";
    }

    // Shows the dialog through pedePeriodo; `acao` runs on it once it has the focus and
    // must close it. True when it handed back a period, which only "OK" does.
    bool pede(std::function<void(DialogoPeriodo&)> acao) {
        m_plataforma.aoExibir([acao](QWidget& janela) { acao(static_cast<DialogoPeriodo&>(janela)); });
        m_dialogo.pedePeriodo(m_valores);
        return !m_valores.DataInicial.empty() && !m_valores.DataFinal.empty();
    }

    void esperaPeriodoVazio() const {
        EXPECT_EQ(m_valores.DataInicial, "");
        EXPECT_EQ(m_valores.DataFinal, "");
    }

    PlataformaRoteirizada m_plataforma;
    DialogoPeriodo m_dialogo{m_plataforma};
    ValoresPrincipal m_valores;
};

TEST_F(DialogoPeriodoTeste, OpensEmptyWithTheNoteAndClosesByItsCloseButtonWithoutDates) {
    const bool confirmado = pede([](DialogoPeriodo& dialogo) {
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
    EXPECT_FALSE(confirmado);
    esperaPeriodoVazio();
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

TEST_F(DialogoPeriodoTeste, EscapeClosesWithoutDatesAndABlankNoteShowsNothing) {
    m_valores.AvisoIntervalo = "   ";
    const bool confirmado = pede([](DialogoPeriodo& dialogo) {
        EXPECT_EQ(componente<QLabel>(dialogo, "Label5").text(), "");
        tecla(Qt::Key_Escape);
    });
    EXPECT_FALSE(confirmado);
    esperaPeriodoVazio();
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
        m_valores.DataInicial = "x";
        m_valores.DataFinal = "x";
        m_plataforma.mensagens.clear();
        const bool confirmado = pede([&c](DialogoPeriodo& dialogo) {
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
        EXPECT_EQ(confirmado, c.confirmado);
        EXPECT_EQ(m_plataforma.mensagens, c.mensagens);
        if (c.confirmado) {
            // The fields' texts as typed.
            EXPECT_EQ(paraUtf8(m_valores.DataInicial), inicio(m_dialogo).displayText().toStdString());
            EXPECT_EQ(paraUtf8(m_valores.DataFinal), fim(m_dialogo).displayText().toStdString());
            EXPECT_EQ(m_valores.DataInicial.size(), 10u);
        } else {
            esperaPeriodoVazio();
        }
    }
}

// A start changed to a later date after "OK" was enabled, and "OK" clicked straight from the
// start field: the click is checked like leaving the end field.
TEST_F(DialogoPeriodoTeste, OkChecksThePeriodAgain) {
    const bool confirmado = pede([](DialogoPeriodo& dialogo) {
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
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{kFinalAntes});
    esperaPeriodoVazio();
}

// A click on "OK" that leaves an invalid start field is answered by the field's check alone.
TEST_F(DialogoPeriodoTeste, AClickOnOkThatLeavesAnInvalidStartDoesNotGoThrough) {
    const bool confirmado = pede([](DialogoPeriodo& dialogo) {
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
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{invalida("31/02/2009")});
}

// Leaving the start field with no date sends the focus back, so the end field is normally
// left with a valid start. Here the start is emptied while the focus is in the end field.
TEST_F(DialogoPeriodoTeste, AnEndFieldLeftWithoutAStartDateSendsTheFocusToTheStart) {
    const bool confirmado = pede([](DialogoPeriodo& dialogo) {
        digitaSobreTudo("07122026");
        tecla(Qt::Key_Return);
        digitaSobreTudo("08122026");
        inicio(dialogo).setText("31/02/2009");
        tecla(Qt::Key_Return);
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        tecla(Qt::Key_Escape);
    });
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{invalida("31/02/2009")});
}

TEST_F(DialogoPeriodoTeste, TheReportsNoteIsSetByTheirCall) {
    m_valores.AvisoIntervalo.clear();
    m_plataforma.aoExibir([](QWidget& janela) {
        EXPECT_EQ(componente<QLabel>(janela, "Label5").text(), "Digite o período desejado");
        tecla(Qt::Key_Escape);
    });
    m_dialogo.pedePeriodoDesejado(m_valores);
    esperaPeriodoVazio();
    EXPECT_EQ(m_valores.AvisoIntervalo, kAvisoPeriodoDesejado);
}

} // namespace
} // namespace veldra::testes
