// VELDRA 9: the desktop program. Its program folder is where its files live
// (desktop/pasta_programa.h); the command line is read in desktop/opcoes_programa.h.

#include "common/cp1252.h"
#include "desktop/demonstracao.h"
#include "desktop/opcoes_programa.h"
#include "desktop/pasta_programa.h"
#include "gui/janelas.h"
#include "platform/icone.h"
#include "platform/plataforma_qt.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"
#include "tools/gerador.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The name of the desktop entry, the icon and the software-centre entry of the package.
constexpr const char* kIdAplicacao = "br.com.veldra.veldra9";

std::vector<std::string> argumentos(int argc, char* argv[]) {
    return {argv + 1, argv + argc};
}

fs::path caminhoDe(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

veldra::LocalPrograma localPrograma() {
    veldra::LocalPrograma local;
    local.executavel = caminhoDe(QCoreApplication::applicationDirPath());
    local.pessoal = caminhoDe(QDir::homePath());
    std::error_code erro;
    local.atual = fs::current_path(erro);
    if (const char* pasta = std::getenv(std::string(veldra::kVariavelPasta).c_str())) {
        local.variavelPasta = pasta;
    }
    return local;
}

// A problem that keeps the program from starting: in a message box, for whoever started it
// from the desktop's menu, and on the terminal.
void avisa(veldra::Plataforma& plataforma, const std::string& mensagem) {
    std::string texto = veldra::paraUtf8(mensagem);
    for (char& c : texto) {
        c = c == '\r' ? '\n' : c;
    }
    std::fputs((texto + "\n").c_str(), stderr);
    plataforma.mensagem(mensagem);
}

// Writes the demo agreement into the program folder, unless it holds an agreement of its own.
bool gravaDemo(veldra::Plataforma& plataforma, const fs::path& pasta) {
    if (const auto recusa = veldra::recusaDemo(pasta)) {
        avisa(plataforma, *recusa);
        return false;
    }
    veldra::gerador::Opcoes opcoes;
    opcoes.pasta = pasta;
    opcoes.demo = true;
    opcoes.hoje = plataforma.hoje();
    auto gravada = veldra::gerador::geraPasta(opcoes);
    if (gravada) {
        gravada = veldra::marcaDemo(pasta);
    }
    if (!gravada) {
        avisa(plataforma, gravada.erro().mensagem());
        return false;
    }
    std::puts(veldra::paraUtf8(veldra::avisoDemo(pasta)).c_str());
    return true;
}

// The program folder made ready before the windows: created when missing (where the first
// run then asks for the agreement), filled with the demo when asked, and made the current
// folder, as a Windows program started from its icon has it.
bool preparaPasta(veldra::Plataforma& plataforma, const fs::path& pasta, bool demo) {
    if (auto criada = veldra::criaPastaPrograma(pasta); !criada) {
        avisa(plataforma, criada.erro().mensagem());
        return false;
    }
    if (demo && !gravaDemo(plataforma, pasta)) {
        return false;
    }
    QDir::setCurrent(QFile::decodeName(pasta.c_str()));
    return true;
}

} // namespace

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    using namespace veldra;
    // Answered on the terminal before Qt starts: no display is needed for it.
    if (pedeAjuda(argumentos(argc, argv))) {
        std::fputs(std::string(kAjudaPrograma).c_str(), stdout);
        return 0;
    }
    // Qt takes its own options out of argv.
    QApplication aplicacao(argc, argv);
    aplicacao.setApplicationName(u"veldra9"_s);
    aplicacao.setDesktopFileName(QString::fromLatin1(kIdAplicacao));
    QApplication::setWindowIcon(iconeInstalado(QString::fromLatin1(kIdAplicacao)));
    // The access screen ends the program itself when it closes.
    aplicacao.setQuitOnLastWindowClosed(false);
    fechaComAltF4SemGerenciador(aplicacao);
    traduzQt(aplicacao);

    const auto lidas = leOpcoesPrograma(argumentos(argc, argv));
    if (const auto* erro = std::get_if<OpcaoInvalida>(&lidas)) {
        std::fputs((erro->mensagem + "\nUse veldra9 --help para ver as opções.\n").c_str(), stderr);
        return 2;
    }
    const OpcoesPrograma& opcoes = std::get<OpcoesPrograma>(lidas);
    const fs::path pastaPrograma = escolhePastaPrograma(opcoes.pasta, localPrograma());

    PlataformaQt plataforma;
    bool pronta = true;
    const auto janelas = iniciaPrograma(plataforma, pastaPrograma, [&] {
        pronta = preparaPasta(plataforma, pastaPrograma, opcoes.demo);
        return pronta;
    });
    if (!janelas) {
        return pronta ? 0 : 1;
    }
    return QApplication::exec();
}
