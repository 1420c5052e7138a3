/*
 * Tests LeitorLinhas, which hands out a file's lines one at a time as views. It covers which byte
 * sequences end a line, lines far longer than the read buffer, and the errors for a missing path
 * or a folder. The helpers contaLinhas and leArquivoInteiro are tested at the end.
 */
#include "data/leitor_linhas.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <vector>

namespace veldra {
namespace {

using testes::PastaTeste;

// Drains a reader and checks two things along the way. numeroLinha must count lines from 1 after
// each proxima. falhou must stay false at the end, which tells a normal end of file apart from a
// read error.
std::vector<std::string> todasAsLinhas(const std::filesystem::path& arquivo) {
    auto leitor = LeitorLinhas::abre(arquivo);
    EXPECT_TRUE(leitor);
    std::vector<std::string> linhas;
    std::string_view linha;
    // Each view is copied into a string before the next call.
    while (leitor->proxima(linha)) {
        linhas.emplace_back(linha);
        EXPECT_EQ(leitor->numeroLinha(), linhas.size());
    }
    EXPECT_FALSE(leitor->falhou());
    return linhas;
}

using Linhas = std::vector<std::string>;

TEST(LeitorLinhas, LineEnds) {
    // Both CRLF and LF end a line. A CR is dropped only when it directly precedes LF or is the
    // file's last byte. NUL and 0xFF pass through as data.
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
        EXPECT_EQ(todasAsLinhas(pasta / "f.bin"), esperado)
            << "bytes: " << ::testing::PrintToString(std::string(bytes));
    }
}

// The 3,000,000-character line cannot fit in one buffer fill. The 300,000 short numbered lines put
// line ends at every offset relative to a refill. The final "fim" has no line end.
TEST(LeitorLinhas, LinesLongerThanTheBufferAndAcrossRefills) {
    PastaTeste pasta;
    const std::string longa(3'000'000, 'x');
    std::string conteudo = "curta\r\n" + longa + "\r\n";
    // Many short lines so that line ends fall on every position of a buffer boundary.
    Linhas esperado = {"curta", longa};
    for (int i = 0; i < 300'000; ++i) {
        esperado.push_back(std::to_string(i));
        conteudo += esperado.back() + "\r\n";
    }
    esperado.push_back("fim");
    conteudo += "fim";
    pasta.escreve("f.bin", conteudo);
    EXPECT_EQ(todasAsLinhas(pasta / "f.bin"), esperado);
}

TEST(LeitorLinhas, MissingFileIsAnErrorNamingIt) {
    PastaTeste pasta;
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin");
    ASSERT_FALSE(leitor);
    // The error has the Abrir type, and its message names the file and contains "encontrado".
    EXPECT_EQ(leitor.erro().tipo, Erro::Tipo::Abrir);
    EXPECT_NE(leitor.erro().mensagem().find("Veldra3.bin"), std::string::npos);
    EXPECT_NE(leitor.erro().mensagem().find("encontrado"), std::string::npos);
}

TEST(LeitorLinhas, ReadingAFolderFails) {
    PastaTeste pasta;
    std::filesystem::create_directory(pasta / "Veldra3.bin");
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin");
    if (!leitor) {
        return; // some systems refuse to open a folder at all
    }
    std::string_view linha;
    // Opening may succeed, but the first read then fails: proxima returns false and falhou reports
    // it, so the failure is not mistaken for an empty file.
    EXPECT_FALSE(leitor->proxima(linha));
    EXPECT_TRUE(leitor->falhou());
    EXPECT_NE(leitor->erro().mensagem().find("Erro ao ler o arquivo"), std::string::npos);
}

TEST(LeitorLinhas, CountAndWholeFile) {
    PastaTeste pasta;
    pasta.escreve("f.bin", "a\r\n\r\nc");
    // The unterminated "c" counts as a third line. A missing file gives a failed result instead of
    // zero.
    EXPECT_EQ(*contaLinhas(pasta / "f.bin"), 3u);
    const auto tudo = leArquivoInteiro(pasta / "f.bin");
    ASSERT_TRUE(tudo);
    EXPECT_EQ(std::string(tudo->begin(), tudo->end()), "a\r\n\r\nc");
    EXPECT_FALSE(contaLinhas(pasta / "nada.bin"));
}

} // namespace
} // namespace veldra
