/*
 * Sets up the client-report window, top-level yet deleted with the parent passed in.
 */
#include "reports/ui/tform8.h"

#include "platform/fontes.h"

namespace veldra {

TForm8::TForm8(QWidget* principal) : QWidget(principal, Qt::Window) {
    setObjectName("TForm8");
    setWindowTitle("Relatório de um cliente");
    setFont(fonteVerdana(13));
}

} // namespace veldra
