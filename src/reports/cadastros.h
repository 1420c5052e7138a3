#pragma once

// The agreement's reference data: the client listing (client file), the agency and the group
// listings (the "98:" and "99:" lines of the parameter file in the data folder).

#include "reports/construcao.h"

namespace veldra {

enum class Cadastro { Clientes, Agencias, Grupos };

DesfechoRelatorio montaCadastro(Construcao& c, Cadastro cadastro);

} // namespace veldra
