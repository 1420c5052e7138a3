// The fault table of the report windows: a date report (Ctrl+E and a typed date), a period
// report (Ctrl+I), the client statement ("Visualizar") and "Arquivo Gerado", each run from the
// windows while the program folder is read-only, the data folder is read-only, the file the
// report reads cannot be read, the disk fills up under the page, or the page's rename fails.
// The message names the file, no page is opened, the previous Relatorio.html and every data
// file are as they were, nothing is left behind, and the same command works once the fault is
// gone. As root the permissions hold through the user "nobody" and the disk is a full tmpfs;
// as a plain user the permissions hold anyway and the disk fills through the seam.

#include "dialogos_teste.h"
#include "falhas.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "relatorios_teste.h"
#include "tools/gerador.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <optional>
#include <sstream>

namespace veldra::testes {
namespace {

namespace fs = std::filesystem;

enum class Falha {
    ProgramaSomenteLeitura,
    // relatorio.tmp left behind by a run that was cut short, in a read-only program folder:
    // the body can be written over it, the page cannot be made beside it.
    ProgramaSomenteLeituraComCorpoAnterior,
    DadosSomenteLeitura,
    SemLeitura,
    // No room left for anything: the body is the first file written.
    DiscoCheio,
    // Room for the body (a few lines) and none for the page written beside it.
    DiscoCheioNaPagina,
    AntesDeRenomear,
};

const char* nomeDa(Falha falha) {
    switch (falha) {
    case Falha::ProgramaSomenteLeitura:
        return "ProgramaSomenteLeitura";
    case Falha::ProgramaSomenteLeituraComCorpoAnterior:
        return "ProgramaSomenteLeituraComCorpoAnterior";
    case Falha::DadosSomenteLeitura:
        return "DadosSomenteLeitura";
    case Falha::SemLeitura:
        return "SemLeitura";
    case Falha::DiscoCheio:
        return "DiscoCheio";
    case Falha::DiscoCheioNaPagina:
        return "DiscoCheioNaPagina";
    case Falha::AntesDeRenomear:
        break;
    }
    return "AntesDeRenomear";
}

void PrintTo(Falha falha, std::ostream* saida) {
    *saida << nomeDa(falha);
}

struct Relatorio {
    const char* nome;
    ComandoMenu comando;
    const char* lido;                    // the file the report reads, under the data folder
    std::vector<std::string> argumentos; // the batch tool's report and arguments
};

void PrintTo(const Relatorio& relatorio, std::ostream* saida) {
    *saida << relatorio.nome;
}

const Relatorio kExtrato{"Extrato",
                         {"RelatriodoslanamentosdeumCLIENTE1", Qt::Key_unknown, {}},
                         "Veldra2.bin",
                         {"cliente", "ANTÔNIO GONÇALVES"}};
const Relatorio kArquivoGerado{"ArquivoGerado",
                               {"Relatriodearquivogerado1", Qt::Key_unknown, {}},
                               "remessa/REM000124.rem",
                               {"arquivo-gerado"}};

const Relatorio kRelatorios[] = {
    {"PorData",
     {"RelatriodoArquivoasergerado1", Qt::Key_E, {"07122026"}},
     "Veldra3.bin",
     {"a-gerar-data", "07/12/2026"}},
    {"Concluidos",
     {"RelatriodeLanamentosConcludos1", Qt::Key_I, {"01102026", "07122026"}},
     "Veldra3.bin",
     {"concluidos", "01/10/2026", "07/12/2026"}},
    kExtrato,
    kArquivoGerado,
};

const std::string kPaginaAnterior = "<html>a página do relatório anterior</html>\r\n";
const std::string kCorpoAnterior = "corpo de um relatório interrompido\r\n";

// The demo agreement in a data folder of its own (slot 16), its parameter file also in the
// program folder, where the program looks first; a page of an earlier report.
class DadosProprios : public Relatorios {
protected:
    void SetUp() override {
        Relatorios::SetUp();
        gerador::Opcoes opcoes;
        opcoes.pasta = m_dados;
        opcoes.demo = true;
        opcoes.hoje = m_plataforma.hojeFixo;
        const auto gerado = gerador::geraPasta(opcoes);
        ASSERT_TRUE(gerado) << gerado.erro().mensagem();
        escreve("Veldra1.bin", conteudoDe(m_dados / "Veldra1.bin"));
        escreve("Relatorio.html", kPaginaAnterior);
    }

