#pragma once

// The command line of veldra9-relatorio, read into what the report needs. Dates come out as
// the date dialogs hand them back (dd/mm/yyyy); names as Windows-1252.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veldra {

enum class TipoRelatorio {
    AGerarData,
    AGerarTodos,
    Pendentes,
    Movimento,
    Todos,
    Removidos,
    Concluidos,
    Rejeitados,
    Cliente,
    Clientes,
    Agencias,
    Grupos,
    ArquivoGerado,
    Log,
    Lucro,
};

struct Pedido {
    bool ajuda = false;
    std::filesystem::path pasta = ".";
    std::optional<std::filesystem::path> html;
    std::optional<std::string> dataEvento;
    TipoRelatorio tipo = TipoRelatorio::Log;
    std::string data;              // a-gerar-data: as typed; movimento: dd/mm/yyyy
    std::string de;                // period reports
    std::string ate;               // period reports
    std::string nome;              // cliente
    std::filesystem::path arquivo; // arquivo-gerado
    bool removidos = false;        // cliente --removidos
};

// What is wrong with the command line, in UTF-8.
struct ErroDeUso {
    std::string mensagem;
};

// `argumentos` without the program name, UTF-8 as the terminal hands them.
std::variant<Pedido, ErroDeUso> lePedido(const std::vector<std::string>& argumentos);

// The text of --help, UTF-8.
extern const std::string_view kAjudaFerramenta;

} // namespace veldra
