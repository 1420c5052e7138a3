// The batch tool veldra9-relatorio run as a process against the fault table: paths of the
// parameter file with control characters, data files gone, turned into folders or
// unreadable, a page that cannot be written, a full disk. Each time: status 1, one clear
// Portuguese message naming the slot or the file on standard error, nothing on standard
// output, the files as they were, and the same command works once the fault is gone.

#include "falhas.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "processo.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

testes::OpcoesProcesso comoNinguem() {
    testes::OpcoesProcesso o;
    o.comoNinguem = true;
    return o;
}

class FerramentaProcesso : public ::testing::Test {
protected:
    void SetUp() override {
        escreveParametros({});
        m_pasta.escreve("Veldra2.bin", "ANA" + std::string(37, ' ') + "0001001000123456\r\n");
        m_pasta.escreve("Veldra3.bin", linha("05/01/2026") + linha("06/01/2026"));
        m_pasta.escreve("Veldra5.bin", linha("05/01/2026"));
        m_pasta.escreve(
            "remessa.rem",
            "A1123456110001        EMPRESA             104CAIXA               2026113000012404DEB AUTOMAT" +
                std::string(58, ' ') +
                "\r\nECLI0000009               3100001000100625  "
                "2026103100000000037824103GONCALO OLIVEIRA" +
                std::string(64, ' ') + "0\r\n");
        // "nobody" must reach the files the tool reads and the folders of its pages.
        for (const auto& pasta : {m_pasta.caminho(), m_saidas.caminho()}) {
            testes::permissoes(pasta, 0755);
        }
    }

    static std::string linha(std::string_view data) {
        return "ANA" + std::string(37, ' ') + std::string(data) + "0001001000123456" + "0000001000" +
               std::string(25, ' ') + "0 00\r\n";
    }

    // Veldra1.bin with every slot, some replaced.
    void escreveParametros(const std::map<int, std::string>& trocas) {
        m_pasta.escreve("Veldra1.bin", testes::parametrosCompletos(m_pasta.caminho(), trocas));
    }

    // The tool from a copy that "nobody" can reach whatever folder the build is in (a clone
    // under /root is closed to other users).
    static const fs::path& ferramenta() {
        static const testes::CopiaDePrograma copia(VELDRA_FERRAMENTA);
        return copia.caminho();
    }

    testes::SaidaProcesso roda(std::vector<std::string> args, testes::OpcoesProcesso opcoes = {}) {
        args.insert(args.begin(), {ferramenta().string(), "--pasta", m_pasta.caminho().string()});
        opcoes.pastaSaidas = m_saidas.caminho();
        return testes::executaProcesso(args, opcoes);
    }

    testes::PastaTeste m_pasta{"ferramenta-processo"};
    testes::PastaTeste m_saidas{"ferramenta-saidas"};
};

// A NUL byte in slot 16 used to cut the data folder short: the tool opened the folder in
// front of it and read it as Veldra2.bin.
TEST_F(FerramentaProcesso, PathSlotWithAControlCharacterIsRefusedNamingTheSlot) {
    // A file where the cut path would land: it must never be read.
    m_pasta.escreve("sub", "INTRUSO" + std::string(33, ' ') + "9999999999999999\r\n");
    struct Caso {
        int slot;
        std::string valor;
        const char* nome;
        const char* controle;
        std::string visto;
    };
    const std::string p = m_pasta.texto();
    const Caso casos[] = {
        {16, p + std::string("sub\0x/", 6), "pasta de dados", "NUL", p + "sub<NUL>x/"},
        {16, p + "a\tb/", "pasta de dados", "TAB", p + "a<TAB>b/"},
        {1, p + "remessa\x1B/", "pasta de remessa", "ESC", p + "remessa<ESC>/"},
        {2, p + "ret\rorno/", "pasta de retorno", "CR", p + "ret<CR>orno/"},
        {3, p + "segu\x7Franc/", "pasta de segurança", "DEL", p + "segu<DEL>ranc/"},
        {4, p + "caixa\x01.bat", "programa de transmissão", "SOH", p + "caixa<SOH>.bat"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.visto);
        escreveParametros({{c.slot, c.valor}});
        const std::string numero = (c.slot < 10 ? "0" : "") + std::to_string(c.slot);
        for (const auto& args :
             std::vector<std::vector<std::string>>{{"clientes"}, {"log"}, {"a-gerar-todos"}}) {
            const auto s = roda(args);
            EXPECT_EQ(s.status, 1);
            EXPECT_EQ(s.erros, "O parâmetro " + numero + " (" + c.nome +
                                   ") contém um caractere de controle (" + c.controle +
                                   ") e não pode ser usado: \"" + c.visto + "\".\nCorrija a linha " + numero +
                                   " de " + p + "Veldra1.bin.\n");
            EXPECT_EQ(s.saida, "");
        }
    }
    escreveParametros({});
    const auto s = roda({"clientes"});
    EXPECT_EQ(s.status, 0) << s.erros;
    EXPECT_EQ(s.saida.find("INTRUSO"), std::string::npos);
}

