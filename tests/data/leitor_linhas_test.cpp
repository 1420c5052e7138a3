#include "common/cp1252.h"
#include "data/leitor_linhas.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace veldra {
namespace {

using testes::PastaTeste;

std::vector<std::string> todasAsLinhas(const std::filesystem::path& arquivo,
                                       std::size_t bloco = LeitorLinhas::kTamanhoBloco) {
    auto leitor = LeitorLinhas::abre(arquivo, bloco);
    EXPECT_TRUE(leitor);
    std::vector<std::string> linhas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        linhas.emplace_back(linha);
        EXPECT_EQ(leitor->numeroLinha(), linhas.size());
    }
    EXPECT_FALSE(leitor->falhou());
    return linhas;
}

using Linhas = std::vector<std::string>;

// The reader's blocks: the default, and blocks so small that lines and line ends fall across
// their boundaries (a mapped page; the read buffer of a pipe-like source).
class LeitorLinhasBlocos : public ::testing::TestWithParam<std::size_t> {};

INSTANTIATE_TEST_SUITE_P(Tamanhos, LeitorLinhasBlocos,
                         ::testing::Values(LeitorLinhas::kTamanhoBloco, 1, 7, 4096));

TEST_P(LeitorLinhasBlocos, LineEnds) {
    const std::pair<std::string_view, Linhas> casos[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},             // last line without a line end
        {"a\r\n\r\nb\r\n", {"a", "", "b"}}, // an empty line is a line
        {"a\rb\r\n", {"a\rb"}},             // a bare CR is data
        {"a\r\nb\r", {"a", "b"}},           // a line end cut after its CR
        {std::string_view("a\0b\r\n\xFF", 6), {std::string("a\0b", 3), "\xFF"}},
    };
    PastaTeste pasta;
    for (const auto& [bytes, esperado] : casos) {
        pasta.escreve("f.bin", bytes);
        EXPECT_EQ(todasAsLinhas(pasta / "f.bin", GetParam()), esperado)
            << "bytes: " << ::testing::PrintToString(std::string(bytes));
    }
}

TEST_P(LeitorLinhasBlocos, LongLinesAndLineEndsAcrossBlocks) {
    PastaTeste pasta;
    const std::string longa(3'000'000, 'x');
    std::string conteudo = "curta\r\n" + longa + "\r\n";
    // Many short lines so that line ends fall on every position of a buffer boundary.
    Linhas esperado = {"curta", longa};
    const int curtas = GetParam() < 100 ? 3'000 : 300'000;
    for (int i = 0; i < curtas; ++i) {
        esperado.push_back(std::to_string(i));
        conteudo += esperado.back() + "\r\n";
    }
    esperado.push_back("fim");
    conteudo += "fim";
    pasta.escreve("f.bin", conteudo);
    EXPECT_EQ(todasAsLinhas(pasta / "f.bin", GetParam()), esperado);
}

TEST(LeitorLinhas, PipesAreReadToo) {
    // A source that cannot be mapped goes through the read buffer.
    PastaTeste pasta;
    const auto fifo = pasta / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread escritor([&] { testes::gravaTudo(fifo, "a\r\nb\r\nc"); });
    EXPECT_EQ(todasAsLinhas(fifo, 2), (Linhas{"a", "b", "c"}));
    escritor.join();
}

TEST(LeitorLinhas, FileCutShortByAnotherProgramIsAnErrorNotACrash) {
    PastaTeste pasta;
    std::string conteudo;
    for (int i = 0; i < 20'000; ++i) {
        conteudo += std::string(120, static_cast<char>('a' + i % 26)) + "\r\n";
    }
    pasta.escreve("Veldra3.bin", conteudo);
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin", 1 << 20);
    ASSERT_TRUE(leitor);
    std::string_view linha;
    ASSERT_TRUE(leitor->proxima(linha));
    // Another program empties the file while it is mapped.
    ASSERT_EQ(::truncate((pasta / "Veldra3.bin").c_str(), 0), 0);
    std::uint64_t soma = 0;
    for (const char c : linha) {
        soma += static_cast<unsigned char>(c); // the line handed out can still be touched
    }
    while (leitor->proxima(linha)) {
    }
    EXPECT_TRUE(leitor->falhou());
    EXPECT_EQ(leitor->erro().mensagem(), "O arquivo " + (pasta / "Veldra3.bin").string() +
                                             " foi alterado por outro programa durante a leitura.");
    EXPECT_LE(soma, 255u * 120u);
}

