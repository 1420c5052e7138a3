/*
 * Turns a ResumoConvenio into the ready-made texts of the summary panel, and maps a click on the
 * panel to a report request. apresentaResumo fills the header lines first. Unless the entry file
 * failed, it then calls grupos, meses and rejeicoes to build the clickable lines, the chart bars
 * and the return-code lines. Each clickable line carries a DestinoResumo, which pedidoDoResumo
 * turns into a PedidoRelatorio with its period. escalaGrafico and rotuloEixo size and label the
 * chart's value axis from the bars that meses produced.
 */
#include "desktop/apresentacao_resumo.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/resumo.h"

#include <algorithm>
#include <array>
#include <limits>

namespace veldra {

namespace {

// Both month tables are indexed by month minus one, as meses does with each MesResumo.
constexpr std::array<std::string_view, 12> kMesesCurtos = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                           "jul", "ago", "set", "out", "nov", "dez"};
constexpr std::array<std::string_view, 12> kMeses = {"janeiro",  "fevereiro", "março"_w,  "abril",
                                                     "maio",     "junho",     "julho",    "agosto",
                                                     "setembro", "outubro",   "novembro", "dezembro"};

std::string reais(Centavos valor) {
    return "R$ " + formataCentavos(valor);
}

std::string periodoEmTexto(const PeriodoDatas& p) {
    return formataData(p.de) + " a " + formataData(p.ate);
}

LinhaResumo linhaDeGrupo(std::string_view rotulo, const GrupoResumo& g, std::string dica,
                         DestinoResumo destino) {
    return {std::string(rotulo), numeroComPontos(g.lancamentos), reais(g.valor), std::move(dica), destino};
}

std::vector<LinhaResumo> grupos(const ResumoConvenio& r) {
    // Every tip except the "A gerar" one names this twelve-month period, the same one that
    // pedidoDoResumo asks for when that line is clicked.
    const std::string meses = periodoEmTexto(ultimos12Meses(r.hoje));
    const std::string pagos(nomeGrupo(Grupo::Pagos, r.modo));
    std::vector<LinhaResumo> linhas = {
        linhaDeGrupo(nomeGrupo(Grupo::AGerar, r.modo), r.grupo(Grupo::AGerar),
                     std::string("Lançamentos que ainda não foram para uma remessa.\rClique para ver o "
                                 "relatório Arquivo a ser Gerado - Todos."_w),
                     DestinoResumo::AGerar),
        linhaDeGrupo(nomeGrupo(Grupo::AguardandoRetorno, r.modo), r.grupo(Grupo::AguardandoRetorno),
                     std::string("Lançamentos já numa remessa, ainda sem retorno do banco.\rClique para ver "
                                 "os Lançamentos Pendentes de "_w) +
                         meses + ".",
                     DestinoResumo::Aguardando),
        linhaDeGrupo(pagos, r.grupo(Grupo::Pagos),
                     std::string("Lançamentos com o código de retorno 00.\rClique para ver os Lançamentos "
                                 "Concluídos de "_w) +
                         meses + ".",
                     DestinoResumo::Pagos),
        linhaDeGrupo(nomeGrupo(Grupo::Rejeitados, r.modo), r.grupo(Grupo::Rejeitados),
                     std::string("Lançamentos com qualquer outro código de retorno.\rClique para ver os "
                                 "Lançamentos Rejeitados de "_w) +
                         meses + ".",
                     DestinoResumo::Rejeitados),
        linhaDeGrupo(
            "Total", r.total,
            std::string("Todos os lançamentos de Veldra3.bin.\rClique para ver Todos lançamentos de "_w) +
                meses + ".",
            DestinoResumo::Total),
    };
    // The removed-entries line takes one of three forms. When reading the removed file failed, it
    // shows dashes with the failure text as its tip. When there is no such file, it shows zeros.
    // In both cases it has no destination and cannot be clicked.
    if (!r.falhaRemovidos.empty()) {
        linhas.push_back({"Removidos", "-", "-", r.falhaRemovidos, std::nullopt});
    } else if (!r.temRemovidos) {
        linhas.push_back({"Removidos", "0", reais(0),
                          std::string("Não há arquivo de removidos (Veldra5.bin)."_w), std::nullopt});
    } else {
        linhas.push_back(linhaDeGrupo("Removidos", r.removidos,
                                      std::string("Lançamentos removidos (Veldra5.bin).\rClique para ver os "
                                                  "lançamentos removidos de "_w) +
                                          meses + ".",
                                      DestinoResumo::Removidos));
    }
    return linhas;
}

std::vector<BarraMes> meses(const ResumoConvenio& r, std::string_view pagos) {
    std::vector<BarraMes> barras;
    for (const MesResumo& m : r.meses) {
        // m.mes must be 1 to 12, since it indexes both month tables directly.
        const auto i = static_cast<std::size_t>(m.mes - 1);
        const std::string ano = std::to_string(m.ano);
        std::string dica(kMeses[i]);
        dica.append(" de ").append(ano);
        dica.append("\r").append(pagos).append(": ").append(reais(m.pago));
        dica.append("\rRejeitados: ").append(reais(m.rejeitado));
        // The year goes under the first bar and under each January. A chart from February 2026 to
        // January 2027 shows "2026" under "fev" and "2027" under "jan".
        barras.push_back({std::string(kMesesCurtos[i]), barras.empty() || m.mes == 1 ? ano : std::string(),
                          m.pago, m.rejeitado, std::move(dica)});
    }
    return barras;
}

std::vector<LinhaResumo> rejeicoes(const ResumoConvenio& r) {
    const std::string periodo = periodoEmTexto(r.periodoRejeicoes);
    std::vector<LinhaResumo> linhas;
    for (const auto& c : r.maioresRejeicoes) {
        const std::string motivo(Apara(c.motivo));
        // The code is brought to two places, so that the reasons after it start in one column.
        std::string rotulo = AlinhaEsquerda(c.codigo, 2);
        rotulo.append("  ").append(motivo);
        std::string dica("Código "_w);
        // An empty code appears in the tip as "(nenhum)"; any other code appears between quotes.
        dica.append(c.codigo.empty() ? std::string("(nenhum)") : "\"" + c.codigo + "\"");
        dica.append(": ").append(motivo).append("\r");
        dica.append(numeroComPontos(c.lancamentos))
            .append(c.lancamentos == 1 ? " lançamento rejeitado"_w : " lançamentos rejeitados"_w);
        dica.append(", ").append(reais(c.valor)).append(", de ").append(periodo).append(".");
        dica.append("\rClique para ver as Rejeições por Motivo desse período."_w);
        linhas.push_back({std::move(rotulo), numeroComPontos(c.lancamentos), reais(c.valor), std::move(dica),
                          DestinoResumo::Motivos});
    }
    return linhas;
}

} // namespace

