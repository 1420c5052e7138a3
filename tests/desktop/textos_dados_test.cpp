// What the table window and the PDF write about a report: its description and the summary
// line of a table over the rows a search shows.

#include "common/cp1252.h"
#include "desktop/textos_dados.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// The lines are "Convênio: code - name", then one "key: value" line per input, then the generation
// date and time. They are turned into UTF-8 only to compare.
TEST(TextosDados, DescriptionOfTheAgreementInputsAndTime) {
    InfoRelatorio info;
    info.titulo = "VELDRA 9  - LANÇAMENTOS CONCLUÍDOS"_w;
    info.codigoConvenio = "123456";
    info.nomeConvenio = "DOCES KORVEN";
    info.entradas = {{std::string("Período"_w), "01/10/2026 a 31/10/2026"}};
    info.agora = {"07/12/2026", "14:05:33"};
    std::vector<std::string> linhas;
    for (const auto& l : descricaoRelatorio(info)) {
        linhas.push_back(paraUtf8(l));
    }
    EXPECT_EQ(linhas,
              (std::vector<std::string>{"Convênio: 123456 - DOCES KORVEN", "Período: 01/10/2026 a 31/10/2026",
                                        "Gerado em 07/12/2026 14:05:33"}));
}

// A dot goes before each group of three digits counted from the right, and numbers under 1000 get
// none.
TEST(TextosDados, CountsWithThousandsDots) {
    const std::pair<std::uint64_t, const char*> casos[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1.000"}, {123456, "123.456"}, {1000000, "1.000.000"},
    };
    for (const auto& [n, texto] : casos) {
        EXPECT_EQ(formataContagem(n), texto);
    }
}

// Each money column is summed over the rows the search shows and written with "R$"; the count
// column is not summed. With every row shown the line says "3 linhas", otherwise "k de 3 linhas".
TEST(TextosDados, SummaryOfTheRowsShownAndTheirMoney) {
    constexpr ColunaRelatorio colunas[] = {
        {"Nome", TipoCampo::Texto},
        {"Valor", TipoCampo::Dinheiro},
        {"Tarifa", TipoCampo::Dinheiro},
        {"Dias", TipoCampo::Contagem},
    };
    TabelaDados t({"Lançamentos"_w, colunas, nullptr});
    const std::string nomes[] = {deUtf8("ÂNGELA"), "BRUNO", "CARLA"};
    const Centavos valores[] = {123456789, 5000, -700};
    for (int i = 0; i < 3; ++i) {
        const Valor v[] = {Valor::deTexto(nomes[i]), Valor::deDinheiro(valores[i]), Valor::deDinheiro(10),
                           Valor::deContagem(3)};
        t.acrescenta(v);
    }
    t.conclui();
    // The sum is 123456789 + 5000 - 700 = 123461089 centavos, shown as 1.234.610,89; the fee is 3
    // × 10 = 30, shown as 0,30.
    EXPECT_EQ(paraUtf8(resumoTabela(t)), "3 linhas · Valor: R$ 1.234.610,89 · Tarifa: R$ 0,30");
    t.filtra("ang");
    EXPECT_EQ(paraUtf8(resumoTabela(t)), "1 de 3 linhas · Valor: R$ 1.234.567,89 · Tarifa: R$ 0,10");
    t.filtra("carla");
    // A negative sum takes a trailing minus, as in 7,00-.
    EXPECT_EQ(paraUtf8(resumoTabela(t)), "1 de 3 linhas · Valor: R$ 7,00- · Tarifa: R$ 0,10");
    t.filtra("xyz");
    EXPECT_EQ(paraUtf8(resumoTabela(t)), "0 de 3 linhas · Valor: R$ 0,00 · Tarifa: R$ 0,00");

    // A single row gives the singular "1 linha", and with no money column nothing follows it.
    constexpr ColunaRelatorio soNome[] = {{"Nome", TipoCampo::Texto}};
    TabelaDados uma({"Clientes", soNome, nullptr});
    const Valor v[] = {Valor::deTexto("ANA")};
    uma.acrescenta(v);
    uma.conclui();
    EXPECT_EQ(resumoTabela(uma), "1 linha");
}

} // namespace
} // namespace veldra
