// The first start in an empty folder, later starts, and start-up steps that fail.

#include "ambiente.h"
#include "data/gravacao.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace veldra::testes {
namespace {

using PrimeiraExecucao = Programa;

// Each cancel makes entrada return that prompt's default; the expected message holds only the
// agency problem, so the defaults pass every other check, yet the program still ends without
// writing Veldra1.bin.
TEST_F(PrimeiraExecucao, CancelOnEveryPromptLeavesOnlyTheAgencyProblem) {
    for (int i = 0; i < 3; ++i) {
        m_plataforma.cancelaEntrada();
    }
    inicia();
    // Titles appear in the order the program asks: code, name, account.
    EXPECT_EQ(m_plataforma.entradas, (std::vector<std::string>{"Código do Convênio", "Nome do Convênio",
                                                               "Conta-Corrente do Convênio"}));
    EXPECT_EQ(m_plataforma.mensagens,
              std::vector<std::string>{"O convênio não pode ser incluído. Erro:\r Conta com AG inválida"});
    EXPECT_TRUE(m_plataforma.encerrado);
    EXPECT_FALSE(m_janelas->acesso().isVisible());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Veldra1.bin"));
}

// Three bad answers give four problems, all in one message after "Erro:\r" in the order code,
// name, account format, agency, and the program ends.
TEST_F(PrimeiraExecucao, EveryProblemIsListedInOneMessage) {
    m_plataforma.respondeEntrada("12345611000");
    m_plataforma.respondeEntrada("");
    m_plataforma.respondeEntrada("0000.000.0000000-0");
    inicia();
    EXPECT_EQ(
        m_plataforma.mensagens,
        std::vector<std::string>{"O convênio não pode ser incluído. Erro:\rO código do convênio não foi "
                                 "digitado completo. O nome do convênio não foi digitado. O número da conta "
                                 "não foi digitado no formato esperado. Conta com AG inválida"});
    EXPECT_TRUE(m_plataforma.encerrado);
}

// A 25-character name is kept as its first 20 in slot 06: "NOME DE VINTE E CINCO CHR" becomes
// "NOME DE VINTE E CINC".
TEST_F(PrimeiraExecucao, GoodAnswersCreateTheAgreementFilesFoldersAndManual) {
    const RespostasConvenio r = respostasValidas();
    m_plataforma.respondeEntrada(r.codigo);
    m_plataforma.respondeEntrada("NOME DE VINTE E CINCO CHR");
    m_plataforma.respondeEntrada(r.conta);
    inicia();

    // front() is streamed only when the expectation fails, so the vector is never empty then.
    EXPECT_TRUE(m_plataforma.mensagens.empty()) << m_plataforma.mensagens.front();
    EXPECT_FALSE(m_plataforma.encerrado);
    const auto parametros = linhasDe(m_pasta / "Veldra1.bin");
    // 34 parameter lines: index 5 is slot 06, index 15 slot 16 (the program folder with a trailing
    // slash), index 33 slot 99.
    ASSERT_EQ(parametros.size(), 34u);
    EXPECT_EQ(parametros[5], "06:NOME DE VINTE E CINC");
    EXPECT_EQ(parametros[15], "16:" + m_pasta.string() + "/");
    EXPECT_EQ(parametros[33], "99:GRUPO04");
    for (const char* pasta : {"remessa", "retorno", "seguranc"}) {
        EXPECT_TRUE(std::filesystem::is_directory(m_pasta / pasta)) << pasta;
    }
    for (const char* arquivo : {"Veldra2.bin", "Veldra3.bin", "Veldra4.bin"}) {
        // The client, entry and log files start empty.
        EXPECT_EQ(conteudoDe(m_pasta / arquivo), "") << arquivo;
    }
    EXPECT_EQ(linhasDe(m_pasta / "manual.txt").size(), 28u);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Versão: 2.8");
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label8").text(), "07/12/2026 14:05:33");
    // BitBtn5 starts disabled after a first run.
    EXPECT_FALSE(componente<QPushButton>(m_janelas->acesso(), "BitBtn5").isEnabled());
}

// A program folder whose path Windows-1252 cannot hold: one message naming it, nothing asked,
// nothing written, and the program ends.
TEST_F(PrimeiraExecucao, FolderWithACharacterOutsideWindows1252EndsWithoutWriting) {
    const std::filesystem::path pasta = m_pasta / "程序";
    std::filesystem::create_directory(pasta);
    // iniciaPrograma is called directly so the program starts in the subfolder rather than
    // m_pasta.
    m_janelas = iniciaPrograma(m_plataforma, pasta);
    ASSERT_NE(m_janelas, nullptr);
    processaEventos();

    EXPECT_TRUE(m_plataforma.entradas.empty());
    EXPECT_EQ(m_plataforma.mensagens,
              std::vector<std::string>{"O programa não pode ser usado na pasta\r" + m_pasta.string() +
                                       "/??\rO nome dessa pasta tem caracteres que os arquivos do convênio "
                                       "não conseguem guardar.\rCopie o programa para uma pasta cujo nome "
                                       "tenha só letras, números e acentos do português e abra-o de novo."});
    EXPECT_TRUE(m_plataforma.encerrado);
    EXPECT_FALSE(m_janelas->acesso().isVisible());
    // Not even a temporary file remains in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
}

TEST_F(PrimeiraExecucao, SecondStartCreatesNothingAndALostLogComesBackEmpty) {
    criaConvenio();
    inicia();
    // The windows are destroyed before the files are changed, so the second start reads them
    // fresh.
    m_janelas.reset();
    escreve("Veldra2.bin", "CLIENTE\r\n");
    std::filesystem::remove(m_pasta / "Veldra4.bin");
    // Path and write time of every entry before the second start, to find anything created or
    // rewritten.
    std::vector<std::pair<std::filesystem::path, std::filesystem::file_time_type>> antes;
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_pasta)) {
        antes.emplace_back(e.path(), e.last_write_time());
    }

    inicia();
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    std::size_t vistos = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_pasta)) {
        // Veldra4.bin was removed before the snapshot, so it is checked only for coming back empty
        // and left out of the count.
        if (e.path().filename() == "Veldra4.bin") {
            EXPECT_EQ(conteudoDe(e.path()), "");
            continue;
        }
        ++vistos;
        const auto it =
            std::find_if(antes.begin(), antes.end(), [&](const auto& a) { return a.first == e.path(); });
        ASSERT_NE(it, antes.end()) << "created: " << e.path();
        EXPECT_EQ(it->second, e.last_write_time()) << "rewritten: " << e.path();
    }
    // Equal counts together with each entry found in antes mean nothing was created and nothing
    // vanished.
    EXPECT_EQ(vistos, antes.size());
    EXPECT_EQ(conteudoDe(m_pasta / "Veldra2.bin"), "CLIENTE\r\n");
}

