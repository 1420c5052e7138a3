#pragma once

// The reports of the entries that go into the next remittance file: those of one event date
// ("Arquivo a ser Gerado - Por Data") and all of them ("Arquivo a ser Gerado - Todos").

#include "reports/construcao.h"

#include <string_view>

namespace veldra {

// The date is completed as a typed date (CompletaData with `anoAtual`); the outcome carries
// it as the new DataEvento.
DesfechoRelatorio montaAGerarPorData(Construcao& c, std::string_view dataDigitada, int anoAtual);

// `dataEvento` is the main window's DataEvento, printed in the summary.
DesfechoRelatorio montaAGerarTodos(Construcao& c, std::string_view dataEvento);

} // namespace veldra
