#pragma once

// "Movimento": every entry of one event date, generated or not, with the day's count and
// total.

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

#include <string_view>

namespace veldra {

// `data` as the date dialog hands it back (dd/mm/yyyy); the result carries it as the new
// DataEvento.
Resultado<ResultadoRelatorio> relatorioMovimento(const TabelaParametros& parametros, std::string_view data,
                                                 CorpoRelatorio& corpo);

} // namespace veldra
