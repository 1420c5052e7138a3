#pragma once

// The parameter import: cliente.txt in the data folder holds parameter lines; each replaces
// the lines of Veldra1.bin that begin with the same two characters.

#include "common/erro.h"
#include "data/gravacao.h"
#include "data/parametros.h"

#include <filesystem>
#include <string_view>

namespace veldra {

inline constexpr std::string_view kArquivoImportacao = "cliente.txt";

// The question asked once the import is done (Windows-1252).
std::string_view perguntaExcluirDados();

bool existeImportacao(const TabelaParametros& tabela);

// Applies cliente.txt to Veldra1.bin of PastaDados in one rewrite through temp.tmp, loads the
// parameters again and deletes cliente.txt. On failure Veldra1.bin and cliente.txt are left
// as they were.
Resultado<void> importaParametros(TabelaParametros& tabela, const std::filesystem::path& pastaPrograma,
                                  const AntesDeRenomear& antesDeRenomear = {});

// Empties the client file and the entry file (the user agreed to discard them).
Resultado<void> esvaziaClientesELancamentos(const TabelaParametros& tabela);

} // namespace veldra
