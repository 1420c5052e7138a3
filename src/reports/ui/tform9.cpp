/*
 * Sets up the date dialog: parentless, with a title bar that shows no close button.
 */
#include "reports/ui/tform9.h"

#include "platform/fontes.h"

namespace veldra {

TForm9::TForm9() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TForm9");
    setWindowTitle("Digite a data");
    setFont(fonteVerdana(13));
}

} // namespace veldra
