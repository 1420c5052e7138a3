// The fault table of the access screen and the main window's activation: the start-up steps,
// the first run, the parameter import, the access-log line of "Acessar", the agreement-name
// rewrite and the log trim, each against the ways the file system can refuse. The message
// names the file, the data files are as they were, and the program goes on working once the
// fault is gone. And a path of the parameter file with a control character is refused.

#include "ambiente.h"
#include "data/arquivos.h"
#include "desktop/preparacao.h"
#include "falhas.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace veldra::testes {
namespace {

namespace fs = std::filesystem;

enum class Falha { SomenteLeitura, DiscoCheio, AntesDeRenomear, Apagado, Pasta, SemLeitura };

void PrintTo(Falha falha, std::ostream* saida) {
    constexpr const char* nomes[] = {"SomenteLeitura", "DiscoCheio", "AntesDeRenomear",
                                     "Apagado",        "Pasta",      "SemLeitura"};
    *saida << nomes[static_cast<int>(falha)];
}

std::string linhasNumeradas(int quantas) {
    std::string s;
    for (int i = 1; i <= quantas; ++i) {
        s += "01/12/2026 10:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ": Acesso\r\n";
    }
    return s;
}

// A program folder whose data folder (slot 16) is a folder of its own, on a disk that the
// tests can fill (tmpfs as root).
class Falhas : public Programa {
protected:
    void criaConvenioComDados(const std::function<void(std::vector<std::string>&)>& ajusta = {}) {
        m_disco.emplace(m_dados);
        std::vector<std::string> linhas = linhasParametrosIniciais(textoDePasta(m_pasta), respostasValidas());
        trocaSlot(linhas, 16, textoDePasta(m_dados));
        if (ajusta) {
            ajusta(linhas);
        }
        std::string conteudo;
        for (const auto& linha : linhas) {
            conteudo += linha + "\r\n";
        }
        escreve("Veldra1.bin", conteudo);
        gravaTudo(m_dados / "Veldra1.bin", conteudo);
        gravaTudo(m_dados / "Veldra2.bin", "CLIENTE\r\n");
        gravaTudo(m_dados / "Veldra3.bin", "");
        gravaTudo(m_dados / "Veldra4.bin", linhasNumeradas(3));
        std::string manual;
        for (const auto linha : linhasManual()) {
            manual.append(linha).append("\r\n");
        }
        gravaTudo(m_dados / "manual.txt", manual);
        for (const char* pasta : {"remessa", "retorno", "seguranc"}) {
            fs::create_directory(m_pasta / pasta);
        }
    }

    // Makes the fault on `arquivo` (of the data folder). Permissions hold for this thread, root
    // included, until `remove`.
    void causa(Falha falha, const fs::path& arquivo) {
        m_original = fs::is_regular_file(arquivo) ? leTudo(arquivo) : std::string();
        switch (falha) {
        case Falha::SomenteLeitura:
            permissoes(m_dados, 0555);
            m_permissoes.emplace(m_pasta);
            break;
        case Falha::DiscoCheio:
            m_disco->enche();
            m_plataforma.renomeacao = m_disco->antesDeRenomear();
            break;
        case Falha::AntesDeRenomear:
            m_plataforma.renomeacao = [](const fs::path&) { return false; };
            break;
        case Falha::Apagado:
            fs::remove(arquivo);
            break;
        case Falha::Pasta:
            fs::remove(arquivo);
            fs::create_directory(arquivo);
            break;
        case Falha::SemLeitura:
            permissoes(arquivo, 0);
            m_permissoes.emplace(m_pasta);
            break;
        }
    }

    void remove(Falha falha, const fs::path& arquivo) {
        m_permissoes.reset();
        m_plataforma.renomeacao = {};
        switch (falha) {
        case Falha::SomenteLeitura:
            permissoes(m_dados, 0755);
            break;
        case Falha::DiscoCheio:
            m_disco->esvazia();
            break;
        case Falha::AntesDeRenomear:
            break;
        case Falha::Apagado:
        case Falha::Pasta:
        case Falha::SemLeitura:
            fs::remove_all(arquivo);
            gravaTudo(arquivo, m_original);
            break;
        }
    }

    std::string mensagem(Falha falha, const fs::path& arquivo) const {
        const std::string nome = arquivo.string();
        switch (falha) {
        case Falha::SomenteLeitura:
            return "Não foi possível gravar o arquivo " + nome + " (permissão negada).";
        case Falha::DiscoCheio:
            return "Não foi possível " + std::string(m_disco->real() ? "gravar" : "substituir") +
                   " o arquivo " + nome + " (disco cheio).";
        case Falha::AntesDeRenomear:
            return "Não foi possível substituir o arquivo " + nome + " (erro de entrada/saída).";
        case Falha::Apagado:
            return "O arquivo " + nome + " não foi encontrado.";
        case Falha::Pasta:
            return "Erro ao ler o arquivo " + nome + " (é uma pasta).";
        case Falha::SemLeitura:
            break;
        }
        return "Não foi possível abrir o arquivo " + nome + " (permissão negada).";
    }

