/*
 * Prefers the desktop theme's icon; otherwise gathers one hicolor PNG per size from 16 to 256
 * pixels, skipping sizes that locate finds nowhere, so the result may hold none.
 */
#include "platform/icone.h"

#include <QStandardPaths>

namespace veldra {

QIcon iconeInstalado(const QString& nome) {
    if (QIcon::hasThemeIcon(nome)) {
        return QIcon::fromTheme(nome);
    }
    QIcon icone;
    for (const int tamanho : {16, 32, 48, 64, 128, 256}) {
        const QString arquivo =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(tamanho).arg(nome));
        if (!arquivo.isEmpty()) {
            icone.addFile(arquivo, QSize(tamanho, tamanho));
        }
    }
    return icone;
}

} // namespace veldra
