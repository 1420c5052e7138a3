// The fault table of the data layer and the desktop core: every command that writes a data
// file, against every way the file system can refuse it. In every case the message names the
// file, every data file is as it was before the command, and the same command works once the
// fault is gone.

#include "common/cp1252.h"
#include "common/dv_conta.h"
#include "data/log_acesso.h"
#include "data/parametros.h"
#include "desktop/acesso.h"
#include "desktop/importacao.h"
#include "desktop/preparacao.h"
#include "desktop/primeira_execucao.h"
#include "desktop/regras_janela_principal.h"
#include "falhas.h"
#include "pasta_teste.h"

#include <functional>
#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::PastaTeste;

RespostasConvenio respostas() {
    const std::string quinze = "000100100000001";
    return {"123456110001", "CONVENIO TESTE",
            quinze.substr(0, 4) + "." + quinze.substr(4, 3) + "." + quinze.substr(7) + "-" + DvConta(quinze)};
}

std::string linhasNumeradas(int primeira, int ultima) {
    std::string s;
    for (int i = primeira; i <= ultima; ++i) {
        s += "acesso " + std::to_string(i) + "\r\n";
    }
    return s;
}

// A command of the program that writes a data file, and the file it writes.
struct Comando {
    const char* nome;
    const char* arquivo;
    // Leaves the data folder as the command needs it (e.g. a long agreement name).
    std::function<void(const fs::path& dados)> prepara;
    std::function<Resultado<void>(TabelaParametros&, const AntesDeRenomear&)> executa;
};

const Comando kComandos[] = {
    {"nome do convenio",
     "Veldra1.bin",
     {},
     [](TabelaParametros& t, const AntesDeRenomear& a) {
         t[6] = "NOME DE VINTE E TRES CH";
         return ajustaNomeConvenio(t, a);
     }},
    {"linha de acesso",
     "Veldra4.bin",
     {},
     [](TabelaParametros& t, const AntesDeRenomear& a) {
         return registraAcesso(t, Data{2026, 12, 7}, "14:05:33", a);
     }},
    {"aparar o log", "Veldra4.bin",
     [](const fs::path& dados) { testes::gravaTudo(dados / "Veldra4.bin", linhasNumeradas(1, 25)); },
     [](TabelaParametros& t, const AntesDeRenomear& a) { return aparaLogAcesso(t, a); }},
    {"importacao", "Veldra1.bin",
     [](const fs::path& dados) { testes::gravaTudo(dados / "cliente.txt", "06:NOVO NOME\r\n"); },
     [](TabelaParametros& t, const AntesDeRenomear& a) {
         return importaParametros(t, fs::path("/nenhuma"), a);
     }},
};

// The agreement of a program folder whose data folder (slot 16) is `dados`.
class FalhasDados : public ::testing::Test {
protected:
    void criaConvenio(const fs::path& dados) {
        fs::create_directories(dados);
        std::string parametros;
        for (const auto& linha : linhasParametrosIniciais(dados.string() + "/", respostas())) {
            parametros += linha + "\r\n";
        }
        testes::gravaTudo(dados / "Veldra1.bin", parametros);
        testes::gravaTudo(dados / "Veldra2.bin", "CLIENTE\r\n");
        testes::gravaTudo(dados / "Veldra3.bin", "LANCAMENTO\r\n");
        testes::gravaTudo(dados / "Veldra4.bin", linhasNumeradas(1, 5));
        m_tabela = {};
        m_tabela[16] = dados.string() + "/";
        ASSERT_TRUE(carregaParametros(m_tabela, dados));
    }

    // The command, then the same command once `remove` has taken the fault away.
    void verifica(const Comando& c, const fs::path& dados, const std::string& mensagem,
                  const std::function<Resultado<void>()>& comFalha, const std::function<void()>& remove) {
        SCOPED_TRACE(c.nome);
        const auto antes = testes::retrato(dados);
        const auto r = comFalha();
        EXPECT_EQ(testes::retrato(dados), antes);
        remove();
        ASSERT_FALSE(r);
        EXPECT_EQ(paraUtf8(r.erro().mensagem()), mensagem);
        TabelaParametros tabela;
        tabela[16] = dados.string() + "/";
        ASSERT_TRUE(carregaParametros(tabela, dados));
        const auto depois = c.executa(tabela, {});
        EXPECT_TRUE(depois) << paraUtf8(depois.erro().mensagem());
    }

    PastaTeste m_pasta{"falhas"};
    TabelaParametros m_tabela;
};