    // The user name and the password typed, each followed by Enter.
    void entra() {
        ativa(m_janelas->acesso());
        entraNoAcesso(m_janelas->acesso());
    }

    // The main window's activation again, as coming back from the client statement runs it;
    // waits for a message when one is expected.
    void reativa(JanelaPrincipal& janela, std::size_t mensagensEsperadas) {
        QWidget& extrato = m_janelas->extrato();
        extrato.show();
        ativa(extrato);
        ativa(janela);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_plataforma.mensagens.size() >= mensagensEsperadas; }, 5000));
        processaEventos();
        extrato.hide();
    }

    const fs::path m_dados = m_pasta / "dados";
    std::optional<DiscoCheio> m_disco; // the data folder, made by criaConvenioComDados
    std::optional<PermissoesValem> m_permissoes;
    std::string m_original;
};

class FalhaNaImportacao : public Falhas, public ::testing::WithParamInterface<Falha> {};

// The import at start-up: nothing is asked, Veldra1.bin and cliente.txt stay, the start-up
// stops there; the next start imports.
TEST_P(FalhaNaImportacao, MessageNamesTheParameterFileAndNothingChanges) {
    criaConvenioComDados();
    gravaTudo(m_dados / "cliente.txt", "06:NOVO NOME\r\n");
    const fs::path arquivo = m_dados / "Veldra1.bin";
    causa(GetParam(), arquivo);
    const auto antes = retrato(m_pasta);
    inicia();
    EXPECT_EQ(retrato(m_pasta), antes);
    remove(GetParam(), arquivo);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{mensagem(GetParam(), arquivo)});
    EXPECT_TRUE(m_plataforma.modais.empty());
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Label7");
    EXPECT_FALSE(m_plataforma.encerrado);

    m_janelas.reset();
    m_plataforma.mensagens.clear();
    m_plataforma.aoExibir([](QWidget& janela) { clica(janela, "BitBtn2"); });
    inicia();
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{});
    EXPECT_EQ(linhasDe(arquivo)[5], "06:NOVO NOME");
    EXPECT_FALSE(fs::exists(m_dados / "cliente.txt"));
}

INSTANTIATE_TEST_SUITE_P(Falhas, FalhaNaImportacao,
                         ::testing::Values(Falha::SomenteLeitura, Falha::DiscoCheio, Falha::AntesDeRenomear,
                                           Falha::Apagado, Falha::Pasta, Falha::SemLeitura));

class FalhaNoAcesso : public Falhas, public ::testing::WithParamInterface<Falha> {};

// "Acessar" cannot write its line: the main window does not open and the log stays; once
// the fault is gone, "Acessar" works without a new login.
TEST_P(FalhaNoAcesso, MessageNamesTheLogAndTheMainWindowDoesNotOpen) {
    criaConvenioComDados();
    inicia();
    entra();
    ASSERT_TRUE(componente<QPushButton>(m_janelas->acesso(), "BitBtn5").isEnabled());
    const fs::path log = m_dados / "Veldra4.bin";
    causa(GetParam(), log);
    const auto antes = retrato(m_pasta);
    clica(m_janelas->acesso(), "BitBtn5");
    processaEventos();
    EXPECT_EQ(retrato(m_pasta), antes);
    remove(GetParam(), log);
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{mensagem(GetParam(), log)});
    EXPECT_TRUE(m_plataforma.modais.empty());
    EXPECT_EQ(conteudoDe(log), linhasNumeradas(3));

    m_plataforma.aoExibir([](QWidget& janela) { janela.close(); });
    clica(m_janelas->acesso(), "BitBtn5");
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm1"});
    EXPECT_EQ(conteudoDe(log), linhasNumeradas(3) + "07/12/2026 14:05:33: Acesso\r\n");
    EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Falhas, FalhaNoAcesso,
                         ::testing::Values(Falha::SomenteLeitura, Falha::DiscoCheio, Falha::AntesDeRenomear,
                                           Falha::Apagado, Falha::Pasta, Falha::SemLeitura));

struct CasoAtivacao {
    Falha falha;
    bool nome; // the agreement-name rewrite; else the log trim
};

void PrintTo(const CasoAtivacao& caso, std::ostream* saida) {
    PrintTo(caso.falha, saida);
    *saida << (caso.nome ? " nome" : " log");
}

class FalhaNaAtivacao : public Falhas, public ::testing::WithParamInterface<CasoAtivacao> {};

