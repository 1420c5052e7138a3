#include "gui/dialogo_periodo.h"

#include "platform/fontes.h"

namespace veldra {

DialogoPeriodo::DialogoPeriodo()
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TForm30");
    setWindowTitle("Digite o intervalo de datas pretendido");
    setFont(fonteVerdana(13));
}

} // namespace veldra
