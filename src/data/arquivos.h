#pragma once

// Finding the data files. Other programs that share these files may spell their names in
// any letter case, so a file is looked up in its folder without regard to case.

#include <filesystem>
#include <string_view>

namespace veldra {

// The folder a parameter text names (Windows-1252, as stored in the parameter file).
std::filesystem::path pastaDeTexto(std::string_view textoPasta);

// The file `nome` in `pasta`: the entry whose name equals `nome` without regard to letter
// case (an exact match first), or, when there is none, the path spelled as `nome` for
// creating it.
std::filesystem::path localizaArquivo(const std::filesystem::path& pasta, std::string_view nome);

// Whether `pasta` holds a regular file named `nome`, without regard to letter case.
bool existeArquivo(const std::filesystem::path& pasta, std::string_view nome);

// The folder text as stored in the parameter file: Windows-1252, ending in the separator.
std::string textoDePasta(const std::filesystem::path& pasta);

} // namespace veldra