// The main window's activation rewrites the parameter file (an agreement name over 20
// characters) and trims the log. Either refused: the message names the file, the file stays,
// the window stays usable, and the next activation does the work.
TEST_P(FalhaNaAtivacao, MessageNamesTheFileAndTheWindowStaysUsable) {
    const CasoAtivacao caso = GetParam();
    criaConvenioComDados();
    inicia();
    entra();
    const fs::path arquivo = m_dados / (caso.nome ? "Veldra1.bin" : "Veldra4.bin");
    m_plataforma.aoExibir([&](QWidget& tela) {
        auto& janela = static_cast<JanelaPrincipal&>(tela);
        ASSERT_TRUE(m_plataforma.mensagens.empty()) << m_plataforma.mensagens[0];
        if (caso.nome) {
            m_janelas->parametros()[6] = "NOME DE VINTE E TRES CH";
        } else {
            gravaTudo(arquivo, linhasNumeradas(25));
        }
        causa(caso.falha, arquivo);
        const auto antes = retrato(m_pasta);
        reativa(janela, 1);
        EXPECT_EQ(retrato(m_pasta), antes);
        remove(caso.falha, arquivo);
        EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{mensagem(caso.falha, arquivo)});
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(componente<QMenu>(janela, "Relatorios").menuAction()->isEnabled());

        reativa(janela, 1);
        EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
        if (caso.nome) {
            EXPECT_EQ(linhasDe(arquivo)[5], "06:NOME DE VINTE E TRES");
        } else {
            EXPECT_EQ(linhasDe(arquivo).size(), 20u);
        }
        janela.close();
    });
    clica(m_janelas->acesso(), "BitBtn5");
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm1"});
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaNaAtivacao,
    ::testing::Values(CasoAtivacao{Falha::SomenteLeitura, true}, CasoAtivacao{Falha::DiscoCheio, true},
                      CasoAtivacao{Falha::AntesDeRenomear, true}, CasoAtivacao{Falha::Apagado, true},
                      CasoAtivacao{Falha::Pasta, true}, CasoAtivacao{Falha::SemLeitura, true},
                      CasoAtivacao{Falha::SomenteLeitura, false}, CasoAtivacao{Falha::DiscoCheio, false},
                      CasoAtivacao{Falha::AntesDeRenomear, false}, CasoAtivacao{Falha::Apagado, false},
                      CasoAtivacao{Falha::Pasta, false}, CasoAtivacao{Falha::SemLeitura, false}));

// The start-up makes the data files that are missing; in a read-only data folder the first
// one is named, nothing is made, and the start-up stops.
TEST_F(Falhas, StartUpInAReadOnlyDataFolder) {
    criaConvenioComDados();
    fs::remove(m_dados / "Veldra4.bin");
    const auto antes = retrato(m_pasta);
    causa(Falha::SomenteLeitura, m_dados);
    inicia();
    remove(Falha::SomenteLeitura, m_dados);
    EXPECT_EQ(m_plataforma.mensagens,
              std::vector<std::string>{"Não foi possível gravar o arquivo " +
                                       (m_dados / "Veldra4.bin").string() + " (permissão negada)."});
    EXPECT_EQ(retrato(m_pasta), antes);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Label7");
    clica(m_janelas->acesso(), "BitBtn3");
    EXPECT_FALSE(m_janelas->acesso().isVisible());
}

// The first run in a program folder where nothing can be written (for root too).
TEST_F(Falhas, FirstRunInAReadOnlyProgramFolder) {
    const RespostasConvenio r = respostasValidas();
    m_plataforma.respondeEntrada(r.codigo);
    m_plataforma.respondeEntrada(r.nome);
    m_plataforma.respondeEntrada(r.conta);
    permissoes(m_pasta, 0555);
    {
        PermissoesValem valem(m_pasta);
        inicia();
    }
    permissoes(m_pasta, 0755);
    EXPECT_EQ(m_plataforma.mensagens,
              std::vector<std::string>{"Não foi possível gravar o arquivo " +
                                       (m_pasta / "Veldra1.bin").string() + " (permissão negada)."});
    EXPECT_TRUE(fs::is_empty(m_pasta));
    EXPECT_FALSE(m_plataforma.encerrado);
}

// A NUL byte in slot 16 used to cut the data folder short: the start-up made the file "sub"
// in the program folder. Now the slot is named, nothing is made, and no login opens the main
// window with that folder.
TEST_F(Falhas, DataFolderWithANulByteIsRefusedNamingTheSlot) {
    const std::string pasta = textoDePasta(m_pasta);
    std::string slot16 = pasta + "sub";
    slot16.push_back('\0');
    slot16 += "x/";
    criaConvenio([&](auto& linhas) { trocaSlot(linhas, 16, slot16); });
    const auto antes = retrato(m_pasta);
    inicia();
    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_EQ(
        m_plataforma.mensagens[0],
        "O parâmetro 16 (pasta de dados) contém um caractere de controle (NUL) e não pode ser usado: \"" +
            pasta + "sub<NUL>x/\".\rCorrija a linha 16 de " + pasta + "Veldra1.bin.");
    EXPECT_EQ(retrato(m_pasta), antes);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Label7");

    entra();
    EXPECT_FALSE(componente<QPushButton>(m_janelas->acesso(), "BitBtn5").isEnabled());
    clica(m_janelas->acesso(), "BitBtn5");
    EXPECT_TRUE(m_plataforma.modais.empty());
    EXPECT_EQ(retrato(m_pasta), antes);
}

} // namespace
} // namespace veldra::testes
