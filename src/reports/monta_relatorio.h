#pragma once

// The one entry point of the reports, for the desktop windows and the batch tool alike: a
// request (reports/pedido_relatorio.h) goes in; the refusal, or the report's rows, come out to
// an output (reports/dados_relatorio.h). The outputs that write the body, the page, the
// spreadsheet and the CSV are in reports/escreve_relatorio.h.
//
//     TabelaParametros tabela = ...;             // the parameters the main window holds
//     PedidoRelatorio pedido;                     // what the window read from its dialogs
//     pedido.tipo = TipoRelatorio::Concluidos;
//     pedido.de = "01/03/2026";
//     pedido.ate = "31/03/2026";
//     const DesfechoRelatorio d = montaRelatorio(pedido, tabela, agora, saida);
//     // show every d.mensagens[i] in order, then what `saida` made of the rows when d.completo

#include "data/andamento.h"
#include "data/parametros.h"
#include "reports/dados_relatorio.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <optional>
#include <string>

namespace veldra {

// What the desktop program refuses before a report starts: the removed entries while
// Veldra5.bin is missing (the menu item and the statement's tick box are disabled then), and a
// client name that is not in the client list. The message, or nothing.
std::optional<std::string> recusaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela);

// The description every output carries: the agreement, the report's inputs as the user gave
// them, and "now". The title is the report's own, given as it begins.
InfoRelatorio infoRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                            const Agora& agora);

// The refusal, then the report built into `saida`. When the outcome is not complete the
// output holds part of a report, or nothing, and is to be dropped.
// `andamento`, when given, follows the reading and can stop it (the outcome then holds
// "Operação cancelada.").
DesfechoRelatorio montaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                 const Agora& agora, SaidaRelatorio& saida, Andamento* andamento = nullptr);

} // namespace veldra
