#pragma once

// The start-up's preparation of the data folder: working folders, empty data files and the
// short manual, each made only when missing.

#include "common/erro.h"
#include "data/parametros.h"

#include <string_view>
#include <vector>

namespace veldra {

// Creates the folders of slots 01, 02 and 03 that do not exist. Only the last level is
// created; a folder whose parent is missing is left out, without an error.
void criaPastasFaltantes(const TabelaParametros& tabela);

// Creates Veldra2.bin, Veldra3.bin and Veldra4.bin with no lines where they are missing.
Resultado<void> criaArquivosFaltantes(const TabelaParametros& tabela);

// The 28 lines of manual.txt (Windows-1252).
const std::vector<std::string_view>& linhasManual();

// Writes manual.txt in PastaDados when it is missing.
Resultado<void> escreveManualSeAusente(const TabelaParametros& tabela);

// The three steps above in order: folders, data files, manual. Stops at the first failure.
Resultado<void> preparaPastaDados(const TabelaParametros& tabela);

} // namespace veldra
