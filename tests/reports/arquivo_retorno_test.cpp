// The return-file report as rows, as every output but the text gets them (the CSV, the
// spreadsheet, the table window): its tables, their typed values, and the totals that must
// agree from one table to the next.

#include "common/cp1252.h"
#include "data/parametros.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "reports/monta_relatorio.h"

#include <gtest/gtest.h>
#include <numeric>

namespace veldra {
namespace {

// A fixed date and time, so the report does not depend on the clock.
const Agora kAgora{"07/12/2026", "14:05:33"};

// What a report hands its outputs, copied.
struct ValorGuardado {
    // Both forms are kept, because outputs take the text or the number depending on the column
    // type.
    std::string texto;
    std::int64_t numero;
};
struct ItemGuardado {
    std::string rotulo;
    TipoCampo tipo;
    ValorGuardado valor;
};
struct TabelaGuardada {
    std::string nome;
    std::vector<std::string> colunas;
    std::vector<TipoCampo> tipos;
    std::vector<ItemGuardado> cabecalho;
    std::vector<std::vector<ValorGuardado>> linhas;
    std::vector<ItemGuardado> itens;

    // A missing label fails the test and gives an empty item, so the caller's checks can still
    // run.
    const ItemGuardado& item(std::string_view rotulo) const {
        for (const auto& i : itens) {
            if (i.rotulo == rotulo) {
                return i;
            }
        }
        ADD_FAILURE() << "no item " << rotulo;
        // Static, so the returned reference stays valid after the call.
        static const ItemGuardado nenhum{};
        return nenhum;
    }
};

// Builds owned copies of each label and value.
std::vector<ItemGuardado> copia(std::span<const ItemRelatorio> itens) {
    std::vector<ItemGuardado> c;
    for (const auto& i : itens) {
        c.push_back({std::string(i.rotulo), i.tipo, {std::string(i.valor.texto), i.valor.numero}});
    }
    return c;
}

// Records what montaRelatorio hands an output; linha and itens always go to the most recent table,
// so they rely on tabela having come before them.
class Gravador final : public SaidaRelatorio {
public:
    void inicia(const InfoRelatorio& info) override { titulo = info.titulo; }
    void tabela(const TabelaRelatorio& t) override {
        TabelaGuardada g{std::string(t.nome), {}, {}, copia(t.cabecalho), {}, {}};
        for (const auto& c : t.colunas) {
            g.colunas.emplace_back(c.nome);
            g.tipos.push_back(c.tipo);
        }
        tabelas.push_back(std::move(g));
    }
    void linha(std::span<const Valor> valores) override {
        // Each row must have one value per column that tabela declared.
        ASSERT_EQ(valores.size(), tabelas.back().colunas.size());
        auto& l = tabelas.back().linhas.emplace_back();
        for (const auto& v : valores) {
            l.push_back({std::string(v.texto), v.numero});
        }
    }
    void itens(std::span<const ItemRelatorio> itens) override {
        auto c = copia(itens);
        tabelas.back().itens.insert(tabelas.back().itens.end(), c.begin(), c.end());
    }

    std::string titulo;
    std::vector<TabelaGuardada> tabelas;
};

// Pads a record to 150 characters and ends it with CR LF.
std::string registro(std::string s) {
    s.resize(150, ' ');
    return s + "\r\n";
}

// The fixed prefix carries the account and the date that the first test expects back formatted;
// the amount, code and name follow it.
std::string resposta(std::string_view codigo, std::string_view valor15, std::string_view nome) {
    return registro("FCLI-0001                 0104001000123456  20261210" + std::string(valor15) +
                    std::string(codigo) + std::string(nome));
}

class ArquivoRetorno : public ::testing::Test {
protected:
    // Parameters are written and loaded for each test; a load that fails stops the test.
    void SetUp() override {
        m_pasta.escreve("Veldra1.bin", testes::parametrosCompletos(m_pasta.caminho()));
        ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho()));
    }

