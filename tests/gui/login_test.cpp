// The login of the access screen, typed into its real fields.

#include "ambiente.h"
#include "gui/tela_acesso.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace veldra::testes {
namespace {

// Fixture for the access screen: abre() writes the agreement and starts the program, and the
// accessors then find the screen's widgets by object name, so a renamed widget breaks every test
// here.
class Login : public Programa {
protected:
    // Slot 15 is the password the typed one is checked against, and slot 5 is the code that
    // switches "Acessar" on: "123456110001" turns it on, while "12345" leaves it off even though
    // access is still granted.
    void abre(const char* slot05 = "123456110001", const char* slot15 = "KORVEN") {
        criaConvenio([&](auto& linhas) {
            trocaSlot(linhas, 5, slot05);
            trocaSlot(linhas, 15, slot15);
        });
        // Both files are written before inicia(), so the program starts on them.
        escreve("Veldra2.bin", "CLIENTE\r\n");
        inicia();
        ativa(acesso());
        // Typing starts in the user field, as entra() and digita() expect.
        campoUsuario().setFocus();
    }

    // Types both fields, each left with Enter, and lets the deferred message show.
    void entra(const QString& usuario, const QString& senha) { entraNoAcesso(acesso(), usuario, senha); }

    TelaAcesso& acesso() { return m_janelas->acesso(); }
    QLineEdit& campoUsuario() { return componente<QLineEdit>(acesso(), "Edit1"); }
    QLineEdit& campoSenha() { return componente<QLineEdit>(acesso(), "Edit2"); }
    QPushButton& acessar() { return componente<QPushButton>(acesso(), "BitBtn5"); }
    // An empty string stands for "no widget has focus", so a test can compare it with an object
    // name such as "BitBtn5" without a null check.
    QString foco() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    }
};

