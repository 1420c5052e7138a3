// The program's window icon from the PNG files its package installs under icons/hicolor,
// found through XDG_DATA_DIRS where no icon theme has the icon.

#include "pasta_teste.h"
#include "platform/icone.h"

#include <QImage>
#include <gtest/gtest.h>

namespace veldra::testes {
namespace {

// Only the hicolor PNG files are written, so the icon can come from nowhere but this folder.
TEST(IconeInstalado, ThePackagesPngFilesMakeTheIconWhereNoThemeHasIt) {
    PastaTeste dados("icones");
    // Two sizes give the icon two files, and the size check below shows that both were found, not
    // just one.
    for (const int tamanho : {16, 48}) {
        const auto pasta = dados.caminho() / "icons/hicolor" /
                           (std::to_string(tamanho) + "x" + std::to_string(tamanho)) / "apps";
        std::filesystem::create_directories(pasta);
        QImage imagem(tamanho, tamanho, QImage::Format_ARGB32);
        imagem.fill(Qt::blue);
        ASSERT_TRUE(imagem.save(QString::fromStdString((pasta / "br.com.veldra.teste.png").string())));
    }
    // Whether the variable was set, and its value, are kept so it can be restored exactly, before
    // any assertion can end the test early.
    const bool havia = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
    const QByteArray antes = qgetenv("XDG_DATA_DIRS");
    // Only the test folder is searched, so nothing installed on the system can supply the icon.
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(dados.caminho().string()));
    const QIcon icone = iconeInstalado("br.com.veldra.teste");
    // A name with no PNG under the folder must give a null icon.
    const QIcon ausente = iconeInstalado("br.com.veldra.ausente");
    if (havia) {
        qputenv("XDG_DATA_DIRS", antes);
    } else {
        qunsetenv("XDG_DATA_DIRS");
    }

    ASSERT_FALSE(icone.isNull());
    EXPECT_EQ(icone.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
    EXPECT_TRUE(ausente.isNull());
}

} // namespace
} // namespace veldra::testes
