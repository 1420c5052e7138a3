// The agreement's summary: its groups, months and codes against the listings that show the same
// entries, its periods, the date of the return log, and what it says when a file fails.

#include "common/cp1252.h"
#include "data/andamento.h"
#include "data/parametros.h"
#include "falhas.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "reports/monta_relatorio.h"
#include "reports/resumo.h"
#include "tools/gerador.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;

const Agora kAgora{"07/12/2026", "14:05:33"};
constexpr Data kHoje{2026, 12, 7};

// What a report put in each of its tables: the rows' values and the items under them.
struct TabelaColetada {
    std::string nome;
    std::vector<std::vector<std::pair<std::string, std::int64_t>>> linhas;
    std::vector<std::int64_t> itens;
};

class Coletor final : public SaidaRelatorio {
public:
    std::vector<TabelaColetada> tabelas;

    void inicia(const InfoRelatorio&) override {}
    void tabela(const TabelaRelatorio& t) override { tabelas.push_back({std::string(t.nome), {}, {}}); }
    void linha(std::span<const Valor> valores) override {
        auto& l = tabelas.back().linhas.emplace_back();
        for (const Valor& v : valores) {
            l.emplace_back(std::string(v.texto), v.numero);
        }
    }
    void itens(std::span<const ItemRelatorio> itens) override {
        for (const auto& i : itens) {
            tabelas.back().itens.push_back(i.valor.numero);
        }
    }
};

// The count and the total a listing prints.
struct Contagem {
    std::uint64_t lancamentos = 0;
    Centavos valor = 0;
    bool operator==(const Contagem&) const = default;
};
void PrintTo(const Contagem& c, std::ostream* saida) {
    *saida << c.lancamentos << " lançamentos, " << c.valor << " centavos";
}
Contagem de(const GrupoResumo& g) {
    return {g.lancamentos, g.valor};
}

class Resumo : public ::testing::Test {
protected:
    void carrega() { ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho())); }

    Coletor executa(TipoRelatorio tipo, const std::string& de = {}, const std::string& ate = {}) {
        PedidoRelatorio p;
        p.tipo = tipo;
        p.de = de;
        p.ate = ate;
        Coletor coletor;
        const DesfechoRelatorio d = montaRelatorio(p, m_tabela, kAgora, coletor);
        EXPECT_TRUE(d.completo) << (d.mensagens.empty() ? "" : paraUtf8(d.mensagens[0]));
        return coletor;
    }
    // A listing of the period: its count and total.
    Contagem listagem(TipoRelatorio tipo, const std::string& de = "01/01/0001",
                      const std::string& ate = "31/12/9999") {
        const Coletor c = executa(tipo, de, ate);
        return {static_cast<std::uint64_t>(c.tabelas.at(0).itens.at(0)), c.tabelas.at(0).itens.at(1)};
    }

    testes::PastaTeste m_pasta{"resumo"};
    TabelaParametros m_tabela;
};

// A folder of the data generator: entries from September to December 2026 of every status,
// removed entries, a remittance and a log.
class ResumoGerado : public Resumo {
protected:
    void SetUp() override {
        gerador::Opcoes opcoes;
        opcoes.pasta = m_pasta.caminho();
        opcoes.lancamentos = 20000;
        opcoes.semente = 7;
        ASSERT_TRUE(gerador::geraPasta(opcoes));
        carrega();
        m_resumo = calculaResumo(m_tabela, kHoje);
        ASSERT_TRUE(m_resumo.completo()) << paraUtf8(m_resumo.falhaLancamentos);
    }

    ResumoConvenio m_resumo;
};

// Over every date the groups hold the entries of the listings: Pagos those of "Lançamentos
// Concluídos", Rejeitados those of "Lançamentos Rejeitados", A gerar and Aguardando retorno
// those of "Lançamentos Pendentes", all four those of "Todos lançamentos", and Removidos those
// of "Todos os lançamentos ( Removidos )"; the counts and the sums are equal.
TEST_F(ResumoGerado, GroupsHoldWhatTheListingsHoldOverEveryDate) {
    const ResumoConvenio& r = m_resumo;
    EXPECT_EQ(de(r.grupo(Grupo::Pagos)), listagem(TipoRelatorio::Concluidos));
    EXPECT_EQ(de(r.grupo(Grupo::Rejeitados)), listagem(TipoRelatorio::Rejeitados));
    const GrupoResumo& aGerar = r.grupo(Grupo::AGerar);
    const GrupoResumo& aguardando = r.grupo(Grupo::AguardandoRetorno);
    EXPECT_EQ((Contagem{aGerar.lancamentos + aguardando.lancamentos, aGerar.valor + aguardando.valor}),
              listagem(TipoRelatorio::Pendentes));
    EXPECT_EQ(de(r.total), listagem(TipoRelatorio::Todos));
    EXPECT_EQ(r.total.lancamentos, 20000u);
    ASSERT_TRUE(r.temRemovidos);
    EXPECT_EQ(de(r.removidos), listagem(TipoRelatorio::Removidos));
    // Every group has entries in this folder: none of the equalities holds by being empty.
    for (const auto& g : r.grupos) {
        EXPECT_GT(g.lancamentos, 1000u);
    }
}

