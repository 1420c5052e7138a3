#pragma once

class QApplication;
class QWidget;

namespace veldra {

// Places a window at the centre of its screen.
void centralizaNaTela(QWidget& janela);

// Places a window at the top-left corner of its screen with the screen's size, maximised.
void ocupaTela(QWidget& janela);

// Whether windows have no title bar: Qt's VNC and other framebuffer platforms have no window
// manager to draw one.
bool semBarraDeTitulo();

// Where no window manager runs, Alt+F4 closes the active window, as Windows always lets it.
void fechaComAltF4SemGerenciador(QApplication& aplicacao);

} // namespace veldra
