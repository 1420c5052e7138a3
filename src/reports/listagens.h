#pragma once

// The entry listings of a period: all entries, the removed ones, the concluded ones, the
// rejected ones (with the text of the return code) and the pending ones.

#include "reports/construcao.h"

namespace veldra {

enum class Listagem { Todos, Removidos, Concluidos, Rejeitados, Pendentes };

// A line whose date the period test must read and cannot stops the listing with an error
// that names the file, the line and the text.
DesfechoRelatorio montaListagem(Construcao& c, Listagem listagem, const Periodo& periodo);

} // namespace veldra