    // Waits for the statement window to be the active one.
    void esperaExtratoAtivo() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == m_janelas->extrato().windowHandle(); }));
        processaEventos();
    }

    // Picks the client in the statement window with the keyboard.
    void escolheCliente(const std::string& nome) {
        escolheNaLista(componente<QComboBox>(m_janelas->extrato(), "Combo1"), QString::fromStdString(nome));
    }

    const fs::path m_dados = m_pasta / "dados";
    std::optional<PermissoesValem> m_permissoes;
};

class FalhaNoRelatorio : public DadosProprios,
                         public ::testing::WithParamInterface<std::tuple<Falha, Relatorio>> {
protected:
    Falha falha() const { return std::get<0>(GetParam()); }
    const Relatorio& relatorio() const { return std::get<1>(GetParam()); }
    bool eExtrato() const { return std::string_view(relatorio().nome) == kExtrato.nome; }

    void SetUp() override {
        // The program folder is the disk that fills up; the data folder lies on it too.
        if (falha() == Falha::DiscoCheio || falha() == Falha::DiscoCheioNaPagina) {
            m_disco.emplace(m_pasta);
        }
        DadosProprios::SetUp();
    }

    // What the command needs before it runs: the statement window open with the client picked.
    void prepara(JanelaPrincipal& janela) {
        if (!eExtrato()) {
            return;
        }
        escolheNoMenu(janela, relatorio().comando.item);
        esperaExtratoAtivo();
        escolheCliente(relatorio().argumentos[1]);
    }

    // The command, as the user gives it: "Visualizar" in the statement window; else the
    // shortcut or the menu item, with the date or the period typed and the file picked.
    void executa(JanelaPrincipal& janela) {
        const Relatorio& r = relatorio();
        if (eExtrato()) {
            clica(m_janelas->extrato(), "BitBtn1");
            return;
        }
        ativa(janela);
        executaComando(m_plataforma, janela, r.comando,
                       std::string_view(r.nome) == kArquivoGerado.nome ? std::optional(m_dados / r.lido)
                                                                       : std::nullopt);
    }

    fs::path lido() const { return m_dados / relatorio().lido; }

    void causa() {
        switch (falha()) {
        case Falha::ProgramaSomenteLeituraComCorpoAnterior:
            escreve("relatorio.tmp", kCorpoAnterior);
            [[fallthrough]];
        case Falha::ProgramaSomenteLeitura:
            permissoes(m_pasta, 0555);
            m_permissoes.emplace(m_pasta);
            break;
        case Falha::DadosSomenteLeitura:
            permissoes(m_dados, 0555);
            m_permissoes.emplace(m_pasta);
            break;
        case Falha::SemLeitura:
            permissoes(lido(), 0);
            m_permissoes.emplace(m_pasta);
            break;
        case Falha::DiscoCheio:
        case Falha::DiscoCheioNaPagina:
            m_disco->enche(falha() == Falha::DiscoCheioNaPagina ? 4096 : 0);
            m_plataforma.renomeacao = m_disco->antesDeRenomear();
            break;
        case Falha::AntesDeRenomear:
            m_plataforma.renomeacao = [](const fs::path&) { return false; };
            break;
        }
    }

    void remove() {
        m_permissoes.reset();
        m_plataforma.renomeacao = {};
        switch (falha()) {
        case Falha::ProgramaSomenteLeitura:
        case Falha::ProgramaSomenteLeituraComCorpoAnterior:
            permissoes(m_pasta, 0755);
            break;
        case Falha::DadosSomenteLeitura:
            permissoes(m_dados, 0755);
            break;
        case Falha::SemLeitura:
            permissoes(lido(), 0644);
            break;
        case Falha::DiscoCheio:
        case Falha::DiscoCheioNaPagina:
            m_disco->esvazia();
            break;
        case Falha::AntesDeRenomear:
            break;
        }
    }

    // The message of the fault; nothing when the report needs nothing the fault refuses.
    std::optional<std::string> mensagem() const {
        const fs::path pagina = m_pasta / "Relatorio.html";
        switch (falha()) {
        case Falha::ProgramaSomenteLeitura:
            return "Não foi possível gravar o arquivo " + (m_pasta / "relatorio.tmp").string() +
                   " (permissão negada).";
        case Falha::ProgramaSomenteLeituraComCorpoAnterior:
            return "Não foi possível gravar o arquivo " + pagina.string() + " (permissão negada).";
        case Falha::DadosSomenteLeitura:
            return std::nullopt;
        case Falha::SemLeitura:
            return "Não foi possível abrir o arquivo " + lido().string() + " (permissão negada).";
        case Falha::DiscoCheio:
        case Falha::DiscoCheioNaPagina:
            // A plain user's disk fills through the seam, as the page is renamed.
            if (!m_disco->real()) {
                return "Não foi possível substituir o arquivo " + pagina.string() + " (disco cheio).";
            }
            return "Não foi possível gravar o arquivo " +
                   (falha() == Falha::DiscoCheio ? m_pasta / "relatorio.tmp" : pagina).string() +
                   " (disco cheio).";
        case Falha::AntesDeRenomear:
            break;
        }
        return "Não foi possível substituir o arquivo " + pagina.string() + " (erro de entrada/saída).";
    }

    // The batch tool's page of the same report.
    PaginaFerramenta paginaDaFerramenta() {
        std::vector<std::string> argumentos = relatorio().argumentos;
        if (std::string_view(relatorio().nome) == kArquivoGerado.nome) {
            argumentos.push_back(lido().string());
        }
        return ferramenta(argumentos);
    }

    std::optional<DiscoCheio> m_disco;
};

