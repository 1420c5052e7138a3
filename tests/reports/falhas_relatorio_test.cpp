// The fault table of a report run (escreveRelatorioNaPasta, what the main window calls): a
// program folder where relatorio.tmp or Relatorio.html cannot be written, a data file gone,
// turned into a folder or unreadable, a full disk under the page. The message names the
// file, the previous page stays whole, nothing is left behind, and the next run works.

#include "common/cp1252.h"
#include "data/parametros.h"
#include "falhas.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "reports/escreve_relatorio.h"

#include <functional>
#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

const Agora kAgora{"07/12/2026", "14:05:33"};
constexpr std::string_view kPaginaAnterior = "<html>anterior</html>\r\n";

std::string linha(std::string_view data, std::string_view retorno = "00") {
    return "ANA" + std::string(37, ' ') + std::string(data) + "0001001000123456" + "0000001000" +
           std::string(25, ' ') + "0 " + std::string(retorno) + "\r\n";
}

class FalhasRelatorio : public ::testing::Test {
protected:
    // The agreement in `pasta`, the program folder and the data folder at once.
    void criaConvenio(const fs::path& pasta) {
        testes::gravaTudo(pasta / "Veldra1.bin", testes::parametrosCompletos(pasta) + "99:GRUPO01\r\n");
        testes::gravaTudo(pasta / "Veldra2.bin", "ANA" + std::string(37, ' ') + "0001001000123456\r\n");
        testes::gravaTudo(pasta / "Veldra3.bin", linha("05/01/2026") + linha("05/01/2026", "  "));
        testes::gravaTudo(pasta / "Veldra5.bin", linha("05/01/2026"));
        testes::gravaTudo(pasta / "Relatorio.html", kPaginaAnterior);
        m_tabela = {};
        ASSERT_TRUE(carregaParametros(m_tabela, pasta));
    }

    static PedidoRelatorio pedido(TipoRelatorio tipo) {
        PedidoRelatorio p;
        p.tipo = tipo;
        p.de = "01/01/2026";
        p.ate = "31/01/2026";
        p.data = "05/01/2026";
        p.cliente = "ANA";
        return p;
    }

    // The run failed with `mensagem` alone, the folder holds what it held before, and the same
    // run makes its page once `remove` has taken the fault away.
    void verificaFalha(const DesfechoRelatorio& d, const std::string& mensagem,
                       const std::map<std::string, std::string>& antes, const fs::path& pasta,
                       const PedidoRelatorio& p, const std::function<void()>& remove) {
        EXPECT_EQ(testes::retrato(pasta), antes);
        remove();
        EXPECT_FALSE(d.completo);
        EXPECT_EQ(d.arquivoPagina, fs::path());
        ASSERT_EQ(d.mensagens.size(), 1u);
        EXPECT_EQ(paraUtf8(d.mensagens[0]), mensagem);
        const DesfechoRelatorio depois = escreveRelatorioNaPasta(p, m_tabela, kAgora, pasta);
        EXPECT_TRUE(depois.completo) << (depois.mensagens.empty() ? "" : paraUtf8(depois.mensagens[0]));
        EXPECT_NE(leTudo(pasta / "Relatorio.html"), kPaginaAnterior);
    }

    testes::PastaTeste m_pasta{"falhas-relatorio"};
    TabelaParametros m_tabela;
};

TEST_F(FalhasRelatorio, ReadOnlyProgramFolder) {
    const fs::path pasta = m_pasta / "programa";
    fs::create_directory(pasta);
    criaConvenio(pasta);
    const auto antes = testes::retrato(pasta);
    DesfechoRelatorio d;
    {
        testes::permissoes(pasta, 0555);
        testes::PermissoesValem valem(m_pasta.caminho());
        d = escreveRelatorioNaPasta(pedido(TipoRelatorio::Concluidos), m_tabela, kAgora, pasta);
    }
    verificaFalha(
        d, "Não foi possível gravar o arquivo " + (pasta / "relatorio.tmp").string() + " (permissão negada).",
        antes, pasta, pedido(TipoRelatorio::Concluidos), [&] { testes::permissoes(pasta, 0755); });
}

// The body could be written; the page's folder refuses it.
TEST_F(FalhasRelatorio, ReadOnlyFolderOfThePage) {
    const fs::path pasta = m_pasta / "programa";
    const fs::path paginas = m_pasta / "paginas";
    fs::create_directory(pasta);
    fs::create_directory(paginas);
    criaConvenio(pasta);
    testes::gravaTudo(paginas / "Relatorio.html", kPaginaAnterior);
    DesfechoRelatorio d;
    {
        testes::permissoes(paginas, 0555);
        testes::PermissoesValem valem(m_pasta.caminho());
        d = escreveRelatorio(pedido(TipoRelatorio::Clientes), m_tabela, kAgora,
                             ArquivosRelatorio{pasta / "relatorio.tmp", paginas / "Relatorio.html"});
    }
    testes::permissoes(paginas, 0755);
    EXPECT_FALSE(d.completo);
    ASSERT_EQ(d.mensagens.size(), 1u);
    EXPECT_EQ(paraUtf8(d.mensagens[0]), "Não foi possível gravar o arquivo " +
                                            (paginas / "Relatorio.html").string() + " (permissão negada).");
    EXPECT_EQ(leTudo(paginas / "Relatorio.html"), kPaginaAnterior);
    EXPECT_FALSE(fs::exists(pasta / "relatorio.tmp"));
    EXPECT_EQ(fs::directory_iterator(paginas)->path(), paginas / "Relatorio.html");
}

