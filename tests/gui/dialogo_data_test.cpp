// The date dialog "Digite a data", driven with the keyboard as the user types.

#include "ambiente.h"
#include "common/cp1252.h"
#include "desktop/dialogos_data.h"
#include "dialogos_teste.h"
#include "gui/dialogo_data.h"
#include "platform/campos.h"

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

const std::string kInvalidaSaida = "Data inválida !!!\rTente novamente.";
const std::string kInvalidaOk = "Data inválida !!!";

QLineEdit& campo(const DialogoData& dialogo) {
    return componente<QLineEdit>(dialogo, "MaskEdit1");
}
QPushButton& ok(const DialogoData& dialogo) {
    return componente<QPushButton>(dialogo, "BitBtn1");
}

class DialogoDataTeste : public ::testing::Test {
protected:
    // Shows the dialog through pedeData, with the reports' prompt and the field holding
    // `dataInicial`; `acao` runs on it once it has the focus and must close it. The dialog's
    // answer.
    std::optional<std::string> pede(std::function<void(DialogoData&)> acao,
                                    std::string_view dataInicial = "07/12/2026") {
        m_plataforma.aoExibir([acao](QWidget& janela) { acao(static_cast<DialogoData&>(janela)); });
        return m_dialogo.pedeData(kMensagemDataEvento, dataInicial);
    }

    PlataformaRoteirizada m_plataforma;
    DialogoData m_dialogo{m_plataforma};
};

