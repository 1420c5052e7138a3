#pragma once

// The reports of the entries that go into the next remittance file: those of one event date
// ("Arquivo a ser Gerado - Por Data") and all of them ("Arquivo a ser Gerado - Todos").

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

#include <string_view>

namespace veldra {

// The date is completed as a typed date (CompletaData with `anoAtual`); the result carries it
// as the new DataEvento.
Resultado<ResultadoRelatorio> relatorioAGerarPorData(const TabelaParametros& parametros,
                                                     std::string_view dataDigitada, int anoAtual,
                                                     CorpoRelatorio& corpo);

// `dataEvento` is the main window's DataEvento, printed in the summary.
Resultado<ResultadoRelatorio> relatorioAGerarTodos(const TabelaParametros& parametros,
                                                   std::string_view dataEvento, CorpoRelatorio& corpo);

} // namespace veldra