TEST_F(FerramentaProcesso, DataFileDeletedFolderOrUnreadable) {
    struct Leitura {
        std::vector<std::string> args;
        const char* arquivo;
    };
    const Leitura leituras[] = {
        {{"clientes"}, "Veldra2.bin"},
        {{"concluidos", "01/01/2026", "31/01/2026"}, "Veldra3.bin"},
        {{"lucro", "01/01/2026", "31/01/2026"}, "Veldra3.bin"},
        {{"cliente", "ANA"}, "Veldra2.bin"},
        {{"arquivo-gerado", (m_pasta / "remessa.rem").string()}, "remessa.rem"},
        {{"arquivo-retorno", (m_pasta / "remessa.rem").string()}, "remessa.rem"},
        {{"grupos"}, "Veldra1.bin"},
    };
    struct Falha {
        const char* nome;
        std::function<void(const fs::path&)> causa;
        const char* mensagem; // "%" stands for the file
    };
    const Falha falhas[] = {
        {"apagado", [](const fs::path& a) { fs::remove(a); }, "O arquivo % não foi encontrado.\n"},
        {"pasta",
         [](const fs::path& a) {
             fs::remove(a);
             fs::create_directory(a);
         },
         "Erro ao ler o arquivo % (é uma pasta).\n"},
        {"sem leitura", [](const fs::path& a) { testes::permissoes(a, 0); },
         "Não foi possível abrir o arquivo % (permissão negada).\n"},
    };
    for (const auto& f : falhas) {
        for (const auto& l : leituras) {
            const fs::path arquivo = m_pasta / l.arquivo;
            SCOPED_TRACE(std::string(f.nome) + " " + l.args[0]);
            const std::string original = leTudo(arquivo);
            f.causa(arquivo);
            std::string mensagem = f.mensagem;
            mensagem.replace(mensagem.find('%'), 1, arquivo.string());
            const auto antes = testes::retrato(m_pasta.caminho());
            const auto s = roda(l.args, comoNinguem());
            EXPECT_EQ(s.status, 1);
            EXPECT_EQ(s.erros, mensagem);
            EXPECT_EQ(s.saida, "");
            EXPECT_EQ(testes::retrato(m_pasta.caminho()), antes);
            fs::remove_all(arquivo);
            testes::gravaTudo(arquivo, original);
            const auto depois = roda(l.args, comoNinguem());
            EXPECT_EQ(depois.status, 0) << depois.erros;
            EXPECT_NE(depois.saida, "");
        }
    }
}

// --html into a folder the tool may not write: the body beside the page is refused first.
TEST_F(FerramentaProcesso, PageInAReadOnlyFolder) {
    const fs::path paginas = m_saidas / "paginas";
    fs::create_directory(paginas);
    testes::gravaTudo(paginas / "saida.html", "anterior");
    testes::permissoes(paginas, 0555);
    const fs::path pagina = paginas / "saida.html";
    const std::vector<std::string> args = {"--html", pagina.string(), "concluidos", "01/01/2026",
                                           "31/01/2026"};
    const auto s = roda(args, comoNinguem());
    testes::permissoes(paginas, 0755);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros,
              "Não foi possível gravar o arquivo " + pagina.string() + ".corpo.tmp (permissão negada).\n");
    EXPECT_EQ(leTudo(pagina), "anterior");
    EXPECT_EQ(fs::directory_iterator(paginas)->path(), pagina);
    const auto depois = roda(args);
    EXPECT_EQ(depois.status, 0) << depois.erros;
    EXPECT_NE(leTudo(pagina).find("2 lan\xE7"
                                  "amentos. "),
              std::string::npos);
}

// --html on a disk that takes no more: a full tmpfs as root; else a limit on the size of the
// files the process writes, the per-process form of a full disk.
TEST_F(FerramentaProcesso, PageOnAFullDisk) {
    testes::DiscoCheio disco(m_saidas / "cheio");
    const fs::path pagina = disco.pasta() / "saida.html";
    testes::gravaTudo(pagina, "anterior");
    disco.enche();
    const std::vector<std::string> args = {"--html", pagina.string(), "concluidos", "01/01/2026",
                                           "31/01/2026"};
    testes::OpcoesProcesso limite;
    limite.limiteArquivo = disco.real() ? -1L : 16L;
    const auto s = roda(args, limite);
    disco.esvazia();
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros, "Não foi possível gravar o arquivo " + pagina.string() + ".corpo.tmp (" +
                           (disco.real() ? "disco cheio" : "arquivo grande demais") + ").\n");
    EXPECT_EQ(leTudo(pagina), "anterior");
    EXPECT_FALSE(fs::exists(disco.pasta() / "saida.html.corpo.tmp"));
    EXPECT_FALSE(fs::exists(disco.pasta() / "saida.html.tmp"));
    const auto depois = roda(args);
    EXPECT_EQ(depois.status, 0) << depois.erros;
}