// Dots are inserted from the right, so the positions still to the left stay valid. "1234567" gets
// a dot at index 4 ("1234.567"), then at index 1 ("1.234.567"). With 3 or fewer digits left the
// loop stops, so 999 gets no dot and 1000 becomes "1.000".
std::string numeroComPontos(std::uint64_t n) {
    std::string texto = std::to_string(n);
    for (std::size_t i = texto.size(); i > 3; i -= 3) {
        texto.insert(i - 3, ".");
    }
    return texto;
}

ApresentacaoResumo apresentaResumo(const ResumoConvenio& r) {
    ApresentacaoResumo a;
    a.titulo = std::string("Situação do convênio em "_w) + formataData(r.hoje);
    a.ultimaRemessa = std::string("Última remessa: NSA "_w) + r.ultimoNsa + ", gerada em " + r.dataUltimoNsa;
    a.ultimoRetorno = r.dataUltimoLog
                          ? std::string("Último retorno tratado em "_w) + formataData(*r.dataUltimoLog)
                          : std::string("Não há log de tratamento de retorno."_w);
    // When the entries could not be read, only the header lines and the failure note are filled.
    // The groups, the chart and the codes stay empty.
    if (!r.falhaLancamentos.empty()) {
        a.nota = r.falhaLancamentos;
        return a;
    }
    const std::string pagos(nomeGrupo(Grupo::Pagos, r.modo));
    a.grupos = grupos(r);
    a.tituloGrafico = pagos + std::string(" e rejeitados por mês, pela data do lançamento"_w);
    a.legendaPagos = pagos;
    a.legendaRejeitados = "Rejeitados";
    a.meses = meses(r, pagos);
    a.tituloRejeicoes = std::string("Maiores rejeições de "_w) + periodoEmTexto(r.periodoRejeicoes);
    a.rejeicoes = rejeicoes(r);
    // The no-rejections sentence is set only when there are no code lines.
    if (a.rejeicoes.empty()) {
        a.semRejeicoes = std::string("Nenhum lançamento rejeitado nesses 90 dias."_w);
    }
    return a;
}

