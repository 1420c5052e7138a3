// Limits: data files with a line of 1 MB, empty lines, NUL bytes, bytes that are neither
// Windows-1252 text nor UTF-8, names made only of accents or only of blanks, a last line
// without a line end, a file of CR without LF. Every report ends (a page or its message),
// with lines of its own width. And the memory of the batch tool at a million lines (ten
// million with VELDRA_TESTES_GRANDES=1).

#include "common/cp1252.h"
#include "data/parametros.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "processo.h"
#include "reports/escreve_relatorio.h"
#include "tools/gerador.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;

const Agora kAgora{"07/12/2026", "14:05:33"};

std::string registro(std::string nome, std::string_view retorno = "00",
                     std::string_view data = "05/01/2026") {
    nome.resize(40, ' ');
    return nome + std::string(data) + "0001001000123456" + "0000001000" + std::string(25, ' ') + "0 " +
           std::string(retorno) + std::string(17, ' ');
}

std::string nul(std::string_view a, std::string_view b) {
    std::string s(a);
    s.push_back('\0');
    return s.append(b);
}

class Limites : public ::testing::Test {
protected:
    void SetUp() override {
        std::string parametros = testes::parametrosCompletos(m_pasta.caminho());
        parametros +=
            "98:0001" + std::string(1 << 20, 'A') + "\r\n99:\r\n99:" + nul("GRU", "PO") + "\x81\x8D";
        m_pasta.escreve("Veldra1.bin", parametros);
        const std::string acentos("ÁÉÍÓÚÇÃÕ"_w);
        const std::string invalidos = "\x81\x8D\x8F\x90\x9D\xC3(\xFF";
        // Entries: a line of 1 MB, an empty line, NUL bytes, invalid bytes, accents only, blanks
        // only (pending), and a last line without a line end (rejected).
        m_pasta.escreve("Veldra3.bin", registro("ANA") + std::string(1 << 20, 'x') + "\r\n\r\n" +
                                           registro(nul("AN", "A")) + "\r\n" + registro(invalidos) + "\r\n" +
                                           registro(acentos) + "\r\n" + registro("", "  ") + "\r\n" +
                                           registro("ULTIMA", "31"));
        // Removed entries: CR without LF, one line.
        m_pasta.escreve("Veldra5.bin",
                        registro("ANA") + "\r" + registro("BIA") + "\r" + registro("CAIO") + "\r");
        m_pasta.escreve("Veldra2.bin", "ANA" + std::string(37, ' ') + "0001001000123456\r\n\r\n" + acentos +
                                           std::string(32, ' ') + "0001001000123456" +
                                           std::string(1 << 20, 'x') + "\r\n" + std::string(40, ' ') +
                                           "0001001000123456\r\n" + nul(invalidos, "") + "\r\nSEM FIM");
        fs::create_directory(m_pasta / "seguranc");
        m_pasta.escreve("seguranc/log.txt",
                        "\r\n" + std::string(1 << 20, 'L') + "\r\n" + nul("a", "b") + "\rc");
        m_pasta.escreve("remessa.rem", "A1" + std::string(1 << 20, '9') + "\r\n\r\nE" + invalidos + "\rZ");
        ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho()));
    }

    testes::PastaTeste m_pasta{"limites"};
    TabelaParametros m_tabela;
};

