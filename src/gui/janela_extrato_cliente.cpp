#include "gui/janela_extrato_cliente.h"

#include "platform/fontes.h"

namespace veldra {

JanelaExtratoCliente::JanelaExtratoCliente(QWidget* principal) : QWidget(principal, Qt::Window) {
    setObjectName("TForm8");
    setWindowTitle("Relatório de um cliente");
    setFont(fonteVerdana(13));
}

} // namespace veldra