// Every destination starts from the last twelve months. "A gerar" returns before any date is set,
// so de and ate keep their defaults. The codes replace the period with the last 90 days.
PedidoRelatorio pedidoDoResumo(DestinoResumo destino, const Data& hoje) {
    PedidoRelatorio p;
    PeriodoDatas periodo = ultimos12Meses(hoje);
    switch (destino) {
    case DestinoResumo::AGerar:
        p.tipo = TipoRelatorio::AGerarTodos;
        return p;
    case DestinoResumo::Aguardando:
        p.tipo = TipoRelatorio::Pendentes;
        break;
    case DestinoResumo::Pagos:
        p.tipo = TipoRelatorio::Concluidos;
        break;
    case DestinoResumo::Rejeitados:
        p.tipo = TipoRelatorio::Rejeitados;
        break;
    case DestinoResumo::Total:
        p.tipo = TipoRelatorio::Todos;
        break;
    case DestinoResumo::Removidos:
        p.tipo = TipoRelatorio::Removidos;
        break;
    case DestinoResumo::Motivos:
        p.tipo = TipoRelatorio::Motivos;
        periodo = ultimos90Dias(hoje);
        break;
    }
    p.de = formataData(periodo.de);
    p.ate = formataData(periodo.ate);
    return p;
}

// linhas divides the largest bar, so it must be positive. With no months the largest bar is 0 and
// the first step, 100, already reaches it: {400, 100} with four lines.
EscalaGrafico escalaGrafico(const std::vector<BarraMes>& meses, int linhas) {
    Centavos maior = 0;
    for (const BarraMes& m : meses) {
        maior = std::max({maior, m.pago, m.rejeitado});
    }
    // The step: 1, 2 or 5 times a power of ten reais, so that `linhas` steps reach the largest bar.
    const Centavos porLinha = maior / linhas + (maior % linhas != 0 ? 1 : 0);
    // For example, a largest bar of 123456 centavos on four lines gives porLinha 30864. The steps
    // 100, 200, 500 ... 20000 fall short, and 50000 is the first to reach it, so the top is 200000
    // (R$ 2.000).
    Centavos potencia = 100;
    for (;;) {
        for (const Centavos fator : {1, 2, 5}) {
            const Centavos passo = fator * potencia;
            if (passo >= porLinha) {
                return {passo * linhas, passo};
            }
        }
        // Stops before the next round could overflow, because that round multiplies by 10, by up
        // to 5 and then by linhas. Past that point the scale is pinned to the largest Centavos.
        if (potencia > std::numeric_limits<Centavos>::max() / 50 / linhas) {
            return {std::numeric_limits<Centavos>::max(), std::numeric_limits<Centavos>::max() / linhas};
        }
        potencia *= 10;
    }
}

std::string rotuloEixo(Centavos valor) {
    // Negative values show as R$ 0, and integer division drops the centavos: 1250099 gives "R$
    // 12.500".
    return "R$ " + numeroComPontos(static_cast<std::uint64_t>(std::max<Centavos>(valor, 0) / 100));
}

} // namespace veldra
