#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

namespace veldra {

// The client area of a window whose frame adds `moldura` around it, placed so that the frame
// lies wholly inside `area`: the frame centred on `centro` as far as the area lets it, the
// client area `tamanho`, or less in each direction where the frame would not fit.
QRect geometriaNaArea(const QRect& area, const QSize& tamanho, const QMargins& moldura, const QPoint& centro);

// Places `janela`, about to be shown, with its frame wholly inside the free area of the screen
// `sobre` is on (the screen less its panels), centred on `sobre`, at its present size or
// shrunk to fit. Neither Qt's frame geometry of a hidden window nor its position "including
// the frame" is trusted (both may be stale or garbage between showings): the client area is
// placed, with the frame the window had when last on view (`sobre`'s before that). When the
// window is first exposed with a frame other than the one assumed, it is placed again with it
// (unless maximised).
void colocaSobre(QWidget& janela, const QWidget& sobre);

// The same, centred on the screen's free area.
void centralizaNaTela(QWidget& janela);

// Places a window, its frame included, over its screen's free area, maximised.
void ocupaTela(QWidget& janela);

// Whether windows have no title bar: Qt's VNC and other framebuffer platforms have no window
// manager to draw one.
bool semBarraDeTitulo();

// Where no window manager runs, Alt+F4 closes the active window, as Windows always lets it.
void fechaComAltF4SemGerenciador(QApplication& aplicacao);

} // namespace veldra
