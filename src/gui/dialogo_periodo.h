#pragma once

#include <QDialog>

namespace veldra {

// The date-range dialog "Digite o intervalo de datas pretendido".
class DialogoPeriodo final : public QDialog {
    Q_OBJECT

public:
    DialogoPeriodo();
};

} // namespace veldra
