// What the summary panel shows, and which report each of its lines opens.

#include "common/cp1252.h"
#include "desktop/apresentacao_resumo.h"
#include "reports/resumo.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

constexpr Data kHoje{2026, 12, 7};

// The figures add up: 7 + 17 + 1158 + 22 = 1204 entries and 102240 + 203360 + 1902350 + 396320 =
// 2604270 cents, the total.
ResumoConvenio resumoDeExemplo() {
    ResumoConvenio r;
    r.hoje = kHoje;
    r.grupos = {{{7, 102240}, {17, 203360}, {1158, 1902350}, {22, 396320}}};
    r.total = {1204, 2604270};
    r.temRemovidos = true;
    r.removidos = {5, 57680};
    r.ultimoNsa = "000124";
    r.dataUltimoNsa = "04/12/2026";
    r.dataUltimoLog = Data{2026, 11, 6};
    // Month i holds month i+1 of 2026, with 100000 + i cents paid and 5000 rejected.
    for (int i = 0; i < 12; ++i) {
        r.meses[static_cast<std::size_t>(i)] = {2026, i + 1, 100000 + i, 5000};
    }
    // Ninety days back from 07/12/2026, both ends included: 7 of December, 30 of November, 31 of
    // October and 22 of September, so from 09/09/2026.
    r.periodoRejeicoes = ultimos90Dias(kHoje);
    r.maioresRejeicoes = {{"05", std::string("Insuficiência de Fundos"_w), 4, 88000},
                          {"", std::string(" Cód. de ocorrência desconhecido (999)"_w), 1, 1234}};
    return r;
}

TEST(ApresentacaoResumo, GroupsTotalAndRemovedEntriesWithWhatAClickOpens) {
    const ApresentacaoResumo a = apresentaResumo(resumoDeExemplo());
    EXPECT_EQ(paraUtf8(a.titulo), "Situação do convênio em 07/12/2026");
    EXPECT_EQ(paraUtf8(a.ultimaRemessa), "Última remessa: NSA 000124, gerada em 04/12/2026");
    EXPECT_EQ(paraUtf8(a.ultimoRetorno), "Último retorno tratado em 06/11/2026");
    EXPECT_TRUE(a.nota.empty());
    // The four input groups become six lines, with Total and Removidos after them, each tied to
    // the report a click opens.
    ASSERT_EQ(a.grupos.size(), 6u);
    const std::pair<const char*, DestinoResumo> esperados[] = {
        {"A gerar", DestinoResumo::AGerar}, {"Aguardando retorno", DestinoResumo::Aguardando},
        {"Pagos", DestinoResumo::Pagos},    {"Rejeitados", DestinoResumo::Rejeitados},
        {"Total", DestinoResumo::Total},    {"Removidos", DestinoResumo::Removidos},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(a.grupos[i].rotulo, esperados[i].first);
        EXPECT_EQ(a.grupos[i].destino, esperados[i].second);
    }
    // Counts get thousands dots, and cents become reais with a comma: 1902350 cents shows as R$
    // 19.023,50.
    EXPECT_EQ(a.grupos[2].lancamentos, "1.158");
    EXPECT_EQ(a.grupos[2].valor, "R$ 19.023,50");
    EXPECT_EQ(a.grupos[4].lancamentos, "1.204");
    EXPECT_EQ(a.grupos[5].valor, "R$ 576,80");
    // The tip uses \r as its line break and gives the whole year of hoje as the period.
    EXPECT_EQ(paraUtf8(a.grupos[3].dica),
              "Lançamentos com qualquer outro código de retorno.\rClique para ver "
              "os Lançamentos Rejeitados de 01/01/2026 a 31/12/2026.");
}

