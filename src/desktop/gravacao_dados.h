#pragma once

// Saving a report's data to a file of the user's: the formats offered, what the save dialog
// shows for each, and the file name it suggests from the report and its inputs.

#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <string>
#include <string_view>

namespace veldra {

enum class FormatoDados {
    Planilha, // .xlsx
    Csv,
    Pdf,
};

// "xlsx", "csv", "pdf".
std::string_view extensaoDe(FormatoDados formato);

// The save dialog's title ("Salvar como planilha") and its file-type filter, a type name and
// its pattern separated by "|" ("Planilha|*.xlsx"). Windows-1252.
std::string tituloGravacao(FormatoDados formato);
std::string filtroGravacao(FormatoDados formato);

// A file name for the report's data, from its name and inputs:
// "Lancamentos-Concluidos-01-10-2026-a-31-10-2026.xlsx". Letters without their accents,
// digits and "-" only (every other character, a blank, a "/", becomes a "-", never two in a
// row), so that it is a name on any file system and in any mail program; at most 120
// characters before the extension. `folha`: a payroll agreement, whose client listing is of
// employees ("Funcionarios"). `agora` completes a date typed without its year, as the report
// does.
std::string nomeSugerido(const PedidoRelatorio& pedido, const Agora& agora, bool folha, FormatoDados formato);

} // namespace veldra
