#pragma once

// "Arquivo Gerado": a remittance file of the FEBRABAN 150-position automatic-debit layout
// shown as a report (header "A", debits "E", trailer "Z"; other records are skipped).

#include "common/erro.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

#include <filesystem>

namespace veldra {

Resultado<ResultadoRelatorio> relatorioArquivoGerado(const std::filesystem::path& arquivo,
                                                     CorpoRelatorio& corpo);

} // namespace veldra
