#include "platform/atalhos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace veldra {

PrioridadeAtalhos::PrioridadeAtalhos(QWidget& janela, const QMenu& menu)
    : QObject(&janela), m_janela(janela), m_menu(menu) {
    qApp->installEventFilter(this);
}

bool PrioridadeAtalhos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType() ||
        static_cast<QWidget*>(objeto)->window() != &m_janela) {
        return false;
    }
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QKeySequence sequencia(tecla->keyCombination());
    for (const QAction* acao : m_menu.actions()) {
        if (acao->isEnabled() && !acao->shortcut().isEmpty() && acao->shortcut() == sequencia) {
            // Left unaccepted, the override lets the shortcut map take the key.
            evento->ignore();
            return true;
        }
    }
    return false;
}

} // namespace veldra
