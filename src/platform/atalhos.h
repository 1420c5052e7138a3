#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace veldra {

// Makes the shortcuts of a window's menu win over the key bindings of the text field that
// has the focus. On X11 a focused line edit claims Ctrl+E (end of line), Ctrl+U and other
// Emacs-style keys before any shortcut sees them, so a menu item bound to Ctrl+E would
// never fire while a field has the focus.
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