// A program folder where nothing can be written (the write fails as it does on a
// read-only folder, also for root): the message tells the file, nothing is left behind,
// and the screen stays without going on.
TEST_F(PrimeiraExecucao, FolderThatRefusesTheParameterFile) {
    const RespostasConvenio r = respostasValidas();
    m_plataforma.respondeEntrada(r.codigo);
    m_plataforma.respondeEntrada(r.nome);
    m_plataforma.respondeEntrada(r.conta);
    // A rename that returns false makes replacing Veldra1.bin fail; the message reports it as an
    // input/output error.
    m_plataforma.renomeacao = [](const std::filesystem::path&) { return false; };
    inicia();

    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_EQ(m_plataforma.mensagens[0], "Não foi possível substituir o arquivo " +
                                             (m_pasta / "Veldra1.bin").string() +
                                             " (erro de entrada/saída).");
    EXPECT_FALSE(m_plataforma.encerrado);
    // The failed replace leaves no file behind, not even the temporary one.
    EXPECT_TRUE(std::filesystem::is_empty(m_pasta));
    // Label7 keeps its design-time text, so the access screen was not filled in.
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Label7");
}

TEST_F(PrimeiraExecucao, MissingDataFolderIsReportedAndTheStartUpStops) {
    // Slot 16 names the data folder; pointing it at a path that does not exist makes the first
    // write there, Veldra2.bin, fail.
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 16, "/nao/existe/dados/"); });
    inicia();
    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_EQ(
        m_plataforma.mensagens[0],
        "Não foi possível gravar o arquivo /nao/existe/dados/Veldra2.bin (arquivo ou pasta inexistente).");
    // The start-up stops but the program is not ended.
    EXPECT_FALSE(m_plataforma.encerrado);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Label7");
}

TEST_F(PrimeiraExecucao, ParameterLineWithoutANumberIsReported) {
    // Inserted before index 3, the bad line is the file's fourth, hence "linha 4".
    criaConvenio([](auto& linhas) { linhas.insert(linhas.begin() + 3, "ab:X"); });
    inicia();
    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_EQ(m_plataforma.mensagens[0], "Número de parâmetro inválido na linha 4 de Veldra1.bin: \"ab:X\"");
    EXPECT_FALSE(m_plataforma.encerrado);
    // The start-up stops at the bad parameter line, so manual.txt is never written.
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "manual.txt"));
}

} // namespace
} // namespace veldra::testes
