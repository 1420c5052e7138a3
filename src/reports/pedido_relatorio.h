#pragma once

// A report request: which report, and the inputs its window read from the dialogs, as they
// were typed. Texts are Windows-1252. The desktop windows and the batch tool make one and
// hand it to the entry point of reports/monta_relatorio.h.

#include "common/cp1252.h"
#include "common/data.h"
#include "reports/relatorio.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

enum class TipoRelatorio {
    AGerarData,     // "Arquivo a ser Gerado - Por Data"
    AGerarTodos,    // "Arquivo a ser Gerado - Todos"
    Pendentes,      // "Lançamentos Pendentes"
    Movimento,      // "Movimento"
    Todos,          // "Todos lançamentos"
    Removidos,      // "Todos os lançamentos ( Removidos )"
    Concluidos,     // "Lançamentos Concluídos"
    Rejeitados,     // "Lançamentos Rejeitados"
    Motivos,        // "Rejeições por Motivo"
    Cliente,        // the client statement
    Clientes,       // "Clientes"
    Agencias,       // "Agências"
    Grupos,         // "Grupos"
    ArquivoGerado,  // "Arquivo Gerado"
    ArquivoRetorno, // "Arquivo de Retorno"
    Log,            // "Último LOG gerado"
    Lucro,          // "Lucro por Cliente"
    Resumo,         // the agreement's summary, as of today
};

// Only the inputs of the chosen report are read.
struct PedidoRelatorio {
    TipoRelatorio tipo = TipoRelatorio::Log;
    // AGerarData: the date as typed in the date dialog, completed here as the dialog does
    // (CompletaData with the year of "now"). Movimento: the date as the dialog hands it back
    // (dd/mm/yyyy), compared with the entries' dates as text.
    std::string data;
    // The period reports (Pendentes, Todos, Removidos, Concluidos, Rejeitados, Motivos, Lucro): the
    // texts of the date-range dialog (dd/mm/yyyy); both empty when it was closed without OK.
    std::string de;
    std::string ate;
    // Cliente: the item chosen in the statement's client list (the name, blanks around it
    // ignored), and whether the removed entries (Veldra5.bin) are listed instead of Veldra3.bin.
    std::string cliente;
    bool removidos = false;
    // ArquivoGerado, ArquivoRetorno: the remittance or return file chosen.
    std::filesystem::path arquivo;
    // AGerarTodos: the main window's DataEvento, printed in the summary; empty: today.
    std::string dataEvento;
};

// Whether the report covers a period (the one typed in the date-range dialog).
bool usaPeriodo(TipoRelatorio tipo);

// The messages of the date dialogs, which the reports and the batch tool repeat (Windows-1252,
// "\r" between lines).
inline constexpr std::string_view kMensagemDataInvalida = "Data inválida !!!"_w;
inline constexpr std::string_view kMensagemDataInvalidaTenteNovamente =
    "Data inválida !!!\rTente novamente."_w;
inline constexpr std::string_view kMensagemPeriodoInvertido =
    "A data final não pode ser menor que a data inicial !!!\rAltere a data Inicial."_w;
// "Data:31/02/2009 é uma data inválida !!"
std::string mensagemDataInvalida(std::string_view texto);

// The period rule of the date-range dialog: the start must not be later than the end (equal
// dates are accepted). The message when it is, or nothing.
std::optional<std::string> erroNoPeriodo(const Data& de, const Data& ate);

// What the date dialogs would not let through: a date of the request that is no real date
// (the AGerarData date once completed; DataEvento when given) or a period that ends before
// it starts. The message (Windows-1252, "\r" between lines), or nothing when the dates are
// good. The batch tool takes such a request as a command-line error. The reports themselves
// answer an empty period and an invalid AGerarData date with the desktop program's messages.
std::optional<std::string> erroNasDatas(const PedidoRelatorio& pedido, const Agora& agora);

} // namespace veldra
