#pragma once

// While the program works and the windows must not take the user's input (a report being
// written, an export on its thread), what the user types or clicks is dropped rather than
// handled once the work ends (a second Ctrl+E, a second report).

#include <QObject>
#include <QPointer>

class QWidget;

namespace veldra {

// No window takes input for as long as it lives. Given `aberta` (the progress dialog of an
// export), that window and what it owns still do, and the window manager's close button of
// the other windows does nothing. Before it goes it fetches and drops the input still queued.
class EntradaIgnorada final : public QObject {
public:
    explicit EntradaIgnorada(QWidget* aberta = nullptr);
    ~EntradaIgnorada() override;
    EntradaIgnorada(const EntradaIgnorada&) = delete;
    EntradaIgnorada& operator=(const EntradaIgnorada&) = delete;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_aberta;
};

} // namespace veldra
