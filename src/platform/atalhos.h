#pragma once

// The keyboard as Windows users expect it, in every window of the program: a focused button
// is pressed by Enter as by Space, Esc does what the window's cancel does, and the menu's
// shortcuts work wherever the focus is.

#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QMenu;
class QWidget;

namespace veldra {

// Enter, either key (the main keyboard's or the keypad's), with no modifier.
bool ehEnter(const QKeyEvent& tecla);

// Enter (either key) presses the push button of `janela` that has the focus, as Space does;
// Esc presses `cancelar` when the window has one (a dialog without one closes as its reject
// does, which is Qt's own Esc). Every window calls it once, after creating its buttons; the
// buttons created later are covered too. Lives as long as `janela`.
void teclasDoWindows(QWidget& janela, QAbstractButton* cancelar = nullptr);

// Makes the shortcuts of a window's menu work wherever the focus is: in any control of
// `janela`, over the key bindings of the text field that has the focus (on X11 a focused
// line edit claims Ctrl+E (end of line), Ctrl+U and other Emacs-style keys before any
// shortcut sees them), and in the windows `janela` owns (the client statement, the page
// window) while one of them is active and `janela` itself is on view. A dialog opened over
// the window keeps its keys.
class PrioridadeAtalhos final : public QObject {
public:
    // Lives as long as `janela`, which becomes its parent.
    PrioridadeAtalhos(QWidget& janela, const QMenu& menu);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget& m_janela;
    const QMenu& m_menu;
};

} // namespace veldra
