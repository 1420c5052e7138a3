#pragma once

// Where the desktop program keeps its files: its program folder, which holds Veldra1.bin and
// the report pages and, from the first run on, the agreement's files.
//
// A copy of the program in a folder of its own (the folder ./run installs it into) keeps its
// files beside itself, as it always has. A program installed among the system's programs
// cannot write there, so each user gets a program folder of their own, ~/veldra9. The option
// --pasta, and else the environment variable VELDRA9_PASTA, name another folder.

#include "common/erro.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

inline constexpr std::string_view kVariavelPasta = "VELDRA9_PASTA";
// The program folder in the user's home folder of an installed program.
inline constexpr std::string_view kPastaPessoal = "veldra9";

// What the choice depends on, read from the process by the program's main.
struct LocalPrograma {
    std::filesystem::path executavel;         // the folder of the running executable
    std::filesystem::path pessoal;            // the user's home folder
    std::filesystem::path atual;              // the current folder, for relative names
    std::optional<std::string> variavelPasta; // VELDRA9_PASTA, when it is set
};

// Whether the executable's folder is one of the system's program folders, where a program
// never keeps data: a folder named "bin" (/usr/bin, /usr/local/bin, /opt/x/bin, ~/.local/bin)
// or anything under /usr or /opt.
bool instaladoNoSistema(const std::filesystem::path& pastaExecutavel);

// The program folder, absolute and without a trailing separator: `opcaoPasta` (--pasta) when
// given, else VELDRA9_PASTA when set and not empty (each read against the current folder when
// relative), else the executable's folder, or ~/veldra9 when the program is installed in the
// system.
std::filesystem::path escolhePastaPrograma(const std::optional<std::filesystem::path>& opcaoPasta,
                                           const LocalPrograma& local);

// Creates the program folder, and any missing folder above it, when it does not exist.
Resultado<void> criaPastaPrograma(const std::filesystem::path& pasta);

} // namespace veldra
