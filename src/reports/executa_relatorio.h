#pragma once

// The one entry point of the reports, for the desktop windows and the batch tool alike: a
// request (reports/pedido_relatorio.h) goes in; a refusal, or the body and the page, come out.
//
//     TabelaParametros tabela = ...;             // the parameters the main window holds
//     PedidoRelatorio pedido;                     // what the window read from its dialogs
//     pedido.tipo = TipoRelatorio::Concluidos;
//     pedido.de = "01/03/2026";
//     pedido.ate = "31/03/2026";
//     const DesfechoRelatorio d = geraRelatorioNaPasta(pedido, tabela, agora, pastaPrograma);
//     // show every d.mensagens[i] in order, then open d.arquivoPagina when d.pagina
//
// Messages are Windows-1252 with "\r" between lines, as the message boxes take them.

#include "common/erro.h"
#include "data/gravacao.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/pagina.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veldra {

// How a report run ended.
struct DesfechoRelatorio {
    // To show in this order: the report's message before its page (e.g. "Não existem
    // lançamentos para 05/01/2026"), or why there is no page (a refusal, a file error).
    std::vector<std::string> mensagens;
    // The body is whole and its page is to be shown; false: no page (nothing to open).
    bool pagina = false;
    // The page file written, when `pagina`, by the functions that write one.
    std::filesystem::path arquivoPagina;
    // TituloRelatorio, the title of the page.
    std::string titulo;
    // The new DataEvento, for the reports that set it ("Por Data", "Movimento"); else empty.
    std::string dataEvento;
};

// What the desktop program refuses before a report starts: the removed entries while
// Veldra5.bin is missing (the menu item and the statement's tick box are disabled then), and a
// client name that is not in the client list. The message, or nothing.
std::optional<std::string> recusaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela);

// The page of the report: the client statement's own, the main window's for every other.
VariantePagina variantePagina(TipoRelatorio tipo);

// The refusal, then the report's body written to `corpo`. When a page follows, the body is
// handed over whole (CorpoRelatorio::conclui); otherwise what is still held back is dropped.
DesfechoRelatorio escreveRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                   const Agora& agora, CorpoRelatorio& corpo);

// Where the body and the page of a run go.
struct ArquivosRelatorio {
    std::filesystem::path corpo;  // created or emptied; deleted at the end of the run
    std::filesystem::path pagina; // replaced only when a whole page was written

    // relatorio.tmp and Relatorio.html of the program's folder (found in any letter case).
    static ArquivosRelatorio daPasta(const std::filesystem::path& pastaPrograma);
};

// The whole run: the refusal, the body to `arquivos.corpo`, the page from it to
// `arquivos.pagina` (through a work file beside it and a rename, so that a failure leaves the
// previous page whole), the body file deleted. When no page is made the previous page is left
// untouched. `antesDeRenomear`: see data/gravacao.h.
DesfechoRelatorio geraRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                const Agora& agora, const ArquivosRelatorio& arquivos,
                                const AntesDeRenomear& antesDeRenomear = {});

// geraRelatorio into the program's folder: relatorio.tmp and Relatorio.html.
DesfechoRelatorio geraRelatorioNaPasta(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                       const Agora& agora, const std::filesystem::path& pastaPrograma,
                                       const AntesDeRenomear& antesDeRenomear = {});

} // namespace veldra
