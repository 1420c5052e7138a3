#pragma once

// The access screen's pictures, drawn here: the program's picture and the pictures of the
// "Acessar" and "Sair" buttons.

#include <QIcon>
#include <QPixmap>

namespace veldra {

// A sheet of entries with a coin over it, 105 x 73.
QPixmap imagemPrograma();

// A green tick.
QIcon iconeAcessar();

// A door with an arrow leaving it.
QIcon iconeSair();

} // namespace veldra