TEST_F(Limites, EveryReportEndsWithLinesOfItsOwnWidth) {
    struct Caso {
        TipoRelatorio tipo;
        std::string trecho; // UTF-8: in the body, or the message when there is no page
        bool pagina = true;
    };
    const std::string dataInvalida = "Data inválida na linha 2 de Veldra3.bin: \"\"";
    const Caso casos[] = {
        {TipoRelatorio::AGerarData, "com 6 lançamentos. "},
        {TipoRelatorio::AGerarTodos, "com 7 lançamentos. "},
        {TipoRelatorio::Movimento, "6 lançamentos. "},
        {TipoRelatorio::Pendentes, "1 lançamentos. "},
        {TipoRelatorio::Todos, dataInvalida, false},
        {TipoRelatorio::Removidos, "1 lançamentos. "},
        {TipoRelatorio::Concluidos, "4 lançamentos. "},
        {TipoRelatorio::Rejeitados, dataInvalida, false},
        {TipoRelatorio::Cliente, "1 lançamentos. "},
        {TipoRelatorio::Clientes, "6 Clientes. "},
        {TipoRelatorio::Agencias, "AAAAAAAAAAAAAAAAAAAA"},
        {TipoRelatorio::Grupos, "GRU"},
        {TipoRelatorio::ArquivoGerado, ""},
        {TipoRelatorio::ArquivoRetorno, "Registros no arquivo: 2, dos quais 0 do tipo F."},
        {TipoRelatorio::Log, "LLLLLLLLLL"},
        {TipoRelatorio::Lucro, dataInvalida, false},
        {TipoRelatorio::Motivos, dataInvalida, false},
        {TipoRelatorio::Resumo, dataInvalida, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        PedidoRelatorio p;
        p.tipo = c.tipo;
        p.data = "05/01/2026";
        p.de = "01/01/2026";
        p.ate = "31/01/2026";
        p.cliente = "ANA";
        p.arquivo = m_pasta / "remessa.rem";
        const DesfechoRelatorio d = escreveRelatorioNaPasta(p, m_tabela, kAgora, m_pasta.caminho());
        ASSERT_EQ(d.completo, c.pagina) << (d.mensagens.empty() ? "" : paraUtf8(d.mensagens[0]));
        if (!c.pagina) {
            EXPECT_EQ(d.mensagens, std::vector<std::string>{deUtf8(c.trecho)});
            continue;
        }
        const std::string html = testes::leTudo(m_pasta / "Relatorio.html");
        EXPECT_TRUE(html.ends_with("</html>\r\n"));
        EXPECT_NE(html.find(deUtf8(c.trecho)), std::string::npos) << html.substr(0, 4000);
        // The 1 MB fields of the data are cut to their columns, except in the return log,
        // which is shown as it is.
        const std::size_t maisLonga = c.tipo == TipoRelatorio::Log ? (1 << 20) : 400;
        for (std::size_t i = 0, fim; i < html.size(); i = fim + 1) {
            fim = html.find('\n', i);
            fim = fim == std::string::npos ? html.size() : fim;
            ASSERT_LE(fim - i, maisLonga + 2) << "line at byte " << i;
        }
    }
}

// The batch tool's peak memory (resident set) for every report, at a million entries or, with
// VELDRA_TESTES_GRANDES=1, at ten million (a 1.3 GB Veldra3.bin in the temporary folder).
// Below 64 MB for every report but the profit report, which keeps a total per client.
TEST(LimitesGrandes, PeakMemoryOfEveryReportStaysBelow64MB) {
    const char* grandes = std::getenv("VELDRA_TESTES_GRANDES");
    const bool dezMilhoes = grandes != nullptr && std::string_view(grandes) == "1";
    testes::PastaTeste pasta("limites-grandes");
    gerador::Opcoes opcoes;
    opcoes.pasta = pasta.caminho();
    opcoes.lancamentos = dezMilhoes ? 10'000'000 : 1'000'000;
    opcoes.hoje = {2026, 12, 7};
    ASSERT_TRUE(gerador::geraPasta(opcoes));
    std::string cliente = testes::leTudo(pasta / "Veldra2.bin").substr(0, 40);
    cliente = paraUtf8(cliente.substr(0, cliente.find_last_not_of(' ') + 1));
    const std::string remessa = fs::directory_iterator(pasta / "remessa")->path().string();
    // The bank's answer to that remittance: each debit answered, with one code or another.
    {
        std::string retorno = testes::leTudo(remessa);
        const char* const codigos[] = {"00", "05", "BD", "F4", "00"};
        std::size_t n = 0;
        for (std::size_t i = 0; i < retorno.size(); i = retorno.find('\n', i) + 1) {
            if (retorno[i] == 'E') {
                retorno[i] = 'F';
                retorno.replace(i + 67, 2, codigos[n++ % std::size(codigos)]);
            }
            if (retorno.find('\n', i) == std::string::npos) {
                break;
            }
        }
        testes::gravaTudo(pasta / "retorno" / "RET.ret", retorno);
    }
    const std::vector<std::vector<std::string>> relatorios = {
        {"a-gerar-data", "06/12/2026"},
        {"a-gerar-todos"},
        {"pendentes", "01/10/2026", "30/11/2026"},
        {"movimento", "06/12/2026"},
        {"todos", "01/10/2026", "30/11/2026"},
        {"removidos", "01/10/2026", "30/11/2026"},
        {"concluidos", "01/10/2026", "30/11/2026"},
        {"rejeitados", "01/10/2026", "30/11/2026"},
        {"cliente", cliente},
        {"clientes"},
        {"agencias"},
        {"grupos"},
        {"arquivo-gerado", remessa},
        {"arquivo-retorno", (pasta / "retorno" / "RET.ret").string()},
        {"log"},
        {"lucro", "01/10/2026", "30/11/2026"},
        {"rejeicoes", "01/10/2026", "30/11/2026"},
        {"resumo"},
    };
    // Under the address sanitizer, freed blocks are held back for a while (256 MB by default)
    // to catch late uses; a small hold keeps the measure about the program's own memory.
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string opcoesAsan = asan != nullptr ? std::string(asan) + ":" : std::string();
        opcoesAsan += "quarantine_size_mb=1:thread_local_quarantine_size_kb=64";
        ::setenv("ASAN_OPTIONS", opcoesAsan.c_str(), 1);
    }
    std::printf("%lu entries, %.0f MB in Veldra3.bin\n", static_cast<unsigned long>(opcoes.lancamentos),
                static_cast<double>(fs::file_size(pasta / "Veldra3.bin")) / 1e6);
    for (const auto& args : relatorios) {
        const std::string medida = (pasta / "pico.txt").string();
        std::vector<std::string> linha = {VELDRA_PICO_MEMORIA, medida, VELDRA_FERRAMENTA, "--pasta",
                                          pasta.caminho().string()};
        linha.insert(linha.end(), args.begin(), args.end());
        ASSERT_EQ(testes::rodaProcesso(linha), 0) << args[0];
        int status = -1;
        long kib = 0;
        ASSERT_EQ(std::sscanf(testes::leTudo(medida).c_str(), "%d %ld", &status, &kib), 2);
        EXPECT_EQ(status, 0) << args[0];
        const double mb = static_cast<double>(kib) / 1024.0;
        std::printf("%-16s peak %6.1f MB\n", args[0].c_str(), mb);
        if (args[0] != "lucro") {
            EXPECT_LT(mb, 64.0) << args[0];
        }
    }
}

} // namespace
} // namespace veldra