TEST(ApresentacaoResumo, MonthsCodesAndTheirTips) {
    const ApresentacaoResumo a = apresentaResumo(resumoDeExemplo());
    EXPECT_EQ(paraUtf8(a.tituloGrafico), "Pagos e rejeitados por mês, pela data do lançamento");
    ASSERT_EQ(a.meses.size(), 12u);
    EXPECT_EQ(a.meses[0].rotulo, "jan");
    EXPECT_EQ(a.meses[0].ano, "2026");
    EXPECT_EQ(a.meses[11].rotulo, "dez");
    EXPECT_EQ(a.meses[11].ano, "");
    // Month 2 is March: 100000 + 2 = 100002 cents paid is R$ 1.000,02, and 5000 cents rejected is
    // R$ 50,00.
    EXPECT_EQ(a.meses[2].pago, 100002);
    EXPECT_EQ(paraUtf8(a.meses[2].dica), "março de 2026\rPagos: R$ 1.000,02\rRejeitados: R$ 50,00");
    EXPECT_EQ(paraUtf8(a.tituloRejeicoes), "Maiores rejeições de 09/09/2026 a 07/12/2026");
    ASSERT_EQ(a.rejeicoes.size(), 2u);
    // The label is the code, two blanks, then the reason text.
    EXPECT_EQ(paraUtf8(a.rejeicoes[0].rotulo), "05  Insuficiência de Fundos");
    EXPECT_EQ(a.rejeicoes[0].lancamentos, "4");
    EXPECT_EQ(a.rejeicoes[0].valor, "R$ 880,00");
    EXPECT_EQ(a.rejeicoes[0].destino, DestinoResumo::Motivos);
    EXPECT_EQ(paraUtf8(a.rejeicoes[0].dica),
              "Código \"05\": Insuficiência de Fundos\r4 lançamentos rejeitados, R$ 880,00, de 09/09/2026 a "
              "07/12/2026.\rClique para ver as Rejeições por Motivo desse período.");
    // A line too short to hold a code: no code, the text without its leading blank.
    EXPECT_EQ(paraUtf8(a.rejeicoes[1].rotulo), "    Cód. de ocorrência desconhecido (999)");
    EXPECT_TRUE(paraUtf8(a.rejeicoes[1].dica).starts_with("Código (nenhum): Cód. de"));
    EXPECT_TRUE(a.semRejeicoes.empty());
}

// The year stands under the first month and under January.
TEST(ApresentacaoResumo, TheYearUnderTheFirstMonthAndJanuary) {
    ResumoConvenio r = resumoDeExemplo();
    for (int i = 0; i < 12; ++i) {
        // The months run from February 2026 to January 2027. The year stands under the first bar
        // and again under January, and is blank elsewhere.
        r.meses[static_cast<std::size_t>(i)] = {i < 11 ? 2026 : 2027, i < 11 ? i + 2 : 1, 0, 0};
    }
    const ApresentacaoResumo a = apresentaResumo(r);
    EXPECT_EQ(a.meses[0].rotulo + " " + a.meses[0].ano, "fev 2026");
    EXPECT_EQ(a.meses[1].rotulo + " " + a.meses[1].ano, "mar ");
    EXPECT_EQ(a.meses[11].rotulo + " " + a.meses[11].ano, "jan 2027");
}

TEST(ApresentacaoResumo, PayrollNoRemovedFileNoLogNoCodes) {
    ResumoConvenio r = resumoDeExemplo();
    // Payroll mode renames the paid group and the chart legend to Creditados.
    r.modo = ModoConvenio::Folha;
    r.temRemovidos = false;
    r.removidos = {};
    r.dataUltimoLog.reset();
    r.maioresRejeicoes.clear();
    const ApresentacaoResumo a = apresentaResumo(r);
    EXPECT_EQ(a.grupos[2].rotulo, "Creditados");
    EXPECT_EQ(a.legendaPagos, "Creditados");
    EXPECT_TRUE(paraUtf8(a.meses[0].dica).find("\rCreditados: R$ 1.000,00\r") != std::string::npos);
    EXPECT_EQ(paraUtf8(a.ultimoRetorno), "Não há log de tratamento de retorno.");
    // Without a removed-entries file that line opens nothing, and its tip says the file is absent.
    EXPECT_EQ(a.grupos[5].destino, std::nullopt);
    EXPECT_EQ(paraUtf8(a.grupos[5].dica), "Não há arquivo de removidos (Veldra5.bin).");
    EXPECT_TRUE(a.rejeicoes.empty());
    EXPECT_EQ(paraUtf8(a.semRejeicoes), "Nenhum lançamento rejeitado nesses 90 dias.");
}

