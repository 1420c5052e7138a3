#pragma once

#include <QIcon>
#include <QString>

namespace veldra {

// The program's icon `nome` as its package installs it in the hicolor theme: from the
// desktop's icon theme when it has the icon; otherwise the PNG of each size found under
// icons/hicolor in the data folders (XDG_DATA_DIRS), so that a desktop without the hicolor
// theme's index shows it too. A null icon where it is not installed (./run's copy).
QIcon iconeInstalado(const QString& nome);

} // namespace veldra