    // Every content given here must be read completely and produce no messages.
    Gravador monta(std::string_view conteudo) {
        m_pasta.escreve("RET.ret", conteudo);
        PedidoRelatorio p;
        p.tipo = TipoRelatorio::ArquivoRetorno;
        p.arquivo = m_pasta / "RET.ret";
        Gravador g;
        const DesfechoRelatorio d = montaRelatorio(p, m_tabela, kAgora, g);
        EXPECT_TRUE(d.completo);
        EXPECT_TRUE(d.mensagens.empty());
        return g;
    }

    testes::PastaTeste m_pasta{"arquivo-retorno"};
    TabelaParametros m_tabela;
};

TEST_F(ArquivoRetorno, FourTablesWithTypedValues) {
    // Header, three answers of 1500, 250 and 10, and a trailer stating 5 records and 1760; both
    // figures agree, since 1500 + 250 + 10 = 1760 and the header, the three answers and the
    // trailer make five.
    const Gravador g =
        monta(registro("A2123456110001        CONFECCOES ALVORADA 104CAIXA               2026120900012404"
                       "DEB AUTOMAT") +
              resposta("05", "000000000001500", "MARIA") + resposta("00", "000000000000250", "JOSE") +
              resposta("F4", "000000000000010", "ANA") +
              registro("Z000005"
                       "00000000000001760"));
    EXPECT_EQ(g.titulo, "VELDRA 9  - Relatório de arquivo de retorno"_w);
    ASSERT_EQ(g.tabelas.size(), 4u);
    const auto& respostas = g.tabelas[0];
    EXPECT_EQ(respostas.nome, "Respostas do banco");
    EXPECT_EQ(respostas.colunas, (std::vector<std::string>{"Nome", "Conta", "Data", "Valor",
                                                           std::string("Código"_w), "Motivo"}));
    EXPECT_EQ(respostas.tipos,
              (std::vector<TipoCampo>{TipoCampo::Texto, TipoCampo::Codigo, TipoCampo::Data,
                                      TipoCampo::Dinheiro, TipoCampo::Codigo, TipoCampo::Texto}));
    ASSERT_EQ(respostas.linhas.size(), 3u);
    const auto& l = respostas.linhas[0];
    EXPECT_EQ(l[1].texto, "0104 001 00012345-6");
    EXPECT_EQ(l[2].texto, "10/12/2026");
    EXPECT_EQ(l[2].numero, 20261210);
    EXPECT_EQ(l[3].texto, "000000000001500"); // as written, for the text body
    EXPECT_EQ(l[3].numero, 1500);
    EXPECT_EQ(l[4].texto, "05");
    EXPECT_EQ(l[5].texto, "Insuficiência de Fundos"_w);
    EXPECT_EQ(respostas.linhas[2][5].texto, "Fora do prazo - data de validade do optante expirada");
    EXPECT_EQ(respostas.cabecalho[0].rotulo, "Arquivo");
    EXPECT_EQ(respostas.cabecalho[0].valor.texto, "Retorno");
    EXPECT_EQ(respostas.cabecalho[6].rotulo, "Gerado em");
    // The header's date is kept as a yyyymmdd number, as are dates in the rows.
    EXPECT_EQ(respostas.cabecalho[6].valor.numero, 20261209);
    EXPECT_EQ(respostas.cabecalho.size(), 9u); // no note

    EXPECT_EQ(g.tabelas[1].nome, "Resumo por código"_w);
    EXPECT_EQ(g.tabelas[1].colunas,
              (std::vector<std::string>{std::string("Código"_w), std::string("Situação"_w), "Registros",
                                        "Valor", "Motivo"}));
    EXPECT_EQ(g.tabelas[1].linhas[0][0].texto, "00");
    EXPECT_EQ(g.tabelas[1].linhas[0][1].texto, "Concluído"_w);
    EXPECT_EQ(g.tabelas[1].linhas[1][1].texto, "Rejeitado");
    EXPECT_EQ(g.tabelas[2].nome, "Outros registros");
    EXPECT_EQ(g.tabelas[3].nome, "Conferência do trailer"_w);
    ASSERT_EQ(g.tabelas[3].linhas.size(), 1u);
    // The trailer row holds the counted records, the summed amount and the verdict that they
    // agree.
    EXPECT_EQ(g.tabelas[3].linhas[0][0].numero, 5);
    EXPECT_EQ(g.tabelas[3].linhas[0][2].numero, 1760);
    EXPECT_EQ(g.tabelas[3].linhas[0][4].texto, "Confere");
}

