#pragma once

// What every window does once it has read a report request from its widgets: runs the report
// into the program's folder (relatorio.tmp, then Relatorio.html), shows the report's messages
// and opens the page.

#include "data/parametros.h"
#include "reports/escreve_relatorio.h"
#include "reports/pedido_relatorio.h"

#include <filesystem>

namespace veldra {

class ComandosDados;
class Plataforma;

// The run is synchronous on the user-interface thread, under the busy cursor: no event is
// handled meanwhile, and the keys and clicks given during the run are dropped, not handled
// once it ends, so no window takes input until the page is on disk. Then the messages,
// in order, then the page when there is one. "Now" for the page header comes from the
// platform's clock; a file the run replaces asks the platform's antesDeRenomear. The outcome
// is handed back for the values the window keeps (DataEvento). A report shown whole becomes,
// before its page opens, the last report of `dados` (the menu "&Dados"), when given.
DesfechoRelatorio executaRelatorio(Plataforma& plataforma, const PedidoRelatorio& pedido,
                                   const TabelaParametros& tabela, const std::filesystem::path& pastaPrograma,
                                   ComandosDados* dados = nullptr);

} // namespace veldra
