#pragma once

// A report the user was shown, as the data commands (the table, the spreadsheet, the CSV, the
// PDF) build it again: the page itself is not kept, the request is. Running the same request
// at the same "now" over the same data files gives the same rows; a data file that changed
// since (another program appended entries, the bank's return was processed) is told by the
// picture of the files taken as the report ran.

#include "data/parametros.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veldra {

// One file as it was: missing, or its size and last change.
struct RetratoArquivo {
    std::filesystem::path caminho;
    bool existe = false;
    std::uintmax_t tamanho = 0;
    std::int64_t modificado = 0; // nanoseconds of the file system's clock

    bool operator==(const RetratoArquivo&) const = default;
};
using RetratoDados = std::vector<RetratoArquivo>;

// The files the report of `pedido` may read: the client, entry and removed-entry files, the
// return log and the remittance file chosen; not the program's own files (its page).
RetratoDados retratoDados(const PedidoRelatorio& pedido, const TabelaParametros& tabela);

struct RelatorioFeito {
    PedidoRelatorio pedido;
    Agora agora;                  // as the page's header shows it
    std::string titulo;           // the page's title, Windows-1252
    std::filesystem::path pagina; // the page written
    RetratoDados retrato;         // the data files as the report read them
};

} // namespace veldra