// Every report that reads a data file, with that file gone (after the program started), a
// folder in its place, or unreadable.
TEST_F(FalhasRelatorio, DataFileDeletedFolderOrUnreadable) {
    struct Leitura {
        TipoRelatorio tipo;
        const char* arquivo;
    };
    const Leitura leituras[] = {
        {TipoRelatorio::AGerarData, "Veldra3.bin"}, {TipoRelatorio::AGerarTodos, "Veldra3.bin"},
        {TipoRelatorio::Movimento, "Veldra3.bin"},  {TipoRelatorio::Pendentes, "Veldra3.bin"},
        {TipoRelatorio::Todos, "Veldra3.bin"},      {TipoRelatorio::Concluidos, "Veldra3.bin"},
        {TipoRelatorio::Rejeitados, "Veldra3.bin"}, {TipoRelatorio::Lucro, "Veldra3.bin"},
        {TipoRelatorio::Cliente, "Veldra2.bin"},    {TipoRelatorio::Clientes, "Veldra2.bin"},
        {TipoRelatorio::Agencias, "Veldra1.bin"},   {TipoRelatorio::Grupos, "Veldra1.bin"},
    };
    struct Falha {
        const char* nome;
        std::function<void(const fs::path&)> causa;
        const char* mensagem; // "%" stands for the file
    };
    const Falha falhas[] = {
        {"apagado", [](const fs::path& a) { fs::remove(a); }, "O arquivo % não foi encontrado."},
        {"pasta",
         [](const fs::path& a) {
             fs::remove(a);
             fs::create_directory(a);
         },
         "Erro ao ler o arquivo % (é uma pasta)."},
        {"sem leitura", [](const fs::path& a) { testes::permissoes(a, 0); },
         "Não foi possível abrir o arquivo % (permissão negada)."},
    };
    int n = 0;
    for (const auto& f : falhas) {
        for (const auto& l : leituras) {
            const fs::path pasta = m_pasta / std::to_string(++n);
            fs::create_directory(pasta);
            criaConvenio(pasta);
            const fs::path arquivo = pasta / l.arquivo;
            const std::string original = leTudo(arquivo);
            f.causa(arquivo);
            const auto antes = testes::retrato(pasta);
            std::string mensagem = f.mensagem;
            mensagem.replace(mensagem.find('%'), 1, arquivo.string());
            SCOPED_TRACE(std::string(f.nome) + " " + l.arquivo + " report " +
                         std::to_string(static_cast<int>(l.tipo)));
            DesfechoRelatorio d;
            {
                testes::PermissoesValem valem(m_pasta.caminho());
                d = escreveRelatorioNaPasta(pedido(l.tipo), m_tabela, kAgora, pasta);
            }
            verificaFalha(d, mensagem, antes, pasta, pedido(l.tipo), [&] {
                fs::remove_all(arquivo);
                testes::gravaTudo(arquivo, original);
            });
        }
    }
}

// The page (or its body) meets a full disk: the previous page stays whole.
TEST_F(FalhasRelatorio, FullDiskUnderThePage) {
    for (const auto tipo : {TipoRelatorio::Concluidos, TipoRelatorio::Cliente, TipoRelatorio::Grupos}) {
        testes::DiscoCheio disco(m_pasta / ("cheio" + std::to_string(static_cast<int>(tipo))));
        criaConvenio(disco.pasta());
        const auto antes = testes::retrato(disco.pasta());
        disco.enche();
        const DesfechoRelatorio d =
            escreveRelatorioNaPasta(pedido(tipo), m_tabela, kAgora, disco.pasta(), disco.antesDeRenomear());
        // A real full disk stops at the body, the first file written; the seam at the page.
        const std::string esperada =
            disco.real()
                ? "Não foi possível gravar o arquivo " + (disco.pasta() / "relatorio.tmp").string()
                : "Não foi possível substituir o arquivo " + (disco.pasta() / "Relatorio.html").string();
        verificaFalha(d, esperada + " (disco cheio).", antes, disco.pasta(), pedido(tipo),
                      [&] { disco.esvazia(); });
    }
}

// The body fits on its disk; the page's disk is full.
TEST_F(FalhasRelatorio, FullDiskUnderThePageAlone) {
    const fs::path pasta = m_pasta / "programa";
    fs::create_directory(pasta);
    criaConvenio(pasta);
    testes::DiscoCheio disco(m_pasta / "paginas");
    testes::gravaTudo(disco.pasta() / "Relatorio.html", kPaginaAnterior);
    disco.enche();
    const DesfechoRelatorio d =
        escreveRelatorio(pedido(TipoRelatorio::Todos), m_tabela, kAgora,
                         ArquivosRelatorio{pasta / "relatorio.tmp", disco.pasta() / "Relatorio.html"},
                         disco.antesDeRenomear());
    disco.esvazia();
    EXPECT_FALSE(d.completo);
    ASSERT_EQ(d.mensagens.size(), 1u);
    EXPECT_EQ(paraUtf8(d.mensagens[0]),
              "Não foi possível " + std::string(disco.real() ? "gravar" : "substituir") + " o arquivo " +
                  (disco.pasta() / "Relatorio.html").string() + " (disco cheio).");
    EXPECT_EQ(leTudo(disco.pasta() / "Relatorio.html"), kPaginaAnterior);
    EXPECT_FALSE(fs::exists(pasta / "relatorio.tmp"));
    EXPECT_FALSE(fs::exists(disco.pasta() / "Relatorio.html.tmp"));
}

} // namespace
} // namespace veldra
