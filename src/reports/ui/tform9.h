#pragma once

#include <QDialog>

namespace veldra {

// The date dialog "Digite a data".
class TForm9 final : public QDialog {
    Q_OBJECT

public:
    TForm9();
};

} // namespace veldra