// When the entry file failed its note stands in the place of every figure of it; a removed-entries
// file that failed shows its note on its own line only.
TEST(ApresentacaoResumo, AFailureShowsItsNoteInsteadOfTheFigures) {
    ResumoConvenio r = resumoDeExemplo();
    r.falhaRemovidos = std::string("Erro ao ler o arquivo Veldra5.bin."_w);
    ApresentacaoResumo a = apresentaResumo(r);
    EXPECT_TRUE(a.nota.empty());
    // A removed-entries failure replaces only that line's count, with "-", and its tip, with the
    // failure text.
    EXPECT_EQ(a.grupos[5].lancamentos, "-");
    EXPECT_EQ(a.grupos[5].dica, r.falhaRemovidos);
    EXPECT_EQ(a.grupos[5].destino, std::nullopt);

    r.falhaLancamentos = std::string("Data inválida na linha 3 de Veldra3.bin: \"31/02/2026\""_w);
    // An entry-file failure empties groups, months and rejections and puts its text in nota, while
    // the last remittance line is still shown.
    a = apresentaResumo(r);
    EXPECT_EQ(a.nota, r.falhaLancamentos);
    EXPECT_TRUE(a.grupos.empty());
    EXPECT_TRUE(a.meses.empty());
    EXPECT_TRUE(a.rejeicoes.empty());
    EXPECT_FALSE(a.ultimaRemessa.empty());
}

TEST(ApresentacaoResumo, EachLineOpensItsReportOfTheChartsMonthsOrTheLast90Days) {
    struct Caso {
        DestinoResumo destino;
        TipoRelatorio tipo;
        const char* de;
        const char* ate;
    };
    const Caso casos[] = {
        {DestinoResumo::AGerar, TipoRelatorio::AGerarTodos, "", ""},
        {DestinoResumo::Aguardando, TipoRelatorio::Pendentes, "01/01/2026", "31/12/2026"},
        {DestinoResumo::Pagos, TipoRelatorio::Concluidos, "01/01/2026", "31/12/2026"},
        {DestinoResumo::Rejeitados, TipoRelatorio::Rejeitados, "01/01/2026", "31/12/2026"},
        {DestinoResumo::Total, TipoRelatorio::Todos, "01/01/2026", "31/12/2026"},
        {DestinoResumo::Removidos, TipoRelatorio::Removidos, "01/01/2026", "31/12/2026"},
        {DestinoResumo::Motivos, TipoRelatorio::Motivos, "09/09/2026", "07/12/2026"},
    };
    for (const Caso& c : casos) {
        // A gerar asks for every entry with no dates. The groups, Total and Removidos take the
        // whole year of the given day, and Motivos takes the 90 days ending on it.
        const PedidoRelatorio p = pedidoDoResumo(c.destino, kHoje);
        EXPECT_EQ(p.tipo, c.tipo);
        EXPECT_EQ(p.de, c.de);
        EXPECT_EQ(p.ate, c.ate);
    }
}

TEST(ApresentacaoResumo, NumbersWithThousandsDots) {
    EXPECT_EQ(numeroComPontos(0), "0");
    EXPECT_EQ(numeroComPontos(999), "999");
    EXPECT_EQ(numeroComPontos(1000), "1.000");
    EXPECT_EQ(numeroComPontos(1234567), "1.234.567");
}

// The value axis ends at a round amount at or above the largest bar: four steps of 1, 2 or 5
// times a power of ten reais.
TEST(ApresentacaoResumo, ScaleOfTheChart) {
    using Par = std::pair<Centavos, Centavos>;
    const auto escala = [](Centavos maior) {
        std::vector<BarraMes> meses(12);
        // April's rejected bar is the largest, twice June's paid one, so the scale must count
        // rejected values too.
        meses[3].rejeitado = maior;
        meses[5].pago = maior / 2;
        const EscalaGrafico e = escalaGrafico(meses);
        return std::pair(e.topo, e.passo);
    };
    // With no values the step is 100 cents and the top 400. For 123456, a step of 20000 tops at
    // 80000, too low, so 50000 is used, topping at 200000. 400000 fits a step of 100000 exactly;
    // 400001 needs 200000.
    EXPECT_EQ(escala(0), (Par{400, 100}));
    EXPECT_EQ(escala(123456), (Par{200000, 50000}));
    EXPECT_EQ(escala(400000), (Par{400000, 100000}));
    EXPECT_EQ(escala(400001), (Par{800000, 200000}));
    // Axis labels show whole reais with thousands dots: 1250000 cents is R$ 12.500.
    EXPECT_EQ(rotuloEixo(1250000), "R$ 12.500");
}

} // namespace
} // namespace veldra
