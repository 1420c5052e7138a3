/*
 * Runs a window modally. A QDialog goes through its own exec(). Any other widget is made
 * application-modal and shown, and a local event loop runs until an event filter sees the widget
 * hidden.
 */
#include "platform/modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace veldra {

namespace {

// Ends the loop once the window is hidden for good (a minimised window stays visible).
class VigiaFechamento final : public QObject {
public:
    VigiaFechamento(QWidget& janela, QEventLoop& laco) : m_janela(janela), m_laco(laco) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &m_janela && evento->type() == QEvent::Hide && !m_janela.isVisible()) {
            m_laco.quit();
        }
        // The filter returns false, so the Hide event still reaches the window itself; the filter
        // only watches.
        return false;
    }

private:
    QWidget& m_janela;
    QEventLoop& m_laco;
};

} // namespace

void executaModal(QWidget& janela) {
    if (auto* dialogo = qobject_cast<QDialog*>(&janela)) {
        dialogo->exec();
        return;
    }
    // Set before show(), so the window is application-modal from its first showing.
    janela.setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    VigiaFechamento vigia(janela, laco);
    janela.installEventFilter(&vigia);
    janela.show();
    // If show() leaves the window not visible, no Hide event would ever end the loop, so exec() is
    // skipped rather than waiting forever.
    if (janela.isVisible()) {
        laco.exec(QEventLoop::DialogExec);
    }
    // The filter is a local object, so it is removed before it goes out of scope.
    janela.removeEventFilter(&vigia);
}

} // namespace veldra