// "Arquivo a ser Gerado - Todos" lists every entry without a remittance mark, whatever its code,
// and its total leaves out those whose codigoSoma is not "0". Every entry of the generator
// without a mark has code two blanks: there A gerar is that report's entries, and its amount is
// the report's total plus the amounts left out of it.
TEST_F(ResumoGerado, AGerarIsTheFileToBeGeneratedOfTheEntriesWithoutAnswer) {
    const Coletor c = executa(TipoRelatorio::AGerarTodos);
    const TabelaColetada& t = c.tabelas.at(0);
    Centavos foraDoTotal = 0;
    for (const auto& linha : t.linhas) {
        if (linha.at(5).first != "Sim") {
            foraDoTotal += linha.at(3).second;
        }
    }
    const GrupoResumo& aGerar = m_resumo.grupo(Grupo::AGerar);
    EXPECT_EQ(aGerar.lancamentos, t.linhas.size());
    EXPECT_EQ(aGerar.valor, t.itens.at(1) + foraDoTotal);
    EXPECT_NE(foraDoTotal, 0);
}

// Each month of the chart holds the concluded and the rejected listings of that month.
TEST_F(ResumoGerado, EachMonthHoldsTheListingsOfItsDays) {
    const char* ultimoDia[] = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    ASSERT_EQ(m_resumo.meses.front().mes, 1);
    ASSERT_EQ(m_resumo.meses.back().mes, 12);
    for (const MesResumo& m : m_resumo.meses) {
        SCOPED_TRACE(m.mes);
        const std::string mesAno =
            (m.mes < 10 ? "/0" : "/") + std::to_string(m.mes) + "/" + std::to_string(m.ano);
        const std::string de = "01" + mesAno;
        const std::string ate = ultimoDia[m.mes - 1] + mesAno;
        EXPECT_EQ(m.pago, listagem(TipoRelatorio::Concluidos, de, ate).valor);
        EXPECT_EQ(m.rejeitado, listagem(TipoRelatorio::Rejeitados, de, ate).valor);
    }
    // The generator's four months, from September: both amounts in each of them.
    for (std::size_t i = 8; i < 12; ++i) {
        EXPECT_GT(m_resumo.meses[i].pago, 0);
        EXPECT_GT(m_resumo.meses[i].rejeitado, 0);
    }
}

// The five codes are the first rows of "Rejeições por Motivo" of the last 90 days, whose
// totals are those of the rejected listing of the same days.
TEST_F(ResumoGerado, TheFiveCodesLeadTheRejectionsByReasonOfTheLast90Days) {
    const PeriodoDatas periodo = m_resumo.periodoRejeicoes;
    EXPECT_EQ(periodo.de, (Data{2026, 9, 9}));
    EXPECT_EQ(periodo.ate, kHoje);
    const std::string de = formataData(periodo.de);
    const std::string ate = formataData(periodo.ate);
    const Coletor c = executa(TipoRelatorio::Motivos, de, ate);
    const TabelaColetada& codigos = c.tabelas.at(0);
    ASSERT_GT(codigos.linhas.size(), 5u);
    ASSERT_EQ(m_resumo.maioresRejeicoes.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& esperado = codigos.linhas[i];
        const RejeicoesDoCodigo& r = m_resumo.maioresRejeicoes[i];
        EXPECT_EQ(r.codigo, esperado.at(0).first);
        EXPECT_EQ(r.motivo, esperado.at(1).first);
        EXPECT_EQ(static_cast<std::int64_t>(r.lancamentos), esperado.at(2).second);
        EXPECT_EQ(r.valor, esperado.at(3).second);
    }
    const Contagem rejeitados = listagem(TipoRelatorio::Rejeitados, de, ate);
    EXPECT_EQ(static_cast<std::uint64_t>(codigos.itens.at(0)), rejeitados.lancamentos);
    EXPECT_EQ(codigos.itens.at(1), rejeitados.valor);
}