// The CSV and the spreadsheet against every way a destination can refuse them: each time
// status 1, a message naming the file, nothing of the report left behind (no work file) and an
// earlier file of that name as it was; and the same command works once the fault is gone.
TEST_F(FerramentaProcesso, CsvAndSpreadsheetThatCannotBeWritten) {
    const fs::path pasta = m_saidas / "dados";
    fs::create_directory(pasta);
    struct Falha {
        const char* nome;
        std::function<fs::path(const fs::path&)> causa; // the file to ask for, given the good one
        std::string motivo;
        const char* verbo = "gravar";
        bool comoNinguem = false; // root ignores permissions
    };
    const Falha falhas[] = {
        {"pasta somente leitura",
         [&](const fs::path& a) {
             testes::permissoes(pasta, 0555);
             return a;
         },
         "permissão negada", "gravar", true},
        {"uma pasta no lugar",
         [](const fs::path& a) {
             fs::create_directory(a.string() + ".d");
             return fs::path(a.string() + ".d");
         },
         "é uma pasta", "substituir"},
        {"nome com tabulação", [](const fs::path& a) { return fs::path(a.string() + "\tx"); },
         "nome de arquivo inválido"},
    };
    for (const char* opcao : {"--csv", "--xlsx"}) {
        for (const auto& f : falhas) {
            SCOPED_TRACE(std::string(opcao) + " " + f.nome);
            const fs::path bom = pasta / (std::string("saida") + (opcao[2] == 'c' ? ".csv" : ".xlsx"));
            testes::gravaTudo(bom, "anterior");
            const fs::path pedido = f.causa(bom);
            const auto antes = testes::retrato(pasta);
            const auto s = roda({opcao, pedido.string(), "concluidos", "01/01/2026", "31/01/2026"},
                                f.comoNinguem ? comoNinguem() : testes::OpcoesProcesso{});
            testes::permissoes(pasta, 0755);
            EXPECT_EQ(s.status, 1);
            std::string visto = pedido.string();
            if (const auto tab = visto.find('\t'); tab != std::string::npos) {
                visto.replace(tab, 1, "<TAB>");
            }
            EXPECT_EQ(s.erros, "Não foi possível " + std::string(f.verbo) + " o arquivo " + visto + " (" +
                                   f.motivo + ").\n");
            EXPECT_EQ(testes::retrato(pasta), antes);
            EXPECT_EQ(leTudo(bom), "anterior");
            const auto depois = roda({opcao, bom.string(), "concluidos", "01/01/2026", "31/01/2026"});
            EXPECT_EQ(depois.status, 0) << depois.erros;
            EXPECT_NE(leTudo(bom), "anterior");
            fs::remove_all(pedido);
        }
    }
}

TEST_F(FerramentaProcesso, CsvAndSpreadsheetOnAFullDisk) {
    for (const char* opcao : {"--csv", "--xlsx"}) {
        SCOPED_TRACE(opcao);
        testes::DiscoCheio disco(m_saidas / (std::string("cheio") + (opcao + 2)));
        const fs::path saida = disco.pasta() / "saida";
        testes::gravaTudo(saida, "anterior");
        disco.enche();
        const std::vector<std::string> args = {opcao, saida.string(), "concluidos", "01/01/2026",
                                               "31/01/2026"};
        testes::OpcoesProcesso limite;
        limite.limiteArquivo = disco.real() ? -1L : 16L;
        const auto s = roda(args, limite);
        disco.esvazia();
        EXPECT_EQ(s.status, 1);
        EXPECT_EQ(s.erros, "Não foi possível gravar o arquivo " + saida.string() + " (" +
                               (disco.real() ? "disco cheio" : "arquivo grande demais") + ").\n");
        EXPECT_EQ(leTudo(saida), "anterior");
        EXPECT_EQ(std::distance(fs::directory_iterator(disco.pasta()), fs::directory_iterator()), 1);
        const auto depois = roda(args);
        EXPECT_EQ(depois.status, 0) << depois.erros;
    }
}

TEST_F(FerramentaProcesso, StandardOutputOnAFullDisk) {
    testes::OpcoesProcesso cheia;
    cheia.saidaDiscoCheio = true;
    const auto s = roda({"concluidos", "01/01/2026", "31/01/2026"}, cheia);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros, "Não foi possível gravar o arquivo (saída padrão) (disco cheio).\n");
}

} // namespace
} // namespace veldra
