#pragma once

#include <QWidget>

namespace veldra {

// The client statement window "Relatório de um cliente". It is the one window that stays
// usable beside the main window, so it is a window of its own with the main window as parent.
class JanelaExtratoCliente final : public QWidget {
    Q_OBJECT

public:
    explicit JanelaExtratoCliente(QWidget* principal);
};

} // namespace veldra
