#pragma once

// The entry listings of a period: all entries, the removed ones, the concluded ones, the
// rejected ones (with the text of the return code) and the pending ones.

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

namespace veldra {

enum class Listagem { Todos, Removidos, Concluidos, Rejeitados, Pendentes };

// A line whose date the period test must read and cannot stops the listing with an error
// that names the file, the line and the text.
Resultado<ResultadoRelatorio> relatorioListagem(const TabelaParametros& parametros, Listagem listagem,
                                                const Periodo& periodo, ModoConvenio modo,
                                                CorpoRelatorio& corpo);

} // namespace veldra
