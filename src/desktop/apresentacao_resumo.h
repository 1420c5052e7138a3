#pragma once

// What the main window's summary panel shows of the agreement's summary (reports/resumo.h), and
// which report a click on it asks for. Every text is Windows-1252.
//
// The window headers that include this one are read by moc as C++17, where common/data.h (and
// its <compare>) cannot come before every standard header: Data comes in with the request.

#include "common/dinheiro.h"
#include "reports/pedido_relatorio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veldra {

struct ResumoConvenio;

// What a click on a line of the panel opens.
enum class DestinoResumo { AGerar, Aguardando, Pagos, Rejeitados, Total, Removidos, Motivos };

// A line of the panel: a group, the total, the removed entries or a return code.
struct LinhaResumo {
    std::string rotulo;                   // "Rejeitados", "05  Insuficiência de Fundos"
    std::string lancamentos;              // "1.234"
    std::string valor;                    // "R$ 5.678,90"
    std::string dica;                     // what the line holds and what a click opens
    std::optional<DestinoResumo> destino; // nothing: not to be clicked
};

// A month of the chart.
struct BarraMes {
    std::string rotulo; // "dez"
    std::string ano;    // "2026" under the first month and under each January, else empty
    Centavos pago = 0;
    Centavos rejeitado = 0;
    std::string dica; // "dezembro de 2026\rPagos: R$ 1.234,56\rRejeitados: R$ 12,00"
};

struct ApresentacaoResumo {
    std::string titulo; // "Situação do convênio em 07/12/2026"
    std::string ultimaRemessa;
    std::string ultimoRetorno;
    // When the entry file failed: its note, and no groups, months or codes.
    std::string nota;
    std::vector<LinhaResumo> grupos; // the four groups, the total, the removed entries
    std::string tituloGrafico;
    std::string legendaPagos; // "Pagos" or "Creditados"
    std::string legendaRejeitados;
    std::vector<BarraMes> meses;
    std::string tituloRejeicoes;
    std::vector<LinhaResumo> rejeicoes;
    std::string semRejeicoes; // when there are no codes to show
};

ApresentacaoResumo apresentaResumo(const ResumoConvenio& resumo);

// The report a click asks for, as of `hoje`: "A gerar" opens "Arquivo a ser Gerado - Todos",
// "Aguardando retorno" the pending listing, "Pagos" the concluded one, "Rejeitados" the
// rejected one, the total every entry and "Removidos" the removed ones, each of the last twelve
// months (the chart's); a code opens "Rejeições por Motivo" of the last 90 days, where it
// stands with the others and beside the clients rejected more than once.
PedidoRelatorio pedidoDoResumo(DestinoResumo destino, const Data& hoje);

// 1234567 as "1.234.567".
std::string numeroComPontos(std::uint64_t n);

// The chart's scale: the top of the value axis (a round amount at or above the largest bar) and
// the amount between two of its lines.
struct EscalaGrafico {
    Centavos topo = 0;
    Centavos passo = 0;
};
EscalaGrafico escalaGrafico(const std::vector<BarraMes>& meses, int linhas = 4);
// An amount of the value axis, in whole reais: "R$ 12.500".
std::string rotuloEixo(Centavos valor);

} // namespace veldra
