#pragma once

// The command line of veldra9-relatorio: the tool's options and the report request. Dates
// come out as the date dialogs hand them back (dd/mm/yyyy) when they are dates, and as typed
// otherwise, for erroNasDatas to name them; names and texts as Windows-1252.

#include "reports/pedido_relatorio.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veldra {

struct LinhaComando {
    bool ajuda = false;
    std::filesystem::path pasta = ".";
    std::optional<std::filesystem::path> html;
    // The other outputs; "-" is the standard output. With none of them and no --html, the body
    // goes to the standard output.
    std::optional<std::filesystem::path> texto;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> xlsx;
    PedidoRelatorio pedido;
};

// What is wrong with the command line, in UTF-8.
struct ErroDeUso {
    std::string mensagem;
};

// `argumentos` without the program name, UTF-8 as the terminal hands them. Only the form is
// read here (options, report name, number of arguments); the dates are checked by
// erroNasDatas.
std::variant<LinhaComando, ErroDeUso> leLinhaComando(const std::vector<std::string>& argumentos);

// The text of --help, UTF-8.
extern const std::string_view kAjudaFerramenta;

} // namespace veldra