// One row of the login table. When mensagem is null, no message is expected and senhaNaMensagem is
// not checked. The remaining fields are the state of the screen once the password field has been
// left.
struct CasoLogin {
    const char* nome;
    const char* usuario; // typed, UTF-8
    const char* senha;
    const char* slot05;
    const char* slot15;
    const char* mensagem;        // nothing when none
    const char* senhaNaMensagem; // the password field as the message shows
    const char* usuarioDepois;   // the fields afterwards
    const char* senhaDepois;
    // Object name of the widget expected to hold the focus afterwards: "BitBtn5" is "Acessar" and
    // "BitBtn3" is "Sair".
    const char* foco;
    bool acessar;
    bool liberado;
    // Text of Label9 afterwards: "CONVENIO TESTE" when the agreement code is complete and the
    // login is accepted, "...." otherwise.
    const char* label9;
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoLogin& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TabelaLogin : public Login, public ::testing::WithParamInterface<CasoLogin> {};

TEST_P(TabelaLogin, CheckOnLeavingThePassword) {
    const CasoLogin& c = GetParam();
    abre(c.slot05, c.slot15);
    QString senhaNaMensagem;
    // The hook reads the password field at the moment the message is shown. This proves that the
    // message comes before the field is cleared: in "SenhaErrada" it sees "ERRADA", yet the field
    // ends empty.
    m_plataforma.aoMostrarMensagem = [&](const std::string&) { senhaNaMensagem = campoSenha().text(); };
    entra(QString::fromUtf8(c.usuario), QString::fromUtf8(c.senha));

    // Exactly one message or none at all, so a check that ran twice would fail here.
    EXPECT_EQ(m_plataforma.mensagens,
              c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
    if (c.mensagem) {
        EXPECT_EQ(senhaNaMensagem, QString::fromUtf8(c.senhaNaMensagem));
    }
    EXPECT_EQ(campoUsuario().text(), QString::fromUtf8(c.usuarioDepois));
    EXPECT_EQ(campoSenha().text(), QString::fromUtf8(c.senhaDepois));
    EXPECT_EQ(foco(), c.foco);
    EXPECT_EQ(acessar().isEnabled(), c.acessar);
    EXPECT_EQ(acesso().acessoLiberado(), c.liberado);
    EXPECT_EQ(componente<QLabel>(acesso(), "Label9").text(), QString::fromUtf8(c.label9));
}

// Exact texts the platform records, compared byte for byte as UTF-8.
const char* const kNaoCadastrado = "Usuário não cadastrado !!!";
const char* const kSenhaInvalida = "Senha inválida !!!";

// Cases traced: "kÓrven" comes back as "KORVEN" with the accent dropped; "KORVEN " keeps its
// blank, is not registered, and clears both fields; lower-case "senha" is shown as "SENHA", so it
// never matches a lower-case slot 15. Each test is named after nome, which must therefore be
// unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaLogin,
    ::testing::Values(CasoLogin{"Aceito", "KORVEN", "KORVEN", "123456110001", "KORVEN", nullptr, nullptr,
                                "KORVEN", "KORVEN", "BitBtn5", true, true, "CONVENIO TESTE"},
                      CasoLogin{"MinusculasViramMaiusculas", "korven", "korven", "123456110001", "KORVEN",
                                nullptr, nullptr, "KORVEN", "KORVEN", "BitBtn5", true, true,
                                "CONVENIO TESTE"},
                      CasoLogin{"AcentoLimpoAoSair", "kÓrven", "KORVEN", "123456110001", "KORVEN", nullptr,
                                nullptr, "KORVEN", "KORVEN", "BitBtn5", true, true, "CONVENIO TESTE"},
                      CasoLogin{"BrancoDepoisDoNome", "KORVEN ", "KORVEN", "123456110001", "KORVEN",
                                kNaoCadastrado, "", "", "", "BitBtn3", false, false, "...."},
                      CasoLogin{"UsuarioVazio", "", "", "123456110001", "KORVEN", kNaoCadastrado, "", "", "",
                                "BitBtn3", false, false, "...."},
                      CasoLogin{"OutroUsuario", "MARIA", "KORVEN", "123456110001", "KORVEN", kNaoCadastrado,
                                "", "", "", "BitBtn3", false, false, "...."},
                      CasoLogin{"SenhaErrada", "KORVEN", "ERRADA", "123456110001", "KORVEN", kSenhaInvalida,
                                "ERRADA", "KORVEN", "", "BitBtn3", false, false, "...."},
                      CasoLogin{"SenhaMinusculaNuncaConfere", "KORVEN", "senha", "123456110001", "senha",
                                kSenhaInvalida, "SENHA", "KORVEN", "", "BitBtn3", false, false, "...."},
                      CasoLogin{"SenhaVazia", "KORVEN", "", "123456110001", "", nullptr, nullptr, "KORVEN",
                                "", "BitBtn5", true, true, "CONVENIO TESTE"},
                      CasoLogin{"CodigoIncompleto", "KORVEN", "KORVEN", "12345", "KORVEN", nullptr, nullptr,
                                "KORVEN", "KORVEN", "BitBtn3", false, true, "...."}),
    [](const auto& teste) { return std::string(teste.param.nome); });

TEST_F(Login, AgreementNameShowsAsPlainTextWithItsBlanks) {
    // Slot 6 holds the agreement name shown in Label9. mostraTextoSimples checks that the markup
    // in it is shown as typed, not interpreted.
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 6, kNomeComMarcacao); });
    escreve("Veldra2.bin", "CLIENTE\r\n");
    inicia();
    ativa(acesso());
    entra("KORVEN", "KORVEN");
    const QLabel& nome = componente<QLabel>(acesso(), "Label9");
    EXPECT_EQ(nome.text(), kNomeComMarcacao);
    EXPECT_TRUE(mostraTextoSimples(nome));
}

TEST_F(Login, FieldsShowUpperCaseAndThePasswordAsAsterisks) {
    abre();
    digita(campoUsuario(), "abc");
    EXPECT_EQ(campoUsuario().text(), "ABC");
    EXPECT_EQ(campoSenha().echoMode(), QLineEdit::Password);
    // Character 42 is '*', so the password is drawn as asterisks whatever the style's default
    // would be.
    EXPECT_NE(campoSenha().styleSheet().indexOf("lineedit-password-character: 42"), -1);
}

