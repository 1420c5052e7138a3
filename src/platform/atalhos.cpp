#include "platform/atalhos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace veldra {

namespace {

// The window of the widget that receives a key, when the key is for a widget.
QWidget* janelaDe(QObject* objeto) {
    return objeto->isWidgetType() ? static_cast<QWidget*>(objeto)->window() : nullptr;
}

class TeclasDoWindows final : public QObject {
public:
    TeclasDoWindows(QWidget& janela, QAbstractButton* cancelar)
        : QObject(&janela), m_janela(janela), m_cancelar(cancelar) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || janelaDe(objeto) != &m_janela) {
            return false;
        }
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        QAbstractButton* botao = nullptr;
        if (ehEnter(*tecla)) {
            botao = qobject_cast<QPushButton*>(objeto);
        } else if (tecla->key() == Qt::Key_Escape) {
            botao = m_cancelar;
        }
        if (botao == nullptr || !botao->isVisible() || !botao->isEnabled()) {
            return false;
        }
        botao->click();
        return true;
    }

private:
    QWidget& m_janela;
    QPointer<QAbstractButton> m_cancelar;
};

} // namespace

bool ehEnter(const QKeyEvent& tecla) {
    return (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
           (tecla.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void teclasDoWindows(QWidget& janela, QAbstractButton* cancelar) {
    new TeclasDoWindows(janela, cancelar);
}

PrioridadeAtalhos::PrioridadeAtalhos(QWidget& janela, const QMenu& menu)
    : QObject(&janela), m_janela(janela), m_menu(menu) {
    qApp->installEventFilter(this);
}

bool PrioridadeAtalhos::eventFilter(QObject* objeto, QEvent* evento) {
    const bool sobreposicao = evento->type() == QEvent::ShortcutOverride;
    if (!sobreposicao && evento->type() != QEvent::KeyPress) {
        return false;
    }
    QWidget* janela = janelaDe(objeto);
    if (janela == nullptr) {
        return false;
    }
    // In the window itself Qt's shortcut map runs the items once the override lets it; in a
    // window it owns the map does not look at this menu, so the item runs here on the key.
    // Dialogs opened over the window (message boxes, the file dialog) keep their keys.
    const bool propria = janela == &m_janela;
    // Once the window is closed ("Sair"), the windows it owns may stay open, but its menu
    // no longer runs anything from them.
    const bool janelaPropria = janela->windowType() == Qt::Window || janela->windowType() == Qt::Dialog;
    if (!propria && (sobreposicao || !m_janela.isVisible() || !janelaPropria || janela->isModal() ||
                     janela->parentWidget() == nullptr || janela->parentWidget()->window() != &m_janela)) {
        return false;
    }
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QKeySequence sequencia(tecla->keyCombination());
    for (QAction* acao : m_menu.actions()) {
        if (acao->isEnabled() && !acao->shortcut().isEmpty() && acao->shortcut() == sequencia) {
            if (propria) {
                // Left unaccepted, the override lets the shortcut map take the key.
                if (sobreposicao) {
                    evento->ignore();
                    return true;
                }
                return false;
            }
            acao->trigger();
            return true;
        }
    }
    return false;
}

} // namespace veldra
