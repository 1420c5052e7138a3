#pragma once

class QWidget;

namespace veldra {

// Places a window at the centre of its screen.
void centralizaNaTela(QWidget& janela);

// Places a window at the top-left corner of its screen with the screen's size, maximised.
void ocupaTela(QWidget& janela);

} // namespace veldra