TEST_F(Login, TabOrderIsUserPasswordSairAcessar) {
    abre();
    entra("KORVEN", "KORVEN");
    ASSERT_TRUE(acessar().isEnabled());
    // The loop starts from "Sair", so the first Tab shows where focus goes after the last button.
    componente<QPushButton>(acesso(), "BitBtn3").setFocus();
    // Leaving the password repeats the check, which puts the focus on "Acessar".
    const char* ordem[] = {"BitBtn5", "Edit1", "Edit2", "BitBtn5"};
    // Sair → Acessar → user → password; leaving the password with Tab runs the check again and
    // lands on "Acessar" rather than wrapping to "Sair".
    for (const char* proximo : ordem) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        processaEventos();
        EXPECT_EQ(foco(), proximo);
    }
    // The repeated check passes, so it must stay silent.
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The message comes first: behind it the password is still typed and "Acessar" still on.
TEST_F(Login, AWrongPasswordAfterASuccessIsToldThenDisablesAcessar) {
    abre();
    entra("KORVEN", "KORVEN");
    ASSERT_TRUE(acessar().isEnabled());
    QString senhaNaMensagem;
    bool acessarNaMensagem = false;
    // Captures both the password and the button's state as the message is shown, to prove that the
    // message is told before either is reset.
    m_plataforma.aoMostrarMensagem = [&](const std::string&) {
        senhaNaMensagem = campoSenha().text();
        acessarNaMensagem = acessar().isEnabled();
    };
    campoSenha().setFocus();
    campoSenha().clear();
    digita(campoSenha(), "OUTRA");
    // Return leaves the field, which triggers the check; processaEventos() then lets the deferred
    // message run.
    QTest::keyClick(&campoSenha(), Qt::Key_Return);
    processaEventos();
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{kSenhaInvalida});
    EXPECT_EQ(senhaNaMensagem, "OUTRA");
    EXPECT_TRUE(acessarNaMensagem);
    EXPECT_EQ(campoSenha().text(), "");
    EXPECT_EQ(foco(), "BitBtn3");
    EXPECT_FALSE(acessar().isEnabled());
    EXPECT_FALSE(acesso().acessoLiberado());
}

// Clicking "Acessar" to leave a wrong password: the click lands before the check's message
// has turned the button off, and must not open the main window.
TEST_F(Login, ClickOnAcessarThatLeavesAWrongPasswordOpensNothing) {
    abre();
    entra("KORVEN", "KORVEN");
    ASSERT_TRUE(acessar().isEnabled());
    campoSenha().setFocus();
    campoSenha().clear();
    digita(campoSenha(), "OUTRA");
    // The click moves focus out of the password field, so the check fires before the button's own
    // click is handled.
    QTest::mouseClick(&acessar(), Qt::LeftButton);
    processaEventos();
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{kSenhaInvalida});
    // No modal window was opened and no access line was logged: the empty Veldra4.bin shows the
    // click was dropped.
    EXPECT_TRUE(m_plataforma.modais.empty());
    EXPECT_EQ(conteudoDe(m_pasta / "Veldra4.bin"), "");
    EXPECT_FALSE(acessar().isEnabled());
}

TEST_F(Login, RepaintFollowsTheAgreementCodeOnceAccepted) {
    abre();
    entra("KORVEN", "KORVEN");
    ASSERT_TRUE(acessar().isEnabled());
    // parametros()[5] is the value of slot 5. repaint() alone reapplies the rule for "Acessar",
    // with no message and no new check.
    m_janelas->parametros()[5] = "123";
    acesso().repaint();
    EXPECT_FALSE(acessar().isEnabled());
    m_janelas->parametros()[5] = "123456";
    acesso().repaint();
    EXPECT_TRUE(acessar().isEnabled());
}

// Nothing but the clock's own tick repaints the screen here.
TEST_F(Login, ClockTicksAndEachTickReappliesTheRuleOfAcessar) {
    abre();
    const QLabel& relogio = componente<QLabel>(acesso(), "Label8");
    // The clock text comes from the platform's fixed hour and date pattern, not from the real
    // time.
    EXPECT_EQ(relogio.text(), "07/12/2026 14:05:33");
    m_plataforma.horaFixa = "14:05:34";
    // Waits up to 3000 ms for the next tick to pick up the new hour.
    EXPECT_TRUE(QTest::qWaitFor([&] { return relogio.text() == "07/12/2026 14:05:34"; }, 3000))
        << relogio.text().toStdString();

    entra("KORVEN", "KORVEN");
    ASSERT_TRUE(acessar().isEnabled());
    // No repaint is called here: only the tick can switch the button off.
    m_janelas->parametros()[5] = "123";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !acessar().isEnabled(); }, 3000));
}

