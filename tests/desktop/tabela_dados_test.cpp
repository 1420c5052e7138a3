// The rows held for the table window: sorting by each kind of column, the search without regard
// to accents or case, the sums over what is shown, the copy a spreadsheet takes as columns.

#include "common/cp1252.h"
#include "data/parametros.h"
#include "desktop/tabela_dados.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "reports/monta_relatorio.h"

#include <gtest/gtest.h>
#include <vector>

namespace veldra {
namespace {

constexpr ColunaRelatorio kColunas[] = {
    {"Nome", TipoCampo::Texto},
    {"Conta", TipoCampo::Codigo},
    {"Valor", TipoCampo::Dinheiro},
    {"Data", TipoCampo::Data},
};

struct Linha {
    std::string_view nome; // UTF-8
    std::string_view conta;
    Centavos valor;
    std::string_view data;
    int chave;
};

// Names padded to 40, as the entry file holds them.
const Linha kLinhas[] = {
    {"ANTÔNIO GONÇALVES                       ", "0104.001.00010001-1", 123456, "02/10/2026", 20261002},
    {"ÂNGELA BRAGANÇA                         ", "0230.001.00010002-2", 5000, "15/09/2026", 20260915},
    {"angela bragança                         ", "0230.013.00010009-9", -700, "5/1/2026", 0},
    {"JOÃO DA CONCEIÇÃO                       ", "1890.001.00010003-3", 99, "01/10/2026", 20261001},
    {"ANTÔNIO GONÇALVES                       ", "3100.001.00010004-4", 1000000, "30/09/2026", 20260930},
};

TabelaDados tabela() {
    TabelaDados t({"Lançamentos"_w, kColunas, nullptr});
    for (const Linha& l : kLinhas) {
        const std::string nome = deUtf8(l.nome);
        const Valor v[] = {Valor::deTexto(nome), Valor::deTexto(l.conta), Valor::deDinheiro("", l.valor),
                           Valor::deData(l.data, l.chave)};
        t.acrescenta(v);
    }
    t.conclui();
    return t;
}

// The shown rows' values of a column, in UTF-8.
std::vector<std::string> coluna(const TabelaDados& t, std::size_t c) {
    std::vector<std::string> valores;
    for (std::size_t i = 0; i < t.visiveis(); ++i) {
        valores.push_back(paraUtf8(t.texto(i, c)));
    }
    return valores;
}

using V = std::vector<std::string>;

TEST(TabelaDados, CellsAreShownAsAReaderExpects) {
    const TabelaDados t = tabela();
    ASSERT_EQ(t.total(), 5u);
    EXPECT_EQ(coluna(t, 0), (V{"ANTÔNIO GONÇALVES", "ÂNGELA BRAGANÇA", "angela bragança", "JOÃO DA CONCEIÇÃO",
                               "ANTÔNIO GONÇALVES"}));
    EXPECT_EQ(coluna(t, 2), (V{"1.234,56", "50,00", "7,00-", "0,99", "10.000,00"}));
    EXPECT_EQ(coluna(t, 3), (V{"02/10/2026", "15/09/2026", "5/1/2026", "01/10/2026", "30/09/2026"}));
}

TEST(TabelaDados, SortsEachKindOfColumnByItsMeaning) {
    TabelaDados t = tabela();
    // Names in Portuguese alphabetical order: the letters decide first, without regard to
    // accents or case (ÂNGELA before ANTÔNIO), then the accents (angela before ÂNGELA); the two
    // ANTÔNIOs keep their order.
    t.ordena(0, false);
    EXPECT_EQ(coluna(t, 0), (V{"angela bragança", "ÂNGELA BRAGANÇA", "ANTÔNIO GONÇALVES", "ANTÔNIO GONÇALVES",
                               "JOÃO DA CONCEIÇÃO"}));
    // Money as numbers, not as text: 0,99 < 50,00 < 1.234,56 < 10.000,00.
    t.ordena(2, false);
    EXPECT_EQ(coluna(t, 2), (V{"7,00-", "0,99", "50,00", "1.234,56", "10.000,00"}));
    t.ordena(2, true);
    EXPECT_EQ(coluna(t, 2), (V{"10.000,00", "1.234,56", "50,00", "0,99", "7,00-"}));
    // Dates as dates (15/09 before 30/09 before 01/10), a text that is no date first.
    t.ordena(3, false);
    EXPECT_EQ(coluna(t, 3), (V{"5/1/2026", "15/09/2026", "30/09/2026", "01/10/2026", "02/10/2026"}));
    // Sorting by name again keeps the date order among equal names: a stable sort.
    t.ordena(0, true);
    EXPECT_EQ(coluna(t, 0), (V{"JOÃO DA CONCEIÇÃO", "ANTÔNIO GONÇALVES", "ANTÔNIO GONÇALVES",
                               "ÂNGELA BRAGANÇA", "angela bragança"}));
    EXPECT_EQ(coluna(t, 3)[1], "30/09/2026");
    EXPECT_EQ(coluna(t, 3)[2], "02/10/2026");
}

TEST(TabelaDados, SearchIgnoresAccentsAndCaseInEveryColumn) {
    TabelaDados t = tabela();
    const struct {
        std::string_view busca;
        V nomes;
    } casos[] = {
        {"ang", {"ÂNGELA BRAGANÇA", "angela bragança"}},
        {"  GONCALVES ", {"ANTÔNIO GONÇALVES", "ANTÔNIO GONÇALVES"}},
        {"0230.001", {"ÂNGELA BRAGANÇA"}},
        {"1.234", {"ANTÔNIO GONÇALVES"}},
        {"7,00-", {"angela bragança"}},
        {"/10/", {"ANTÔNIO GONÇALVES", "JOÃO DA CONCEIÇÃO"}},
        {"xyz", {}},
        {"",
         {"ANTÔNIO GONÇALVES", "ÂNGELA BRAGANÇA", "angela bragança", "JOÃO DA CONCEIÇÃO",
          "ANTÔNIO GONÇALVES"}},
    };
    for (const auto& c : casos) {
        t.filtra(deUtf8(c.busca));
        EXPECT_EQ(coluna(t, 0), c.nomes) << c.busca;
    }
}

TEST(TabelaDados, TypingOnNarrowsAndDeletingWidensAgain) {
    TabelaDados t = tabela();
    t.filtra("a");
    const std::size_t comA = t.visiveis();
    t.filtra("an");
    t.filtra("ang");
    EXPECT_EQ(t.visiveis(), 2u);
    t.filtra("an");
    t.filtra("a");
    EXPECT_EQ(t.visiveis(), comA);
    // The sort applies to what the search shows, and the search survives a sort.
    t.filtra("bragan");
    t.ordena(2, false);
    EXPECT_EQ(coluna(t, 2), (V{"7,00-", "50,00"}));
}

TEST(TabelaDados, SumsAreOverTheRowsShown) {
    TabelaDados t = tabela();
    EXPECT_EQ(t.soma(2), 123456 + 5000 - 700 + 99 + 1000000);
    EXPECT_EQ(t.soma(0), 0); // not a money column
    t.filtra("antonio");
    EXPECT_EQ(t.soma(2), 123456 + 1000000);
}

TEST(TabelaDados, CopyIsTabSeparatedWithTheHeader) {
    TabelaDados t = tabela();
    t.ordena(2, true);
    const std::size_t linhas[] = {0, 4};
    EXPECT_EQ(paraUtf8(t.copia(linhas)), "Nome\tConta\tValor\tData\n"
                                         "ANTÔNIO GONÇALVES\t3100.001.00010004-4\t10000,00\t30/09/2026\n"
                                         "angela bragança\t0230.013.00010009-9\t-7,00\t5/1/2026\n");
}

// A report of several tables, some of them empty, gives the window a tab per table with what
// stands above and under it: the return-file report of a remittance chosen by mistake.
TEST(DadosRelatorio, EveryTableOfAReportEvenAnEmptyOne) {
    testes::PastaTeste pasta("dados-retorno");
    pasta.escreve("Veldra1.bin", testes::parametrosCompletos(pasta.caminho()));
    TabelaParametros parametros;
    ASSERT_TRUE(carregaParametros(parametros, pasta.caminho()));
    const auto registro = [](std::string s) {
        s.resize(150, ' ');
        return s + "\r\n";
    };
    pasta.escreve("REM.rem",
                  registro("A1123456110001        EMPRESA             104CAIXA               "
                           "2026120900012404DEB AUTOMAT") +
                      registro("ECLI-0001                 0104001000123456  20261210000000000001500") +
                      registro("Z000003"
                               "00000000000001500"));
    PedidoRelatorio pedido;
    pedido.tipo = TipoRelatorio::ArquivoRetorno;
    pedido.arquivo = pasta / "REM.rem";
    DadosRelatorio dados;
    ASSERT_TRUE(montaRelatorio(pedido, parametros, {"07/12/2026", "14:05:33"}, dados).completo);
    dados.conclui();
    ASSERT_EQ(dados.quantas(), 4u);
    EXPECT_EQ(dados.tabela(0).total(), 0u);
    EXPECT_EQ(dados.tabela(0).colunas().size(), 6u);
    const auto& itens = dados.tabela(0).itens();
    ASSERT_GE(itens.size(), 2u);
    EXPECT_EQ(itens[0], (std::pair<std::string, std::string>{"Arquivo", "Remessa"}));
    EXPECT_EQ(paraUtf8(itens[9].second),
              "este arquivo é uma remessa, não um retorno: não traz as respostas do banco.");
    EXPECT_EQ(itens.back(), (std::pair<std::string, std::string>{"Valor total", "0,00"}));
    EXPECT_EQ(dados.tabela(1).total(), 0u);
    EXPECT_EQ(dados.tabela(2).total(), 3u); // A, E, Z
    EXPECT_EQ(coluna(dados.tabela(2), 0), (V{"A", "E", "Z"}));
    ASSERT_EQ(dados.tabela(3).total(), 1u);
    EXPECT_EQ(dados.tabela(3).texto(0, 4), "Confere");
    EXPECT_EQ(dados.tabela(3).texto(0, 3), "15,00");
}

} // namespace
} // namespace veldra
