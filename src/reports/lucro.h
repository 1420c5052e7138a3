#pragma once

// "Lucro por Cliente": for a period, what each client owed, paid, had rejected and still
// owes, one line per client name in byte order of the names, and the totals of the search.

#include "reports/construcao.h"

namespace veldra {

// Every line of the entry file must hold a readable date, inside the period or not; the
// first that does not stops the report with an error naming it.
DesfechoRelatorio montaLucro(Construcao& c, const Periodo& periodo);

} // namespace veldra
