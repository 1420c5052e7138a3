#pragma once

// "Movimento": every entry of one event date, whatever its state, with the day's count and
// total.

#include "reports/construcao.h"

#include <string_view>

namespace veldra {

// `data` is compared with the entries' dates as text; the outcome carries it as the new
// DataEvento.
DesfechoRelatorio montaMovimento(Construcao& c, std::string_view data);

} // namespace veldra
