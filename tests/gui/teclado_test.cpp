// The keyboard as Windows users know it: a focused button pressed by Enter and by Space, Esc
// as the cancel button, in the access screen and the confirmation dialog.

#include "ambiente.h"
#include "gui/dialogo_confirmacao.h"
#include "gui/tela_acesso.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace veldra::testes {
namespace {

struct CasoTecla {
    const char* nome;
    const char* botao; // the button that has the focus
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    bool sim; // the answer of the confirmation; for the access screen, "Acessar" was pressed
};

void PrintTo(const CasoTecla& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TeclasAcesso : public Programa, public ::testing::WithParamInterface<CasoTecla> {};

// Logged in, the focus on "Acessar" or "Sair": the key presses that button.
TEST_P(TeclasAcesso, FocusedButtonIsPressedByTheKey) {
    criaConvenio();
    escreve("Veldra2.bin", "CLIENTE\r\n");
    inicia();
    TelaAcesso& acesso = m_janelas->acesso();
    ativa(acesso);
    entraNoAcesso(acesso);
    auto& botao = componente<QPushButton>(acesso, GetParam().botao);
    ASSERT_TRUE(botao.isEnabled());
    botao.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &botao);
    if (GetParam().sim) {
        m_plataforma.aoExibir([](QWidget& principal) { principal.close(); });
    }
    QTest::keyClick(&botao, GetParam().tecla, GetParam().modificadores);
    EXPECT_EQ(m_plataforma.modais,
              GetParam().sim ? std::vector<std::string>{"TForm1"} : std::vector<std::string>{});
    EXPECT_EQ(m_plataforma.encerrado, !GetParam().sim);
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclasAcesso,
    ::testing::Values(CasoTecla{"EnterOnAcessar", "BitBtn5", Qt::Key_Return, Qt::NoModifier, true},
                      CasoTecla{"KeypadEnterOnAcessar", "BitBtn5", Qt::Key_Enter, Qt::KeypadModifier, true},
                      CasoTecla{"SpaceOnAcessar", "BitBtn5", Qt::Key_Space, Qt::NoModifier, true},
                      CasoTecla{"EnterOnSair", "BitBtn3", Qt::Key_Return, Qt::NoModifier, false},
                      CasoTecla{"SpaceOnSair", "BitBtn3", Qt::Key_Space, Qt::NoModifier, false}),
    [](const auto& teste) { return std::string(teste.param.nome); });

class TeclasConfirmacao : public ::testing::TestWithParam<CasoTecla> {};

// The answer is the focused button's, and Esc is "NÃO" as its button gives it: the
// question's lines emptied.
TEST_P(TeclasConfirmacao, KeyOnTheFocusedButtonAnswers) {
    PlataformaRoteirizada plataforma;
    DialogoConfirmacao confirmacao(plataforma);
    plataforma.aoExibir([caso = GetParam()](QWidget& dialogo) {
        auto& botao = componente<QPushButton>(dialogo, caso.botao);
        botao.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &botao);
        QTest::keyClick(&botao, caso.tecla, caso.modificadores);
        EXPECT_EQ(componente<QLabel>(dialogo, "Label1").text(), "");
        EXPECT_EQ(componente<QLabel>(dialogo, "Label2").text(), "");
    });
    EXPECT_EQ(confirmacao.pergunta("Importar os parâmetros?", "Segunda linha"), GetParam().sim);
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclasConfirmacao,
    ::testing::Values(CasoTecla{"EnterOnSim", "BitBtn1", Qt::Key_Return, Qt::NoModifier, true},
                      CasoTecla{"SpaceOnSim", "BitBtn1", Qt::Key_Space, Qt::NoModifier, true},
                      CasoTecla{"EnterOnNao", "BitBtn2", Qt::Key_Return, Qt::NoModifier, false},
                      CasoTecla{"KeypadEnterOnNao", "BitBtn2", Qt::Key_Enter, Qt::KeypadModifier, false},
                      CasoTecla{"SpaceOnNao", "BitBtn2", Qt::Key_Space, Qt::NoModifier, false},
                      CasoTecla{"EscapeWithSimFocused", "BitBtn1", Qt::Key_Escape, Qt::NoModifier, false}),
    [](const auto& teste) { return std::string(teste.param.nome); });

} // namespace
} // namespace veldra::testes