TEST_P(FalhaNoRelatorio, MessageNamesTheFileNothingChangesAndTheNextRunWorks) {
    const std::optional<std::string> esperada = mensagem();
    std::string pagina;
    acessa({[&](JanelaPrincipal& janela) {
        prepara(janela);
        const auto antes = retrato(m_pasta);
        const auto dadosAntes = retrato(m_dados);
        causa();
        executa(janela);
        remove();
        EXPECT_EQ(retrato(m_dados), dadosAntes);
        if (!esperada) {
            // Reports only read the data folder: the page is made as ever.
            EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{});
            EXPECT_EQ(m_plataforma.paginas, std::vector<fs::path>{m_pasta / "Relatorio.html"});
        } else {
            EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{*esperada});
            EXPECT_TRUE(m_plataforma.paginas.empty());
            EXPECT_EQ(paginaPrograma(), kPaginaAnterior);
            auto depois = retrato(m_pasta);
            if (falha() == Falha::ProgramaSomenteLeituraComCorpoAnterior) {
                // The body left by the cut-short run (made after `antes`) is written over and
                // cannot be removed from the read-only folder; the next run removes it.
                ASSERT_EQ(depois.count("relatorio.tmp"), 1u);
                depois.erase("relatorio.tmp");
            }
            EXPECT_EQ(depois, antes);

            // The next command, with the fault gone.
            executa(janela);
            EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
            EXPECT_EQ(m_plataforma.paginas, std::vector<fs::path>{m_pasta / "Relatorio.html"});
        }
        EXPECT_FALSE(fs::exists(m_pasta / "relatorio.tmp"));
        EXPECT_FALSE(fs::exists(m_pasta / "Relatorio.html.tmp"));
        EXPECT_EQ(retrato(m_dados), dadosAntes);
        pagina = paginaPrograma();
        if (eExtrato()) {
            clica(m_janelas->extrato(), "BitBtn2");
        }
    }});
    const PaginaFerramenta esperadaFerramenta = paginaDaFerramenta();
    EXPECT_EQ(esperadaFerramenta.status, 0) << esperadaFerramenta.mensagens;
    EXPECT_TRUE(mesmosBytes(esperadaFerramenta.pagina, pagina));
}

std::string nomeDoCaso(const ::testing::TestParamInfo<std::tuple<Falha, Relatorio>>& info) {
    return std::string(nomeDa(std::get<0>(info.param))) + "_" + std::get<1>(info.param).nome;
}

