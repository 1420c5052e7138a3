#include "gui/dialogo_data.h"

#include "platform/fontes.h"

namespace veldra {

DialogoData::DialogoData() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TForm9");
    setWindowTitle("Digite a data");
    setFont(fonteVerdana(13));
}

} // namespace veldra
