/*
 * Sets up the date-range dialog: a parentless top-level window whose title bar keeps only the
 * close button.
 */
#include "reports/ui/tform30.h"

#include "platform/fontes.h"

namespace veldra {

TForm30::TForm30()
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TForm30");
    setWindowTitle("Digite o intervalo de datas pretendido");
    setFont(fonteVerdana(13));
}

} // namespace veldra
