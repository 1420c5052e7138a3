#pragma once

#include <QDialog>

namespace veldra {

// The date dialog "Digite a data".
class DialogoData final : public QDialog {
    Q_OBJECT

public:
    DialogoData();
};

} // namespace veldra
