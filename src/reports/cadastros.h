#pragma once

// The agreement's reference data: the client listing (client file), the agency and the group
// listings (the "98:" and "99:" lines of the parameter file in the data folder).

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

namespace veldra {

enum class Cadastro { Clientes, Agencias, Grupos };

Resultado<ResultadoRelatorio> relatorioCadastro(const TabelaParametros& parametros, Cadastro cadastro,
                                                CorpoRelatorio& corpo);

} // namespace veldra
