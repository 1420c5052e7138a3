#pragma once

// "Arquivo Gerado": a remittance file of the FEBRABAN 150-position automatic-debit layout
// shown as a report (header "A", debits "E", trailer "Z"; other records are skipped). The
// debits are read at the columns of the layout version their header names.

#include "reports/construcao.h"

#include <filesystem>

namespace veldra {

DesfechoRelatorio montaArquivoGerado(Construcao& c, const std::filesystem::path& arquivo);

} // namespace veldra