TEST_F(DialogoDataTeste, OpensWithThePromptTheEventDateAndOkDisabled) {
    const auto resposta = pede([](DialogoData& dialogo) {
        EXPECT_EQ(dialogo.objectName(), "TForm9");
        EXPECT_EQ(dialogo.windowTitle(), "Digite a data");
        EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialogo.minimumSize(), dialogo.maximumSize());
        EXPECT_EQ(componente<QLabel>(dialogo, "Label1").text(), "Digite a data do evento");
        EXPECT_EQ(campo(dialogo).displayText(), "07/12/2026");
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(componente<QPushButton>(dialogo, "BitBtn2").text(), "Cancela");
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        // Esc closes at once, without the check of the field.
        digitaSobreTudo("31022009");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(resposta, std::nullopt);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

TEST_F(DialogoDataTeste, TheFieldTakesDigitsInItsPlacesAndReadsBlanksWhenEmpty) {
    const auto resposta = pede(
        [](DialogoData& dialogo) {
            QLineEdit& data = campo(dialogo);
            EXPECT_EQ(data.displayText(), "__/__/____");
            EXPECT_EQ(textoCampoData(data), "  /  /    ");
            EXPECT_EQ(data.maxLength(), 10);
            digitaSobreTudo("31012009");
            EXPECT_EQ(data.displayText(), "31/01/2009");
            digitaSobreTudo("3x1/0-1 2009");
            EXPECT_EQ(data.displayText(), "31/01/2009");
            digitaSobreTudo("1502");
            EXPECT_EQ(data.displayText(), "15/02/____");
            EXPECT_EQ(textoCampoData(data), "15/02/    ");
            tecla(Qt::Key_Escape);
        },
        "");
    EXPECT_EQ(resposta, std::nullopt);
}

// Each case leaves the field with a key, then presses a key where the focus went.
struct CasoData {
    const char* descricao;
    std::string dataEvento;
    std::optional<QString> digitado; // typed over the whole field; nothing: left as opened
    Qt::Key sai;                     // Return, Tab or Backtab (Shift+Tab)
    QString visto;                   // the field after leaving it
    bool okHabilitado;
    QString foco;
    std::vector<std::string> mensagens;
    Qt::Key fecha;                         // pressed where the focus is
    std::optional<std::string> confirmada; // the dialog's answer
};

TEST_F(DialogoDataTeste, EdgeCases) {
    const CasoData casos[] = {
        {"Enter keeps the date offered",
         "07/12/2026",
         std::nullopt,
         Qt::Key_Return,
         "07/12/2026",
         true,
         "BitBtn1",
         {},
         Qt::Key_Return,
         "07/12/2026"},
        {"typed over the selection",
         "07/12/2026",
         "31012009",
         Qt::Key_Tab,
         "31/01/2009",
         true,
         "BitBtn1",
         {},
         Qt::Key_Space,
         "31/01/2009"},
        {"two-digit year, completed",
         "07/12/2026",
         "150209",
         Qt::Key_Return,
         "15/02/09__",
         true,
         "BitBtn1",
         {},
         Qt::Key_Return,
         "15/02/2009"},
        {"leap day by Shift+Tab",
         "07/12/2026",
         "29022024",
         Qt::Key_Backtab,
         "29/02/2024",
         true,
         "BitBtn1",
         {},
         Qt::Key_Return,
         "29/02/2024"},
        {"no such day",
         "07/12/2026",
         "31022009",
         Qt::Key_Return,
         "31/02/2009",
         false,
         "BitBtn2",
         {kInvalidaSaida},
         Qt::Key_Return,
         std::nullopt},
        {"day and month alone",
         "07/12/2026",
         "1502",
         Qt::Key_Tab,
         "15/02/____",
         false,
         "BitBtn2",
         {kInvalidaSaida},
         Qt::Key_Space,
         std::nullopt},
        {"nothing typed",
         "",
         std::nullopt,
         Qt::Key_Return,
         "__/__/____",
         false,
         "BitBtn2",
         {kInvalidaSaida},
         Qt::Key_Escape,
         std::nullopt},
    };
    for (const CasoData& c : casos) {
        SCOPED_TRACE(c.descricao);
        m_plataforma.mensagens.clear();
        const auto resposta = pede(
            [&c](DialogoData& dialogo) {
                if (c.digitado) {
                    digitaSobreTudo(*c.digitado);
                }
                if (c.sai == Qt::Key_Backtab) {
                    tecla(Qt::Key_Tab, Qt::ShiftModifier);
                } else {
                    tecla(c.sai);
                }
                EXPECT_EQ(campo(dialogo).displayText(), c.visto);
                EXPECT_EQ(ok(dialogo).isEnabled(), c.okHabilitado);
                EXPECT_EQ(nomeDoFoco(), c.foco);
                tecla(c.fecha);
                if (c.confirmada) {
                    // "OK" puts the completed date into the field.
                    EXPECT_EQ(campo(dialogo).displayText(), QString::fromStdString(*c.confirmada));
                }
            },
            c.dataEvento);
        EXPECT_EQ(resposta, c.confirmada);
        EXPECT_EQ(m_plataforma.mensagens, c.mensagens);
    }
}

// The reports' call: the prompt "Digite a data do evento" and the date given; a date
// confirmed once is offered when the caller gives it again, and "Cancela" gives no date even
// after a valid one was typed.
TEST_F(DialogoDataTeste, PedeDataEventoOffersTheDateGivenAndCancelaGivesNone) {
    m_plataforma.aoExibir([](QWidget& janela) {
        EXPECT_EQ(componente<QLabel>(janela, "Label1").text(), "Digite a data do evento");
        digitaSobreTudo("15022009");
        tecla(Qt::Key_Return);
        tecla(Qt::Key_Return);
    });
    const auto confirmada = m_dialogo.pedeDataEvento("07/12/2026");
    ASSERT_EQ(confirmada, "15/02/2009");

    m_plataforma.aoExibir([](QWidget& janela) {
        auto& dialogo = static_cast<DialogoData&>(janela);
        EXPECT_EQ(campo(dialogo).displayText(), "15/02/2009");
        EXPECT_FALSE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        digitaSobreTudo("01012010");
        tecla(Qt::Key_Return);
        EXPECT_TRUE(ok(dialogo).isEnabled());
        clica(dialogo, "BitBtn2");
    });
    EXPECT_EQ(m_dialogo.pedeDataEvento(*confirmada), std::nullopt);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// A date changed after "OK" was enabled is checked again by "OK", which puts the
// completed text, here the invalid-date marker, into the field.
TEST_F(DialogoDataTeste, OkKeepsItsStateAndChecksTheDateAgain) {
    const auto resposta = pede([](DialogoData& dialogo) {
        tecla(Qt::Key_Return);
        ASSERT_EQ(nomeDoFoco(), "BitBtn1");
        tecla(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(nomeDoFoco(), "MaskEdit1");
        digitaSobreTudo("31022009");
        tecla(Qt::Key_Tab);
        EXPECT_TRUE(ok(dialogo).isEnabled());
        EXPECT_EQ(nomeDoFoco(), "BitBtn1");
        tecla(Qt::Key_Return);
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_EQ(campo(dialogo).displayText(), "99/99/9999");
        EXPECT_EQ(nomeDoFoco(), "MaskEdit1");
        tecla(Qt::Key_Escape);
    });
    EXPECT_EQ(resposta, std::nullopt);
    EXPECT_EQ(m_plataforma.mensagens, (std::vector<std::string>{kInvalidaSaida, kInvalidaOk}));
}

TEST_F(DialogoDataTeste, ClosingByTheWindowManagerCountsAsCancela) {
    const auto resposta = pede([](DialogoData& dialogo) {
        tecla(Qt::Key_Return);
        ASSERT_TRUE(ok(dialogo).isEnabled());
        fechaPelaBarraDeTitulo(dialogo);
    });
    EXPECT_EQ(resposta, std::nullopt);
}

} // namespace
} // namespace veldra::testes