TEST(LeitorLinhas, MissingFileIsAnErrorNamingIt) {
    PastaTeste pasta;
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin");
    ASSERT_FALSE(leitor);
    EXPECT_EQ(leitor.erro().tipo, Erro::Tipo::Abrir);
    EXPECT_NE(leitor.erro().mensagem().find("Veldra3.bin"), std::string::npos);
    EXPECT_NE(leitor.erro().mensagem().find("encontrado"), std::string::npos);
}

TEST(LeitorLinhas, ReadingAFolderFails) {
    PastaTeste pasta;
    std::filesystem::create_directory(pasta / "Veldra3.bin");
    // A folder opens for reading; its first read fails (EISDIR).
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin");
    ASSERT_TRUE(leitor) << leitor.erro().mensagem();
    std::string_view linha;
    EXPECT_FALSE(leitor->proxima(linha));
    EXPECT_TRUE(leitor->falhou());
    EXPECT_EQ(leitor->erro().tipo, Erro::Tipo::Ler);
    EXPECT_NE(leitor->erro().mensagem().find("Erro ao ler o arquivo " + (pasta / "Veldra3.bin").string()),
              std::string::npos);
}

TEST(LeitorLinhas, Count) {
    PastaTeste pasta;
    pasta.escreve("f.bin", "a\r\n\r\nc");
    EXPECT_EQ(*contaLinhas(pasta / "f.bin"), 3u);
    pasta.escreve("vazio.bin", "");
    EXPECT_EQ(*contaLinhas(pasta / "vazio.bin"), 0u);
    EXPECT_FALSE(contaLinhas(pasta / "nada.bin"));
}

} // namespace
} // namespace veldra

namespace veldra {
namespace {

// A line longer than the limit is handed out cut, whatever the blocks; the lines after it
// are whole; counting holds no line at all.
TEST_P(LeitorLinhasBlocos, LinesLongerThanTheLimitAreCut) {
    PastaTeste pasta;
    const std::string longa(100'000, 'x');
    // Exactly the limit, with its CR LF or a bare CR at the end of the file, is not cut; one
    // byte over it is, a CR inside the line included.
    pasta.escreve("f.bin", "abc\r\n" + longa + "\r\nde\r\n" + std::string(8, 'z') + "\r\n" +
                               std::string(8, 'w') + "\rw\n" + std::string(8, 'v') + "\r\r\n" +
                               std::string(9, 'y') + "\r");
    auto leitor = LeitorLinhas::abre(pasta / "f.bin", GetParam());
    ASSERT_TRUE(leitor);
    leitor->limitaLinhas(8);
    Linhas linhas;
    std::vector<bool> cortadas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        linhas.emplace_back(linha);
        cortadas.push_back(leitor->linhaCortada());
    }
    EXPECT_EQ(linhas, (Linhas{"abc", "xxxxxxxx", "de", "zzzzzzzz", "wwwwwwww", "vvvvvvvv", "yyyyyyyy"}));
    EXPECT_EQ(cortadas, (std::vector<bool>{false, true, false, false, true, true, true}));
    EXPECT_FALSE(leitor->falhou());
    EXPECT_EQ(
        leitor->erroLinhaCortada().mensagem(),
        "A linha 7 do arquivo " + (pasta / "f.bin").string() +
            std::string(" tem mais de 8 caracteres e não pode ser lida. Corrija ou apague essa linha."_w));
    EXPECT_EQ(*contaLinhas(pasta / "f.bin"), 7u);

    // A file of CR without LF is one line.
    pasta.escreve("cr.bin", "a\rb\rc\r");
    EXPECT_EQ(*contaLinhas(pasta / "cr.bin"), 1u);
}

} // namespace
} // namespace veldra
