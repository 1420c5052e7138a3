// Every report runs on the folders the generator writes: the benchmark's and the demo's.

#include "common/cp1252.h"
#include "common/data.h"
#include "common/dv_conta.h"
#include "common/texto.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"
#include "linhas_teste.h"
#include "pasta_teste.h"
#include "processo.h"
#include "tools/ferramenta_relatorio.h"
#include "tools/gerador.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace veldra {
namespace {

using testes::linhasDe;

// Fixed clock so every report runs on the same "today", the date the reports below ask for.
const Agora kAgora{"07/12/2026", "14:05:33"};

// Every report on the folder: periods from `de` to `ate`, "Arquivo Gerado" and "Arquivo de
// Retorno" of each of `arquivos`.
void rodaTodos(const std::filesystem::path& pasta, const std::string& de, const std::string& ate,
               const std::vector<std::filesystem::path>& arquivos) {
    // The statement of the first client of the file, named as the terminal would type it.
    const std::string cliente = paraUtf8(Apara(testes::leTudo(pasta / "Veldra2.bin").substr(0, 40)));
    // The client's name is the first 40 bytes of the client file, trimmed and converted to UTF-8
    // as typed at a terminal. Each report's arguments exclude "--pasta", which is inserted later.
    std::vector<std::vector<std::string>> relatorios = {
        {"a-gerar-data", "07/12/2026"},
        {"a-gerar-todos"},
        {"pendentes", de, ate},
        {"movimento", "07/12/2026"},
        {"todos", de, ate},
        {"removidos", de, ate},
        {"concluidos", de, ate},
        {"rejeitados", de, ate},
        {"clientes"},
        {"agencias"},
        {"grupos"},
        {"log"},
        {"lucro", de, ate},
        {"cliente", cliente},
    };
    // Each listed file adds two reports, its generated view and its return view.
    for (const auto& arquivo : arquivos) {
        relatorios.push_back({"arquivo-gerado", (pasta / arquivo).string()});
        relatorios.push_back({"arquivo-retorno", (pasta / arquivo).string()});
    }
    // After the insertion args[2] is the report's name, used in the failure messages.
    for (auto args : relatorios) {
        args.insert(args.begin(), {"--pasta", pasta.string()});
        CorpoEmTexto corpo;
        const auto s = executaFerramenta(args, kAgora, corpo);
        EXPECT_EQ(s.status, 0) << args[2] << ": " << s.erros;
        // More than four line breaks means the body has lines beyond a bare header.
        EXPECT_GT(std::count(corpo.texto().begin(), corpo.texto().end(), '\n'), 4) << args[2];
    }
}

// True when SoNumeros keeps every character; an empty text is refused explicitly, since it would
// otherwise match.
bool soDigitos(std::string_view texto) {
    return !texto.empty() && SoNumeros(texto).size() == texto.size();
}

using Conta = std::tuple<std::string, std::string, std::string, std::string, std::string>;

// The generated lines read back through the program's own readers (RegCliente, RegLancamento):
// every field where the reports look for it. `de`/`ate`: the entries' dates; `dataRetorno`:
// the date (yyyymmdd) the bank's answer to every answered entry was processed, when it is one
// for all.
void verificaCampos(const std::filesystem::path& pasta, const Data& de, const Data& ate,
                    const std::optional<std::string>& dataRetorno) {
    // The four groups and agencies allowed; contas and identificacoes collect what the client file
    // holds so every entry can be checked against a real client.
    const std::set<std::string> grupos = {"GRUPO01", "GRUPO02", "GRUPO03", "GRUPO04"};
    const std::set<std::string> agencias = {"0104", "0230", "1890", "3100"};
    std::set<Conta> contas;
    std::set<std::string> identificacoes;
    const auto clientes = linhasDe(pasta / "Veldra2.bin");
    ASSERT_GE(clientes.size(), 12u);
    for (const auto& linha : clientes) {
        const RegCliente c = RegCliente::ler(linha);
        EXPECT_FALSE(Apara(c.nome).empty()) << linha;
        EXPECT_NE(c.nome.front(), ' ') << linha;
        EXPECT_TRUE(agencias.count(std::string(c.agencia))) << linha;
        EXPECT_TRUE(c.operacao == "001" || c.operacao == "013") << linha;
        EXPECT_TRUE(soDigitos(c.conta) && c.conta.size() == 8) << linha;
        // The check digit must be DvConta of agency, operation and account concatenated, e.g.
        // "0104"+"001"+"00012345".
        EXPECT_EQ(c.dv, DvConta(std::string(c.agencia) + std::string(c.operacao) + std::string(c.conta)))
            << linha;
        const std::string identificacao(Apara(c.identificacao));
        // Identification is exactly ten characters: "CLI" and seven digits.
        EXPECT_TRUE(identificacao.size() == 10 && identificacao.starts_with("CLI") &&
                    soDigitos(identificacao.substr(3)))
            << linha;
        EXPECT_TRUE(grupos.count(std::string(Apara(c.grupo)))) << linha;
        contas.emplace(c.nome, c.agencia, c.operacao, c.conta, c.dv);
        identificacoes.insert(identificacao);
    }
    // One sequence runs across both files: Veldra5.bin's numbers continue after Veldra3.bin's
    // last.
    std::uint64_t sequencia = 0;
    for (const char* arquivo : {"Veldra3.bin", "Veldra5.bin"}) {
        const auto lancamentos = linhasDe(pasta / arquivo);
        ASSERT_FALSE(lancamentos.empty()) << arquivo;
        for (const auto& linha : lancamentos) {
            // 130 characters without the line break; with CRLF that is the 132 bytes per line the
            // benchmark test counts.
            ASSERT_EQ(linha.size(), 130u) << linha;
            const RegLancamento l = RegLancamento::ler(linha);
            // The client's name and account, as in the client file.
            EXPECT_TRUE(contas.count(Conta(l.nome, l.agencia, l.operacao, l.conta, l.dv))) << linha;
            // The identification is read from the raw line, columns 76 to 100.
            EXPECT_TRUE(identificacoes.count(std::string(Apara(linha.substr(76, 25))))) << linha;
            const auto data = lerData(l.data);
            ASSERT_TRUE(data) << linha;
            EXPECT_GE(*data, de) << linha;
            EXPECT_LE(*data, ate) << linha;
            // A value is digits with an optional leading minus, never zero, and its sign agrees
            // with centavos().
            EXPECT_TRUE(soDigitos(l.valor) || (l.valor.front() == '-' && soDigitos(l.valor.substr(1))))
                << linha;
            EXPECT_NE(l.centavos(), 0) << linha;
            EXPECT_EQ(l.centavos() < 0, l.valor.front() == '-') << linha;
            EXPECT_TRUE(l.codigoSoma == "0" || l.codigoSoma == "1") << linha;
            // Pending entries may wait for a remittance file; the others came back in one.
            const bool emBranco = RegLancamento::nsaEmBranco(l.nsaRemessa);
            EXPECT_TRUE(emBranco || soDigitos(l.nsaRemessa)) << linha;
            // Pending entries keep columns 105 to 115 blank; any other has an NSA and a yyyymmdd
            // date there, which is rearranged for lerData ("20261130" becomes "30/11/2026"),
            // followed by three blanks.
            if (l.situacao() == Situacao::Pendente) {
                EXPECT_EQ(linha.substr(105, 11), std::string(11, ' ')) << linha;
            } else {
                EXPECT_FALSE(emBranco) << linha;
                const std::string retorno = linha.substr(105, 8);
                EXPECT_TRUE(
                    lerData(retorno.substr(6, 2) + "/" + retorno.substr(4, 2) + "/" + retorno.substr(0, 4)))
                    << linha;
                EXPECT_EQ(linha.substr(113, 3), "   ") << linha;
                if (dataRetorno) {
                    EXPECT_EQ(retorno, *dataRetorno) << linha;
                }
            }
            // The last eight columns hold the running number zero-padded, "00000001" for the first
            // line.
            EXPECT_EQ(linha.substr(122, 8), ZerosEsquerda(std::to_string(++sequencia), 8)) << linha;
        }
    }
}

// The demo's entries run from 01/02/2025 to its "today" with varying return dates; the benchmark
// of 2000 entries and seed 11 runs from September to December 2026, all answered on 20261130.
TEST(Gerador, GeneratedLinesReadBackFieldByField) {
    testes::PastaTeste demo("campos-demo");
    gerador::Opcoes o;
    o.pasta = demo.caminho();
    o.demo = true;
    o.hoje = Data{2026, 3, 4};
    ASSERT_TRUE(gerador::geraPasta(o));
    verificaCampos(demo.caminho(), Data{2025, 2, 1}, o.hoje, std::nullopt);

    testes::PastaTeste bench("campos-bench");
    o.pasta = bench.caminho();
    o.demo = false;
    o.lancamentos = 2000;
    o.semente = 11;
    ASSERT_TRUE(gerador::geraPasta(o));
    verificaCampos(bench.caminho(), Data{2026, 9, 1}, Data{2026, 12, 31}, "20261130");
}

TEST(Gerador, DemoFolderServesEveryReport) {
    testes::PastaTeste pasta("demo");
    gerador::Opcoes o;
    o.pasta = pasta.caminho();
    o.demo = true;
    o.hoje = Data{2026, 12, 7};
    ASSERT_TRUE(gerador::geraPasta(o));
    rodaTodos(pasta.caminho(), "01/11/2025", "07/12/2026",
              {"remessa/REM000124.rem", "retorno/RET000123.ret"});
}

// The same options written twice into two folders must give identical entry files of 3000 lines of
// 132 bytes.
TEST(Gerador, BenchmarkFolderIsReproducibleAndServesEveryReport) {
    testes::PastaTeste a("gerado-a");
    testes::PastaTeste b("gerado-b");
    gerador::Opcoes o;
    o.lancamentos = 3000;
    o.semente = 7;
    o.hoje = Data{2026, 12, 7};
    o.pasta = a.caminho();
    ASSERT_TRUE(gerador::geraPasta(o));
    o.pasta = b.caminho();
    ASSERT_TRUE(gerador::geraPasta(o));
    const std::string entradas = testes::leTudo(a / "Veldra3.bin");
    EXPECT_EQ(entradas, testes::leTudo(b / "Veldra3.bin"));
    EXPECT_EQ(entradas.size(), 3000u * 132u);
    rodaTodos(a.caminho(), "01/09/2026", "31/12/2026", {"remessa/REM000124.rem"});
}

// FNV-1a, 64 bits: a digest of a file's bytes.
std::uint64_t digestoDe(std::string_view bytes) {
    // FNV-1a's 64-bit offset basis and prime: xor each byte, then multiply, wrapping modulo 2^64.
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return h;
}

// The benchmarks compare revisions on the folders the generator writes: for the same size and
// seed they stay the same, byte for byte, whatever the day. Every file of the folder and its
// digest (the folder's own path in the parameter file written as @PASTA@).
TEST(Gerador, BenchmarkFolderStaysByteForByteTheSame) {
    struct Caso {
        std::uint64_t lancamentos;
        std::uint64_t semente;
        std::map<std::string, std::uint64_t> digestos;
    };
    // Veldra1.bin has the same digest in both cases once its path is masked, as the parameter file
    // does not depend on size or seed.
    const Caso casos[] = {
        {12,
         1,
         {{"Veldra1.bin", 12711529354229453521ULL},
          {"Veldra2.bin", 6200753044256240305ULL},
          {"Veldra3.bin", 5467706609465974928ULL},
          {"Veldra5.bin", 1351013968071998315ULL},
          {"remessa/REM000124.rem", 4182749145174140083ULL},
          {"seguranc/log.txt", 8178119528333952867ULL}}},
        {500,
         3,
         {{"Veldra1.bin", 12711529354229453521ULL},
          {"Veldra2.bin", 14687201617039576224ULL},
          {"Veldra3.bin", 10391557163727040346ULL},
          {"Veldra5.bin", 1981268033422734336ULL},
          {"remessa/REM000124.rem", 16754212167943294904ULL},
          {"seguranc/log.txt", 14420748702848318120ULL}}},
    };
    for (const auto& caso : casos) {
        // Two different days per case show that the digests do not depend on "today".
        for (const Data hoje : {Data{2026, 12, 7}, Data{2031, 2, 28}}) {
            testes::PastaTeste pasta("digesto");
            gerador::Opcoes o;
            o.pasta = pasta.caminho();
            o.lancamentos = caso.lancamentos;
            o.semente = caso.semente;
            o.hoje = hoje;
            ASSERT_TRUE(gerador::geraPasta(o));
            std::map<std::string, std::uint64_t> digestos;
            for (const auto& item : std::filesystem::recursive_directory_iterator(pasta.caminho())) {
                if (item.is_regular_file()) {
                    std::string bytes = testes::leTudo(item.path());
                    // Each test folder has its own path, so every occurrence is masked before
                    // hashing; the search restarts from the beginning, which is safe because
                    // "@PASTA@" never contains the path.
                    for (auto p = bytes.find(pasta.texto()); p != std::string::npos;
                         p = bytes.find(pasta.texto())) {
                        bytes.replace(p, pasta.texto().size(), "@PASTA@");
                    }
                    // Keys are paths relative to the folder, such as "remessa/REM000124.rem".
                    digestos[item.path().lexically_relative(pasta.caminho()).string()] = digestoDe(bytes);
                }
            }
            EXPECT_EQ(digestos, caso.digestos) << caso.lancamentos << " " << caso.semente;
        }
    }
}

// The demo folder is dated "today": a SOURCE_DATE_EPOCH out of the calendar's reach leaves
// the clock's today, and the folder is written.
TEST(Gerador, DemoWithSourceDateEpochOutOfRange) {
    // The generator runs as a process with SOURCE_DATE_EPOCH set only around the run; success, an
    // empty error text and a non-empty entry file show that the clock's today was used.
    testes::PastaTeste pasta("demo-sde");
    testes::PastaTeste saidas("demo-sde-saidas");
    testes::OpcoesProcesso opcoes;
    opcoes.pastaSaidas = saidas.caminho();
    ::setenv("SOURCE_DATE_EPOCH", "99999999999999999", 1);
    const auto s = testes::executaProcesso({VELDRA_GERA_DADOS, "--pasta", pasta.texto(), "--demo"}, opcoes);
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.erros, "");
    EXPECT_FALSE(testes::leTudo(pasta / "Veldra3.bin").empty());
}

} // namespace
} // namespace veldra
