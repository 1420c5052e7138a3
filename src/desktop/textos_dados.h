#pragma once

// What the table window and the PDF write about a report besides its rows: the lines that
// describe it (agreement, inputs, when it was made) and the summary line under a table.
// Windows-1252.

#include "desktop/tabela_dados.h"
#include "reports/dados_relatorio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veldra {

// "Convênio: 123456 - DOCES KORVEN", each input ("Período: 01/10/2026 a 31/10/2026"), and
// "Gerado em 07/12/2026 14:05:33": the lines the spreadsheet writes under its title.
std::vector<std::string> descricaoRelatorio(const InfoRelatorio& info);

// A count with a dot between thousands: 1.234.567.
std::string formataContagem(std::uint64_t n);

// The line under a table: the rows shown (and of how many, while a search hides some), then
// the sum of each money column over them: "12 de 1.234 linhas · Valor: R$ 1.234,56".
std::string resumoTabela(const TabelaDados& tabela);

} // namespace veldra
