// Every report runs on the folders the generator writes: the benchmark's and the demo's.

#include "common/cp1252.h"
#include "common/texto.h"
#include "pasta_teste.h"
#include "processo.h"
#include "tools/ferramenta_relatorio.h"
#include "tools/gerador.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace veldra {
namespace {

// A fixed date and time given to every run of the report tool, the same day the generators below
// use as today (7 December 2026).
const Agora kAgora{"07/12/2026", "14:05:33"};

void rodaTodos(const std::filesystem::path& pasta) {
    // The statement of the first client of the file, named as the terminal would type it.
    const std::string cliente = paraUtf8(Apara(testes::leTudo(pasta / "Veldra2.bin").substr(0, 40)));
    // Each entry is a report name followed by its own arguments. The periods span September to
    // December 2026 so that they hold the generated entries, and "cliente" takes the name read
    // above.
    const std::vector<std::vector<std::string>> relatorios = {
        {"a-gerar-data", "07/12/2026"},
        {"a-gerar-todos"},
        {"pendentes", "01/09/2026", "31/12/2026"},
        {"movimento", "07/12/2026"},
        {"todos", "01/09/2026", "31/12/2026"},
        {"removidos", "01/09/2026", "31/12/2026"},
        {"concluidos", "01/09/2026", "31/12/2026"},
        {"rejeitados", "01/09/2026", "31/12/2026"},
        {"clientes"},
        {"agencias"},
        {"grupos"},
        {"arquivo-gerado", (pasta / "remessa" / "REM000124.rem").string()},
        {"log"},
        {"lucro", "01/09/2026", "31/12/2026"},
        {"cliente", cliente},
    };
    for (auto args : relatorios) {
        // The folder options go first, so args[2] is always the report name used in the failure
        // messages.
        args.insert(args.begin(), {"--pasta", pasta.string()});
        CorpoEmTexto corpo;
        const auto s = executaFerramenta(args, kAgora, corpo);
        EXPECT_EQ(s.status, 0) << args[2] << ": " << s.erros;
        // More than four line ends: a report that wrote only a line or two fails here even with
        // status 0.
        EXPECT_GT(std::count(corpo.texto().begin(), corpo.texto().end(), '\n'), 4) << args[2];
    }
}

TEST(Gerador, DemoFolderServesEveryReport) {
    testes::PastaTeste pasta("demo");
    gerador::Opcoes o;
    o.pasta = pasta.caminho();
    o.demo = true;
    o.hoje = Data{2026, 12, 7};
    ASSERT_TRUE(gerador::geraPasta(o));
    rodaTodos(pasta.caminho());
}

TEST(Gerador, BenchmarkFolderIsReproducibleAndServesEveryReport) {
    testes::PastaTeste a("gerado-a");
    testes::PastaTeste b("gerado-b");
    gerador::Opcoes o;
    // The same count and seed are written into two folders. The entry files must then match byte
    // for byte.
    o.lancamentos = 3000;
    o.semente = 7;
    o.hoje = Data{2026, 12, 7};
    o.pasta = a.caminho();
    ASSERT_TRUE(gerador::geraPasta(o));
    o.pasta = b.caminho();
    ASSERT_TRUE(gerador::geraPasta(o));
    const std::string entradas = testes::leTudo(a / "Veldra3.bin");
    EXPECT_EQ(entradas, testes::leTudo(b / "Veldra3.bin"));
    // Each of the 3000 entries takes 132 bytes, line end included.
    EXPECT_EQ(entradas.size(), 3000u * 132u);
    rodaTodos(a.caminho());
}

// The demo folder is dated "today": a SOURCE_DATE_EPOCH out of the calendar's reach leaves
// the clock's today, and the folder is written.
TEST(Gerador, DemoWithSourceDateEpochOutOfRange) {
    testes::PastaTeste pasta("demo-sde");
    testes::PastaTeste saidas("demo-sde-saidas");
    testes::OpcoesProcesso opcoes;
    opcoes.pastaSaidas = saidas.caminho();
    ::setenv("SOURCE_DATE_EPOCH", "99999999999999999", 1);
    const auto s = testes::executaProcesso({VELDRA_GERA_DADOS, "--pasta", pasta.texto(), "--demo"}, opcoes);
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(s.status, 0) << s.erros;
    // No message at all: the date out of range is passed over silently.
    EXPECT_EQ(s.erros, "");
    EXPECT_FALSE(testes::leTudo(pasta / "Veldra3.bin").empty());
}

} // namespace
} // namespace veldra
