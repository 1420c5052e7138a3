#pragma once

// The command line of the desktop program veldra9:
//
//     veldra9 [--pasta PASTA] [--demo]
//
// Qt takes its own options (-platform, -display...) before these are read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veldra {

struct OpcoesPrograma {
    bool ajuda = false;
    bool demo = false;
    std::optional<std::filesystem::path> pasta;
};

// What is wrong with the command line, in UTF-8.
struct OpcaoInvalida {
    std::string mensagem;
};

// `argumentos` without the program name, as the terminal hands them.
std::variant<OpcoesPrograma, OpcaoInvalida> leOpcoesPrograma(const std::vector<std::string>& argumentos);

// Whether --help or -h is among the arguments: the program answers it before anything else,
// without a display.
bool pedeAjuda(const std::vector<std::string>& argumentos);

// The text of --help, UTF-8.
extern const std::string_view kAjudaPrograma;

} // namespace veldra