// The summary as a report: the groups, then "Removidos" in a table of the same columns, which
// the CSV writes as one table.
TEST_F(ResumoGerado, TheReportsRowsAreTheSummarysFigures) {
    const Coletor c = executa(TipoRelatorio::Resumo);
    ASSERT_EQ(c.tabelas.size(), 4u);
    const auto& grupos = c.tabelas[0].linhas;
    ASSERT_EQ(grupos.size(), 4u);
    const std::string nomes[] = {"A gerar", "Aguardando retorno", "Pagos", "Rejeitados"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grupos[i].at(0).first, nomes[i]);
        EXPECT_EQ(grupos[i].at(1).second, static_cast<std::int64_t>(m_resumo.grupos[i].lancamentos));
        EXPECT_EQ(grupos[i].at(2).second, m_resumo.grupos[i].valor);
    }
    EXPECT_EQ(c.tabelas[1].linhas.at(0).at(0).first, "Removidos");
    EXPECT_EQ(c.tabelas[1].linhas.at(0).at(2).second, m_resumo.removidos.valor);
    EXPECT_EQ(c.tabelas[2].linhas.size(), 12u);
    EXPECT_EQ(c.tabelas[3].linhas.size(), 5u);
}

struct CasoPeriodo {
    Data hoje;
    Data de12, ate12; // the twelve months
    Data de90;        // the 90 days
};

class PeriodosDoResumo : public ::testing::TestWithParam<CasoPeriodo> {};

TEST_P(PeriodosDoResumo, TwelveMonthsAndNinetyDaysEndToday) {
    const CasoPeriodo& c = GetParam();
    const PeriodoDatas meses = ultimos12Meses(c.hoje);
    EXPECT_EQ(meses.de, c.de12);
    EXPECT_EQ(meses.ate, c.ate12);
    const PeriodoDatas dias = ultimos90Dias(c.hoje);
    EXPECT_EQ(dias.de, c.de90);
    EXPECT_EQ(dias.ate, c.hoje);
}

INSTANTIATE_TEST_SUITE_P(
    Datas, PeriodosDoResumo,
    ::testing::Values(CasoPeriodo{{2026, 12, 7}, {2026, 1, 1}, {2026, 12, 31}, {2026, 9, 9}},
                      CasoPeriodo{{2026, 1, 15}, {2025, 2, 1}, {2026, 1, 31}, {2025, 10, 18}},
                      CasoPeriodo{{2028, 2, 29}, {2027, 3, 1}, {2028, 2, 29}, {2027, 12, 2}},
                      CasoPeriodo{{2028, 3, 1}, {2027, 4, 1}, {2028, 3, 31}, {2027, 12, 3}},
                      // The first days the calendar holds.
                      CasoPeriodo{{1, 2, 10}, {1, 1, 1}, {1, 2, 28}, {1, 1, 1}}));

// An entry line: name, date, account, amount, then codigoSoma, the return code and the
// remittance mark at their columns.
std::string linha(std::string_view nome, std::string_view data, std::string_view valor,
                  std::string_view codigo = "  ", std::string_view nsa = "      ", char soma = '0') {
    std::string s(nome);
    s.resize(40, ' ');
    s.append(data).append("0104001000123456").append(valor).append(25, ' ');
    s.push_back(soma);
    s.push_back(' ');
    s.append(codigo).append(11, ' ').append(nsa);
    return s + "\r\n";
}

class ResumoEscrito : public Resumo {
protected:
    void SetUp() override {
        m_pasta.escreve("Veldra1.bin",
                        testes::parametrosCompletos(m_pasta.caminho(), {{7, "000124"}, {8, "04/12/2026"}}));
        fs::create_directory(m_pasta / "seguranc");
        carrega();
    }
};

// The groups never overlap: an entry without remittance mark but with an answer is paid or
// rejected, not one to generate; a line too short to hold its code is rejected. Every amount
// counts, codigoSoma 1 included; the future and the old count in the groups but not in the
// chart.
TEST_F(ResumoEscrito, EachEntryIsInOneGroupByItsCodeAndMark) {
    m_pasta.escreve(
        "Veldra3.bin",
        linha("A", "05/12/2026", "0000001000") + linha("B", "06/12/2026", "0000002000", "  ", "      ", '1') +
            linha("C", "01/12/2026", "0000004000", "  ", "000124") +
            linha("D", "10/11/2026", "0000008000", "00") + linha("E", "10/11/2026", "0000016000", "05") +
            linha("F", "10/01/2027", "0000032000", "00", "000125") +
            linha("G", "10/12/2025", "0000064000", "BD", "000110") +
            "H                                       11/11/2026010400100012345600001280\r\n");
    const ResumoConvenio r = calculaResumo(m_tabela, kHoje);
    ASSERT_TRUE(r.completo()) << paraUtf8(r.falhaLancamentos);
    EXPECT_EQ(de(r.grupo(Grupo::AGerar)), (Contagem{2, 3000}));
    EXPECT_EQ(de(r.grupo(Grupo::AguardandoRetorno)), (Contagem{1, 4000}));
    EXPECT_EQ(de(r.grupo(Grupo::Pagos)), (Contagem{2, 40000}));
    EXPECT_EQ(de(r.grupo(Grupo::Rejeitados)), (Contagem{3, 81280}));
    EXPECT_EQ(de(r.total), (Contagem{8, 128280}));
    EXPECT_EQ(r.meses[10].pago, 8000);
    EXPECT_EQ(r.meses[10].rejeitado, 17280);
    EXPECT_EQ(r.meses[11].pago, 0);
    EXPECT_FALSE(r.temRemovidos);
    EXPECT_EQ(r.ultimoNsa, "000124");
    EXPECT_EQ(r.dataUltimoNsa, "04/12/2026");
    EXPECT_FALSE(r.dataUltimoLog);
    // "Arquivo a ser Gerado - Todos" also lists the answered entries without a mark (D, E) and
    // the short line: five entries where A gerar holds two.
    EXPECT_EQ(executa(TipoRelatorio::AGerarTodos).tabelas.at(0).linhas.size(), 5u);
}