INSTANTIATE_TEST_SUITE_P(Falhas, FalhaNoRelatorio,
                         ::testing::Combine(::testing::Values(Falha::ProgramaSomenteLeitura,
                                                              Falha::ProgramaSomenteLeituraComCorpoAnterior,
                                                              Falha::DadosSomenteLeitura, Falha::SemLeitura,
                                                              Falha::DiscoCheio, Falha::DiscoCheioNaPagina,
                                                              Falha::AntesDeRenomear),
                                            ::testing::ValuesIn(kRelatorios)),
                         nomeDoCaso);

enum class FalhaLeitura { SemLeitura, Apagado, Pasta };

void PrintTo(FalhaLeitura falha, std::ostream* saida) {
    *saida << (falha == FalhaLeitura::SemLeitura ? "SemLeitura"
               : falha == FalhaLeitura::Apagado  ? "Apagado"
                                                 : "Pasta");
}

class FalhaAoEncherExtrato : public DadosProprios, public ::testing::WithParamInterface<FalhaLeitura> {};

// The statement window fills its list from the client file each time it becomes active. With
// the file unreadable, gone or a folder: the message names it, nothing can be asked for, and
// coming back to the window once the file is back fills the list for the next statement.
TEST_P(FalhaAoEncherExtrato, MessageNamesTheClientFileAndTheWindowFillsOnceItIsBack) {
    const fs::path clientes = m_dados / "Veldra2.bin";
    const std::string original = conteudoDe(clientes);
    std::string esperada;
    switch (GetParam()) {
    case FalhaLeitura::SemLeitura:
        esperada = "Não foi possível abrir o arquivo " + clientes.string() + " (permissão negada).";
        break;
    case FalhaLeitura::Apagado:
        esperada = "O arquivo " + clientes.string() + " não foi encontrado.";
        break;
    case FalhaLeitura::Pasta:
        esperada = "Erro ao ler o arquivo " + clientes.string() + " (é uma pasta).";
        break;
    }
    std::string pagina;
    acessa({[&](JanelaPrincipal& janela) {
        JanelaExtratoCliente& extrato = m_janelas->extrato();
        auto& lista = componente<QComboBox>(extrato, "Combo1");
        const auto antes = retrato(m_pasta);
        switch (GetParam()) {
        case FalhaLeitura::SemLeitura:
            permissoes(clientes, 0);
            m_permissoes.emplace(m_pasta);
            break;
        case FalhaLeitura::Apagado:
            fs::remove(clientes);
            break;
        case FalhaLeitura::Pasta:
            fs::remove(clientes);
            fs::create_directory(clientes);
            break;
        }
        escolheNoMenu(janela, kExtrato.comando.item);
        esperaExtratoAtivo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_plataforma.mensagens.empty(); }));
        m_permissoes.reset();
        EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{esperada});
        EXPECT_EQ(lista.count(), 0);
        EXPECT_FALSE(componente<QPushButton>(extrato, "BitBtn1").isEnabled());
        EXPECT_TRUE(m_plataforma.paginas.empty());
        EXPECT_EQ(paginaPrograma(), kPaginaAnterior);

        fs::remove_all(clientes);
        gravaTudo(clientes, original);
        permissoes(clientes, 0644);
        EXPECT_EQ(retrato(m_pasta), antes);
        // Back to the statement from the main window, the client file readable again.
        ativa(janela);
        ativa(extrato);
        EXPECT_GT(lista.count(), 0);
        escolheCliente(kExtrato.argumentos[1]);
        clica(extrato, "BitBtn1");
        EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
        EXPECT_EQ(m_plataforma.paginas, std::vector<fs::path>{m_pasta / "Relatorio.html"});
        pagina = paginaPrograma();
        clica(extrato, "BitBtn2");
    }});
    EXPECT_TRUE(mesmosBytes(ferramenta(kExtrato.argumentos).pagina, pagina));
}

INSTANTIATE_TEST_SUITE_P(Falhas, FalhaAoEncherExtrato,
                         ::testing::Values(FalhaLeitura::SemLeitura, FalhaLeitura::Apagado,
                                           FalhaLeitura::Pasta),
                         [](const auto& caso) {
                             std::ostringstream nome;
                             PrintTo(caso.param, &nome);
                             return nome.str();
                         });

} // namespace
} // namespace veldra::testes