TEST_F(FalhasDados, ReadOnlyDataFolder) {
    for (const auto& c : kComandos) {
        const fs::path dados = m_pasta / c.nome;
        criaConvenio(dados);
        if (c.prepara) {
            c.prepara(dados);
        }
        const fs::path arquivo = dados / c.arquivo;
        verifica(
            c, dados, "Não foi possível gravar o arquivo " + arquivo.string() + " (permissão negada).",
            [&] {
                testes::permissoes(dados, 0555);
                testes::PermissoesValem valem(m_pasta.caminho());
                return c.executa(m_tabela, {});
            },
            [&] { testes::permissoes(dados, 0755); });
    }
}

TEST_F(FalhasDados, FullDisk) {
    for (const auto& c : kComandos) {
        testes::DiscoCheio disco(m_pasta / c.nome);
        criaConvenio(disco.pasta());
        if (c.prepara) {
            c.prepara(disco.pasta());
        }
        const fs::path arquivo = disco.pasta() / c.arquivo;
        const std::string verbo = disco.real() ? "gravar" : "substituir";
        verifica(
            c, disco.pasta(),
            "Não foi possível " + verbo + " o arquivo " + arquivo.string() + " (disco cheio).",
            [&] {
                disco.enche();
                return c.executa(m_tabela, disco.antesDeRenomear());
            },
            [&] { disco.esvazia(); });
    }
}

TEST_F(FalhasDados, FailureBetweenTheWorkFileAndItsRename) {
    for (const auto& c : kComandos) {
        const fs::path dados = m_pasta / c.nome;
        criaConvenio(dados);
        if (c.prepara) {
            c.prepara(dados);
        }
        bool completo = false;
        verifica(
            c, dados,
            "Não foi possível substituir o arquivo " + (dados / c.arquivo).string() +
                " (erro de entrada/saída).",
            [&] {
                return c.executa(m_tabela, [&](const fs::path& trabalho) {
                    completo = fs::file_size(trabalho) > 0;
                    return false;
                });
            },
            [] {});
        EXPECT_TRUE(completo) << c.nome << ": the work file was written whole before the rename";
    }
}

// The file the command reads and rewrites is gone, is a folder, or cannot be read.
TEST_F(FalhasDados, DataFileDeletedFolderOrUnreadable) {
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
    for (const auto& f : falhas) {
        for (const auto& c : kComandos) {
            const fs::path dados = m_pasta / (std::string(c.nome) + " " + f.nome);
            criaConvenio(dados);
            if (c.prepara) {
                c.prepara(dados);
            }
            const fs::path arquivo = dados / c.arquivo;
            const std::string original = testes::leTudo(arquivo);
            std::string mensagem = f.mensagem;
            mensagem.replace(mensagem.find('%'), 1, arquivo.string());
            SCOPED_TRACE(f.nome);
            f.causa(arquivo);
            verifica(
                c, dados, mensagem,
                [&] {
                    testes::PermissoesValem valem(m_pasta.caminho());
                    return c.executa(m_tabela, {});
                },
                [&] {
                    fs::remove_all(arquivo);
                    testes::gravaTudo(arquivo, original);
                });
            EXPECT_FALSE(fs::exists(dados / "veldra1.tmp") || fs::exists(dados / "veldra4.tmp") ||
                         fs::exists(dados / "temp.tmp"));
        }
    }
}

// The start-up's data files in a read-only data folder: the first one that is missing is
// named, and nothing else changes.
TEST_F(FalhasDados, PreparationInAReadOnlyDataFolder) {
    const fs::path dados = m_pasta / "dados";
    criaConvenio(dados);
    fs::remove(dados / "Veldra4.bin");
    const auto antes = testes::retrato(dados);
    Resultado<void> r;
    {
        testes::permissoes(dados, 0555);
        testes::PermissoesValem valem(m_pasta.caminho());
        r = preparaPastaDados(m_tabela);
    }
    testes::permissoes(dados, 0755);
    ASSERT_FALSE(r);
    EXPECT_EQ(paraUtf8(r.erro().mensagem()), "Não foi possível gravar o arquivo " +
                                                 (dados / "Veldra4.bin").string() + " (permissão negada).");
    EXPECT_EQ(testes::retrato(dados), antes);
    ASSERT_TRUE(preparaPastaDados(m_tabela));
    EXPECT_EQ(testes::leTudo(dados / "Veldra4.bin"), "");
}

// The log's new line and its trim are one rewrite: a log whose last line has no line end gets
// the new line on a line of its own.
TEST_F(FalhasDados, AccessLineAfterALastLineWithoutLineEnd) {
    const fs::path dados = m_pasta / "dados";
    criaConvenio(dados);
    testes::gravaTudo(dados / "Veldra4.bin", "sem fim de linha");
    ASSERT_TRUE(registraAcesso(m_tabela, Data{2026, 12, 7}, "14:05:33"));
    EXPECT_EQ(testes::leTudo(dados / "Veldra4.bin"), "sem fim de linha\r\n07/12/2026 14:05:33: Acesso\r\n");
}

} // namespace
} // namespace veldra