// The date of the last return log is the day log.txt was last written, in local time.
TEST_F(ResumoEscrito, TheLastReturnLogIsTheDayItsFileWasWritten) {
    m_pasta.escreve("Veldra3.bin", "");
    m_pasta.escreve("seguranc/log.txt", "TRATAMENTO DO ARQUIVO DE RETORNO\r\nProcessado em 01/01/2020\r\n");
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 10;
    local.tm_mday = 6;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const auto instante = std::chrono::system_clock::from_time_t(std::mktime(&local));
    fs::last_write_time(m_pasta / "seguranc/log.txt",
                        std::chrono::time_point_cast<fs::file_time_type::duration>(
                            std::chrono::file_clock::from_sys(instante)));
    EXPECT_EQ(calculaResumo(m_tabela, kHoje).dataUltimoLog, (Data{2026, 11, 6}));
}

// A file that fails leaves its note and none of its figures; the parameters' figures stay.
TEST_F(ResumoEscrito, AFileThatFailsLeavesItsNoteAndNoFiguresOfIt) {
    m_pasta.escreve("Veldra3.bin", linha("A", "05/12/2026", "0000001000", "00") +
                                       linha("B", "31/02/2026", "0000002000", "05") +
                                       linha("C", "05/12/2026", "0000004000", "05"));
    ResumoConvenio r = calculaResumo(m_tabela, kHoje);
    EXPECT_EQ(paraUtf8(r.falhaLancamentos), "Data inválida na linha 2 de Veldra3.bin: \"31/02/2026\"");
    EXPECT_EQ(de(r.total), Contagem{});
    EXPECT_EQ(de(r.grupo(Grupo::Pagos)), Contagem{});
    EXPECT_EQ(r.meses[11].pago, 0);
    EXPECT_TRUE(r.maioresRejeicoes.empty());
    EXPECT_EQ(r.ultimoNsa, "000124");

    fs::remove(m_pasta / "Veldra3.bin");
    r = calculaResumo(m_tabela, kHoje);
    EXPECT_NE(r.falhaLancamentos.find("Veldra3.bin"), std::string::npos);
    EXPECT_FALSE(r.completo());

    // Veldra5.bin that cannot be read: the entries are whole, the removed ones are not.
    m_pasta.escreve("Veldra3.bin", linha("A", "05/12/2026", "0000001000", "00"));
    m_pasta.escreve("Veldra5.bin", linha("B", "05/12/2026", "0000002000"));
    testes::permissoes(m_pasta / "Veldra5.bin", 0000);
    const testes::PermissoesValem permissoesValem(m_pasta.caminho());
    r = calculaResumo(m_tabela, kHoje);
    EXPECT_TRUE(r.falhaLancamentos.empty());
    EXPECT_TRUE(r.temRemovidos);
    EXPECT_NE(r.falhaRemovidos.find("Veldra5.bin"), std::string::npos);
    EXPECT_EQ(de(r.removidos), Contagem{});
    EXPECT_EQ(de(r.grupo(Grupo::Pagos)), (Contagem{1, 1000}));
}

// The reading stops when the user cancels, with the note of a cancelled reading.
TEST_F(ResumoGerado, ACancelledReadingLeavesItsNote) {
    Andamento andamento;
    andamento.cancela();
    const ResumoConvenio r = calculaResumo(m_tabela, kHoje, &andamento);
    EXPECT_EQ(paraUtf8(r.falhaLancamentos), "Operação cancelada.");
    EXPECT_EQ(de(r.total), Contagem{});
}

} // namespace
} // namespace veldra
