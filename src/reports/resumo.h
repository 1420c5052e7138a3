#pragma once

// The agreement at a glance, as of a given day: where the entries of Veldra3.bin stand (four
// groups that never overlap), the removed entries, the last remittance and the last return
// log, the amounts paid and rejected in each of the last twelve months, and the return codes
// that cost the most in the last 90 days. One pass over Veldra3.bin and one over Veldra5.bin.
//
// The groups, by the entry's return code (columns 104-105) and remittance mark (117-122):
//     A gerar              two blanks, no remittance mark
//     Aguardando retorno   two blanks, a remittance mark
//     Pagos (Creditados)   "00"
//     Rejeitados           anything else, a line too short to hold the code included
// so that, over every date, they hold what the listings hold: Pagos the entries of
// "Lançamentos Concluídos", Rejeitados those of "Lançamentos Rejeitados", A gerar and
// Aguardando retorno together those of "Lançamentos Pendentes", the four the entries of "Todos
// lançamentos"; the amounts are summed as the listings sum them. "Arquivo a ser Gerado - Todos"
// lists every entry without a remittance mark whatever its code, and its total leaves out the
// entries whose codigoSoma is not "0": A gerar is its entries of code two blanks.

#include "common/data.h"
#include "common/dinheiro.h"
#include "data/andamento.h"
#include "data/parametros.h"
#include "reports/construcao.h"
#include "reports/rejeicoes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldra {

struct GrupoResumo {
    std::uint64_t lancamentos = 0;
    Centavos valor = 0;

    void soma(Centavos v) {
        ++lancamentos;
        valor = somaSaturada(valor, v);
    }
};

enum class Grupo { AGerar, AguardandoRetorno, Pagos, Rejeitados };
inline constexpr std::size_t kGrupos = 4;

// "A gerar", "Aguardando retorno", "Pagos" ("Creditados" in a payroll agreement), "Rejeitados".
std::string_view nomeGrupo(Grupo grupo, ModoConvenio modo);

// The amounts of one month, by the entries' dates (not by when the bank answered).
struct MesResumo {
    int ano = 0;
    int mes = 0;
    Centavos pago = 0;
    Centavos rejeitado = 0;
};

// Two days, both included.
struct PeriodoDatas {
    Data de;
    Data ate;
};

// The twelve months of the chart: from the first day of the month eleven months before
// today's to the last day of today's month.
PeriodoDatas ultimos12Meses(const Data& hoje);
// The 90 days up to today: today and the 89 before it.
PeriodoDatas ultimos90Dias(const Data& hoje);

struct ResumoConvenio {
    Data hoje;
    ModoConvenio modo = ModoConvenio::Debito;

    // Of Veldra3.bin: each group and every entry of the file.
    std::array<GrupoResumo, kGrupos> grupos;
    GrupoResumo total;
    const GrupoResumo& grupo(Grupo g) const { return grupos[static_cast<std::size_t>(g)]; }

    // The lines of Veldra5.bin, whatever their dates; none without the file.
    bool temRemovidos = false;
    GrupoResumo removidos;

    // Slots 07 and 08 as written; the day log.txt of the backup folder (slot 03) was last
    // written, in local time, when there is one.
    std::string ultimoNsa;
    std::string dataUltimoNsa;
    std::optional<Data> dataUltimoLog;

    // The last twelve months, the oldest first, today's last.
    std::array<MesResumo, 12> meses;
    // The five codes with the largest rejected amount among the entries dated in the last 90
    // days (fewer when fewer codes were rejected), the largest first.
    PeriodoDatas periodoRejeicoes;
    std::vector<RejeicoesDoCodigo> maioresRejeicoes;

    // Why the figures of an entry file are not whole (Windows-1252): the file is missing or
    // cannot be read, a date cannot be read ("Data inválida na linha 3 de Veldra3.bin: ..."),
    // the user cancelled. Empty when they are whole. When `falhaLancamentos` is not empty only
    // the parameters' figures (the last remittance) and the log's date are to be shown.
    std::string falhaLancamentos;
    std::string falhaRemovidos;
    bool completo() const { return falhaLancamentos.empty() && falhaRemovidos.empty(); }
};

// The summary of the agreement whose data folder `parametros` names, as of `hoje`. Never fails:
// what it could not read is in falhaLancamentos or falhaRemovidos. `andamento`, when given,
// follows the reading of Veldra3.bin and can stop it.
ResumoConvenio calculaResumo(const TabelaParametros& parametros, const Data& hoje,
                             Andamento* andamento = nullptr);

// The summary as a report: the groups (the first table, then "Removidos" in a table of the same
// columns), the months and the codes. A failure stops it with its message, as a listing stops.
DesfechoRelatorio montaResumo(Construcao& c, const Data& hoje);

} // namespace veldra