TEST_F(Login, TwoAccessesWriteTwoLogLinesWithoutANewCheck) {
    abre();
    entra("KORVEN", "KORVEN");
    int aberturas = 0;
    // Registered twice because each opening of the main window consumes one handler. Each handler
    // closes the window so that the click returns and the next click can run.
    const auto fecha = [&](QWidget& principal) {
        ++aberturas;
        EXPECT_EQ(principal.windowTitle(), "VELDRA 9 - Convênio de débito  Versão 2.8");
        // While the main window is shown, the access screen must not be both enabled and active.
        EXPECT_FALSE(acesso().isEnabled() && acesso().isActiveWindow());
        principal.close();
    };
    m_plataforma.aoExibir(fecha);
    m_plataforma.aoExibir(fecha);
    QTest::mouseClick(&acessar(), Qt::LeftButton);
    // A different hour makes the second log line distinguishable from the first.
    m_plataforma.horaFixa = "14:06:00";
    QTest::mouseClick(&acessar(), Qt::LeftButton);

    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(linhasDe(m_pasta / "Veldra4.bin"),
              (std::vector<std::string>{"07/12/2026 14:05:33: Acesso", "07/12/2026 14:06:00: Acesso"}));
    // The second access does not run the check again: the user stays, access stays granted and no
    // message appears.
    EXPECT_EQ(campoUsuario().text(), "KORVEN");
    EXPECT_TRUE(acesso().acessoLiberado());
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The clock shows the regional pattern; the log is always written day first.
TEST_F(Login, AccessLogDateIsDayFirstWhateverTheRegionalPattern) {
    const struct {
        const char* padrao;
        const char* relogio;
    } casos[] = {{"MM/dd/yyyy", "12/07/2026 14:05:33"}, {"dd/MM/yy", "07/12/26 14:05:33"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.padrao);
        // Each pattern gets a fresh screen and an empty log, so the clock is built with the new
        // pattern and the log holds only this access.
        m_janelas.reset();
        escreve("Veldra4.bin", "");
        // Set before abre(), since the clock reads it when the screen starts.
        m_plataforma.padraoData = caso.padrao;
        abre();
        EXPECT_EQ(componente<QLabel>(acesso(), "Label8").text(), caso.relogio);
        entra("KORVEN", "KORVEN");
        m_plataforma.aoExibir([](QWidget& principal) { principal.close(); });
        QTest::mouseClick(&acessar(), Qt::LeftButton);
        // Whatever the clock shows, the log line is written as dd/MM/yyyy.
        EXPECT_EQ(linhasDe(m_pasta / "Veldra4.bin"), std::vector<std::string>{"07/12/2026 14:05:33: Acesso"});
    }
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

TEST_F(Login, EnterOnAcessarOpensTheMainWindow) {
    abre();
    entra("KORVEN", "KORVEN");
    ASSERT_EQ(foco(), "BitBtn5");
    m_plataforma.aoExibir([](QWidget& principal) { principal.close(); });
    QTest::keyClick(&acessar(), Qt::Key_Return);
    // "TForm1" is the name under which the platform records the main window's modal showing.
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm1"});
    EXPECT_EQ(linhasDe(m_pasta / "Veldra4.bin").size(), 1u);
}

TEST_F(Login, LostAccessLogKeepsTheMainWindowClosed) {
    abre();
    entra("KORVEN", "KORVEN");
    // Removing the log before the click makes the access fail with a message naming the full path,
    // and the main window never opens.
    std::filesystem::remove(m_pasta / "Veldra4.bin");
    QTest::mouseClick(&acessar(), Qt::LeftButton);
    EXPECT_EQ(
        m_plataforma.mensagens,
        std::vector<std::string>{"O arquivo " + (m_pasta / "Veldra4.bin").string() + " não foi encontrado."});
    EXPECT_TRUE(m_plataforma.modais.empty());
}

TEST_F(Login, SairEndsTheProgram) {
    abre();
    clica(acesso(), "BitBtn3");
    // "Sair" ends the program through the platform and hides the access screen.
    EXPECT_TRUE(m_plataforma.encerrado);
    EXPECT_FALSE(acesso().isVisible());
}

} // namespace
} // namespace veldra::testes
