#pragma once

// What the date dialog and the date-range dialog decide: the checks made when one of their
// date fields is left or "OK" is pressed, where the focus goes and the messages. A field's
// text comes as the user sees it, with a blank for each empty place ("  /  /    " when
// nothing was typed). Texts are Windows-1252.

#include "common/cp1252.h"
#include "common/data.h"
#include "reports/pedido_relatorio.h"

#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// The prompt of the date dialog and the note of the date-range dialog that every report
// shows.
inline constexpr std::string_view kMensagemDataEvento = "Digite a data do evento";
inline constexpr std::string_view kAvisoPeriodoDesejado = "Digite o período desejado"_w;

// --- Date dialog ---

// Leaving the date field. The field itself is not changed.
struct SaidaCampoData {
    std::string dataEscolhida; // the typed date completed (CompletaData), or "99/99/9999"
    bool valida = false;       // "OK" is enabled and takes the focus
    std::string mensagem;      // shown when not valid; "OK" keeps its state
};
SaidaCampoData saiCampoData(std::string_view texto, int anoAtual);

// Pressing "OK": the field's text is replaced by its completed form; a valid date closes the
// dialog with that text as the chosen date, anything else shows the message and sends the
// focus back to the field.
struct ConfirmacaoData {
    std::string texto;
    bool aceita = false;
    std::string mensagem;
};
ConfirmacaoData confirmaData(std::string_view texto, int anoAtual);

// --- Date-range dialog ---

// The note shown at the top: the caller's text, or nothing when it holds only blanks.
std::string textoAviso(std::string_view avisoIntervalo);

// What a check of the date-range dialog does.
struct ReacaoPeriodo {
    enum class Foco {
        Segue,       // wherever the move that left the field takes it
        DataInicial, // back into the start field
        DataFinal,   // back into the end field
        Ok,          // to "OK"
    };
    Foco foco = Foco::Segue;
    std::optional<bool> okHabilitado; // nothing: "OK" keeps its state
    std::string mensagem;             // empty: none

    bool aceita() const { return foco == Foco::Ok; }
};

// Leaving the start field: nothing happens to a valid date; an invalid one is reported and
// the focus goes back to the field, with "OK" disabled so that a click on it that left the
// field does not go through.
ReacaoPeriodo saiDataInicial(std::string_view dataInicial);

// Leaving the end field: the end date must be valid, then the start date (which leaving its
// own field normally ensures), and the start must not be later than the end (equal dates are
// accepted). Only an accepted period enables "OK" and moves the focus to it. "OK" checks the
// same before it hands the dates back, since the start field may have changed after the end
// field was left.
ReacaoPeriodo saiDataFinal(std::string_view dataInicial, std::string_view dataFinal);

// The period the dialog hands back on "OK": the two fields' texts as typed (dd/mm/yyyy).
struct PeriodoDigitado {
    std::string de;
    std::string ate;

    bool operator==(const PeriodoDigitado&) const = default;
};

// The dialog's shortcuts, which fill both fields with a period ending in the present month or
// the one before.
enum class AtalhoPeriodo {
    EsteMes,          // the present month, from its first to its last day
    MesPassado,       // the month before, whole
    UltimosDozeMeses, // the eleven months before this one and this one, whole
};

// The dates of a shortcut when today is `hoje`. The last twelve months end with the present
// month whole, as "Este mês" does: they hold everything this month holds, the entries dated
// later this month included.
PeriodoDigitado periodoDoAtalho(AtalhoPeriodo atalho, const Data& hoje);

} // namespace veldra
