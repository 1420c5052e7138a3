#pragma once

// The access log Veldra4.bin: one line per access to the main window, the last 20 kept.

#include "common/erro.h"
#include "data/gravacao.h"
#include "data/parametros.h"

#include <string_view>

namespace veldra {

inline constexpr std::size_t kLinhasLog = 20;

// Adds the line (and CR LF) at the end of the log and trims it to the last 20 lines, in one
// rewrite through the work file veldra4.tmp. A missing log is an error, and so is a line to
// keep longer than kLimiteLinha (data/leitor_linhas.h): the log then stays as it was.
Resultado<void> gravaLogAcesso(const TabelaParametros& tabela, std::string_view linha,
                               const AntesDeRenomear& antesDeRenomear = {});

// Trims the log to its last 20 lines through the work file veldra4.tmp; a log of 20 lines or
// fewer is not touched.
Resultado<void> aparaLogAcesso(const TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear = {});

// "07/12/2026 14:05:33: Acesso" from the date (dd/mm/yyyy) and the time.
std::string linhaDeAcesso(std::string_view data, std::string_view hora);

} // namespace veldra
