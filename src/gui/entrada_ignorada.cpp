/*
 * Swallows user input across the application while an instance lives. The constructor installs an
 * event filter on the application, and eventFilter drops key, shortcut, mouse, wheel, touch,
 * context-menu and input-method events. Events meant for m_aberta or its children pass. When
 * m_aberta is set, spontaneous close events outside it are ignored too. The destructor flushes
 * pending events before removing the filter, so input queued during the work is dropped as well.
 */
#include "gui/entrada_ignorada.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace veldra {

namespace {

bool ehEntrada(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

EntradaIgnorada::EntradaIgnorada(QWidget* aberta) : m_aberta(aberta) {
    qApp->installEventFilter(this);
}

EntradaIgnorada::~EntradaIgnorada() {
    // The sync and the two event passes deliver what is queued while the filter is still
    // installed.
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

bool EntradaIgnorada::eventFilter(QObject* objeto, QEvent* evento) {
    const bool entrada = ehEntrada(evento->type());
    // While an export runs on its thread the windows must stay: the window manager's close
    // button does nothing until it ends.
    const bool fechamento = m_aberta != nullptr && evento->type() == QEvent::Close && evento->spontaneous();
    if (!entrada && !fechamento) {
        return false;
    }
    if (m_aberta != nullptr && objeto->isWidgetType()) {
        // Walks up the parent chain: events for m_aberta or any of its descendants pass.
        for (const QWidget* w = static_cast<QWidget*>(objeto); w != nullptr; w = w->parentWidget()) {
            if (w == m_aberta) {
                return false;
            }
        }
    }
    if (fechamento) {
        // ignore() on a Close event keeps the window open; returning true stops its delivery.
        evento->ignore();
    }
    return true;
}

} // namespace veldra
