// VELDRA 9: the desktop program. Its folder is where its files live.

#include "gui/janelas.h"
#include "platform/plataforma_qt.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    aplicacao.setApplicationName(u"veldra9"_s);
    // The access screen ends the program itself when it closes.
    aplicacao.setQuitOnLastWindowClosed(false);
    veldra::fechaComAltF4SemGerenciador(aplicacao);
    veldra::traduzQt(aplicacao);

    // The program works from its folder, as a Windows program started from its icon does:
    // a data folder left empty in the parameters means this folder.
    const QString pastaPrograma = QCoreApplication::applicationDirPath();
    QDir::setCurrent(pastaPrograma);

    veldra::PlataformaQt plataforma;
    const auto janelas = veldra::iniciaPrograma(plataforma, veldra::deCaminhoQt(pastaPrograma));
    if (!janelas) {
        return 0;
    }
    return QApplication::exec();
}