// Whatever the file, the tables agree: the codes count every answer and add up its amounts,
// the answers and the other records make up the file's records, and the trailer row compares
// the trailer with those same figures.
TEST_F(ArquivoRetorno, TheTablesAgreeWithOneAnother) {
    // Irregular files: a blank line, a J record and a junk line among valid ones; a stray "F"
    // line, a short answer with no code, and a final "Z" with no line end; an E record holding an
    // answer's fields.
    const std::string arquivos[] = {
        registro("A2") + resposta("00", "000000000000100", "A") + resposta("BD", "000000000000200", "B") +
            resposta("00", "000000000000300", "C") + "\r\n" + registro("J000001") + "lixo\r\n" +
            registro("Z000009000000000000000099"),
        resposta("05", "00000000000000-", "A") + "F" + "\r\n" + resposta("", "9", "") + "Z",
        registro("A1") + registro("E" + resposta("", "000000000001000", "").substr(1, 100)) + registro("Z"),
    };
    for (const auto& conteudo : arquivos) {
        const Gravador g = monta(conteudo);
        ASSERT_EQ(g.tabelas.size(), 4u);
        const auto& respostas = g.tabelas[0];
        const auto& resumo = g.tabelas[1];
        const auto& tipos = g.tabelas[2];
        // Every answer is a row of the first table, so its row count is the number of answers.
        const std::uint64_t n = respostas.linhas.size();
        EXPECT_EQ(static_cast<std::uint64_t>(respostas.item("Respostas do banco").valor.numero), n);
        Centavos total = 0;
        for (const auto& l : respostas.linhas) {
            total += l[3].numero;
        }
        EXPECT_EQ(respostas.item("Valor total").valor.numero, total);
        std::int64_t contados = 0;
        Centavos somados = 0;
        for (const auto& l : resumo.linhas) {
            contados += l[2].numero;
            somados += l[3].numero;
        }
        EXPECT_EQ(contados, static_cast<std::int64_t>(n));
        EXPECT_EQ(somados, total);
        EXPECT_EQ(resumo.item("Concluídos"_w).valor.numero + resumo.item("Rejeitados").valor.numero,
                  static_cast<std::int64_t>(n));
        EXPECT_EQ(resumo.item("Valor dos concluídos"_w).valor.numero +
                      resumo.item("Valor dos rejeitados").valor.numero,
                  total);
        std::int64_t outros = 0;
        for (const auto& l : tipos.linhas) {
            // A lone F line still counts as an answer, so F must never appear among the other
            // record types.
            EXPECT_NE(l[0].texto, "F");
            outros += l[1].numero;
        }
        const auto registros = tipos.item("Registros no arquivo").valor.numero;
        // The answers and the other records together must make up every record of the file.
        EXPECT_EQ(outros + static_cast<std::int64_t>(n), registros);
        EXPECT_EQ(tipos.item("Registros F").valor.numero, static_cast<std::int64_t>(n));
        for (const auto& l : g.tabelas[3].linhas) {
            // Each trailer-check row compares with the same record count the file gave.
            EXPECT_EQ(l[1].numero, registros);
        }
        EXPECT_FALSE(g.tabelas[3].itens.empty());
    }
}

} // namespace
} // namespace veldra
