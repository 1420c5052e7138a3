#pragma once

// What the tests of the date dialogs share: keys sent where the focus is, as the user types
// them, and the window manager's close button.

#include <QString>
#include <Qt>

class QWidget;

namespace veldra::testes {

// The widget that has the keyboard focus.
QWidget& foco();
// Its object name; empty when nothing has the focus.
QString nomeDoFoco();

// A key pressed and released where the focus is; what it queued runs before this returns.
void tecla(Qt::Key qual, Qt::KeyboardModifiers modificadores = Qt::NoModifier);

// Home and Shift+End, then the text typed over the selection (Delete when it is empty), where
// the focus is.
void digitaSobreTudo(const QString& texto);

// What the window manager does when the close button of the title bar is clicked: the X
// server delivers WM_DELETE_WINDOW to the window. Returns once the window is hidden.
void fechaPelaBarraDeTitulo(QWidget& janela);

} // namespace veldra::testes
