#pragma once

#include <QDialog>

namespace veldra {

// The date-range dialog "Digite o intervalo de datas pretendido".
class TForm30 final : public QDialog {
    Q_OBJECT

public:
    TForm30();
};

} // namespace veldra
