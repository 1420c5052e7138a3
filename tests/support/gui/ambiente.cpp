/*
 * Implements the GUI test helpers. They write the agreement files into a folder per test, start
 * the program on the scripted platform and drive widgets with real key and mouse events.
 * Programa::SetUp makes the test folder the process's current directory, and TearDown restores it
 * only after the windows are gone. acessa chains inicia, activation, login and, per action, a
 * display handler set before "BitBtn5" is clicked. processaEventos follows most steps, so work
 * queued by the X server and Qt is done before the next check.
 */
#include "ambiente.h"

#include "common/dv_conta.h"
#include "data/arquivos.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace veldra::testes {

RespostasConvenio respostasValidas() {
    const std::string quinze = "000100100000001";
    // The account is the 15 digits split 4, 3 and 8 and then the check digit: "0001.001.00000001-"
    // followed by DvConta's digit.
    return {"123456110001", "CONVENIO TESTE",
            quinze.substr(0, 4) + "." + quinze.substr(4, 3) + "." + quinze.substr(7) + "-" + DvConta(quinze)};
}

std::vector<std::string> linhasDe(const std::filesystem::path& arquivo) {
    std::vector<std::string> linhas;
    auto leitor = LeitorLinhas::abre(arquivo);
    // An unreadable file is recorded as a failure and gives no lines, so the test goes on to its
    // own checks.
    if (!leitor) {
        ADD_FAILURE() << "cannot read " << arquivo;
        return linhas;
    }
    std::string_view linha;
    while (leitor->proxima(linha)) {
        // Each line view is copied into a string before the next read.
        linhas.emplace_back(linha);
    }
    return linhas;
}

// Requests to the X server (show, activate, raise) are answered asynchronously; on a loaded
// machine an activation asked for earlier can land after the test's next step. sync() waits
// until the server has handled every request sent so far, and the events they caused are then
// processed.
void processaEventos() {
    // Five rounds, each processing for up to 20 ms, so requests sent while handling one round's
    // events are synced in the next.
    for (int i = 0; i < 5; ++i) {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void ativa(QWidget& janela) {
    processaEventos();
    janela.activateWindow();
    janela.raise();
    // qWaitFor polls until the window holds focus or its timeout ends; the window's objectName
    // names it in the failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == janela.windowHandle(); }))
        << janela.objectName().toStdString();
    processaEventos();
}

void clica(const QWidget& janela, const char* botao) {
    // componente throws std::runtime_error when no child has that object name.
    QTest::mouseClick(&componente<QAbstractButton>(janela, botao), Qt::LeftButton);
}

::testing::AssertionResult mostraTextoSimples(const QLabel& rotulo) {
    // sizeHint is the width the label asks for; horizontalAdvance is what the raw text takes in
    // the label's font when drawn as plain text.
    const int largura = rotulo.sizeHint().width();
    const int texto = QFontMetrics(rotulo.font()).horizontalAdvance(rotulo.text());
    if (largura >= texto) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << rotulo.objectName().toStdString() << " is " << largura << " px wide for \""
           << rotulo.text().toStdString() << "\", " << texto << " px as plain text";
}

void digita(QWidget& campo, const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&campo, c.toLatin1());
            continue;
        }
        // QTest::keyClicks aborts on a character outside ASCII.
        QKeyEvent pressiona(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&campo, &pressiona);
        QApplication::sendEvent(&campo, &solta);
    }
}

void entraNoAcesso(QWidget& acesso, const QString& usuario, const QString& senha) {
    auto& campoUsuario = componente<QLineEdit>(acesso, "Edit1");
    auto& campoSenha = componente<QLineEdit>(acesso, "Edit2");
    campoUsuario.setFocus();
    digita(campoUsuario, usuario);
    QTest::keyClick(&campoUsuario, Qt::Key_Return);
    // EXPECT rather than ASSERT: the password is still typed if the focus moved elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), &campoSenha);
    digita(campoSenha, senha);
    QTest::keyClick(&campoSenha, Qt::Key_Return);
    processaEventos();
}

void Programa::SetUp() {
    // The program works from its own folder, as main() makes it.
    m_diretorioAnterior = std::filesystem::current_path();
    // The directory is process-wide, so TearDown must set it back.
    std::filesystem::current_path(m_pasta);
}

void Programa::TearDown() {
    // The windows go first, and their leftover events are handled while the test folder is still
    // current.
    m_janelas.reset();
    processaEventos();
    std::filesystem::current_path(m_diretorioAnterior);
}

void Programa::criaConvenio(const std::function<void(std::vector<std::string>&)>& ajusta) {
    // ajusta can edit the lines, e.g. with trocaSlot, before they are joined; every line, the last
    // one included, ends in CR LF.
    std::vector<std::string> linhas = linhasParametrosIniciais(textoDePasta(m_pasta), respostasValidas());
    if (ajusta) {
        ajusta(linhas);
    }
    std::string conteudo;
    for (const auto& linha : linhas) {
        conteudo += linha + "\r\n";
    }
    escreve("Veldra1.bin", conteudo);
    escreve("Veldra2.bin", "");
    escreve("Veldra3.bin", "");
}

void Programa::escreve(const std::string& nome, std::string_view conteudo) {
    m_pastaTeste.escreve(nome, conteudo);
}

void Programa::inicia() {
    m_janelas = iniciaPrograma(m_plataforma, m_pasta);
    ASSERT_NE(m_janelas, nullptr);
    processaEventos();
}

void Programa::acessa(std::initializer_list<std::function<void(JanelaPrincipal&)>> acoes) {
    inicia();
    ativa(m_janelas->acesso());
    entraNoAcesso(m_janelas->acesso());
    for (const auto& acao : acoes) {
        // The handler is set before the click that shows the main window. It treats the shown
        // widget as a JanelaPrincipal, runs the action and closes the window.
        m_plataforma.aoExibir([acao](QWidget& janela) {
            acao(static_cast<JanelaPrincipal&>(janela));
            janela.close();
        });
        clica(m_janelas->acesso(), "BitBtn5");
    }
}

void trocaSlot(std::vector<std::string>& linhas, int slot, std::string_view valor) {
    // linhaSlot with an empty value gives the line's prefix. Only the first line starting with it
    // is replaced; none found is a failure.
    const std::string prefixo = linhaSlot(slot, "");
    for (auto& linha : linhas) {
        if (linha.starts_with(prefixo)) {
            linha = linhaSlot(slot, valor);
            return;
        }
    }
    ADD_FAILURE() << "no line for slot " << slot;
}

} // namespace veldra::testes
