#pragma once

// A report run written to its files: the body (relatorio.tmp) and the page (Relatorio.html)
// that the desktop windows open, and the batch tool's outputs.
//
// Messages are Windows-1252 with "\r" between lines, as the message boxes take them.

#include "data/andamento.h"
#include "data/gravacao.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/pagina.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"
#include "reports/saidas_arquivo.h"

#include <filesystem>
#include <span>

namespace veldra {

// The page of the report: the client statement's own, the main window's for every other.
VariantePagina variantePagina(TipoRelatorio tipo);

// The refusal, then the report's body written to `corpo`. When the report is complete the body
// is handed over whole (CorpoRelatorio::conclui); otherwise what is still held back is dropped.
DesfechoRelatorio escreveCorpo(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                               const Agora& agora, CorpoRelatorio& corpo);

// The report built once into every one of `saidas`; when it is complete each is made whole
// (SaidaEmArquivo::conclui), and a failure is one more message; when it is not, each is dropped.
DesfechoRelatorio escreveSaidas(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                const Agora& agora, std::span<SaidaEmArquivo* const> saidas,
                                Andamento* andamento = nullptr);

// The whole run: the refusal, the body to `arquivos.corpo`, the page from it to
// `arquivos.pagina` (through a work file beside it and a rename, so that a failure leaves the
// previous page whole), the body file deleted. When no page is made the previous page is left
// untouched. `antesDeRenomear`: see data/gravacao.h.
DesfechoRelatorio escreveRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                   const Agora& agora, const ArquivosRelatorio& arquivos,
                                   const AntesDeRenomear& antesDeRenomear = {});

// escreveRelatorio into the program's folder: relatorio.tmp and Relatorio.html.
DesfechoRelatorio escreveRelatorioNaPasta(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                          const Agora& agora, const std::filesystem::path& pastaPrograma,
                                          const AntesDeRenomear& antesDeRenomear = {});

} // namespace veldra
