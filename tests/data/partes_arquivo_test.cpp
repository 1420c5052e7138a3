#include "data/partes_arquivo.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldra {
namespace {

using testes::PastaTeste;
using Linhas = std::vector<std::string>;

// Every piece read in turn, each numbering its lines on from the one before, as the reports
// number them in an error: the lines of the file, each once, in order, with their numbers.
Linhas linhasDasPartes(const PartesArquivo& partes) {
    Linhas linhas;
    for (std::size_t k = 0; k < partes.quantidade(); ++k) {
        LeitorLinhas leitor = partes.leitor(k, linhas.size() + 1);
        std::string_view linha;
        while (leitor.proxima(linha)) {
            linhas.emplace_back(linha);
            EXPECT_EQ(leitor.numeroLinha(), linhas.size());
        }
        EXPECT_FALSE(leitor.falhou());
    }
    return linhas;
}

Linhas linhasDeUmaVez(const std::filesystem::path& arquivo) {
    auto leitor = LeitorLinhas::abre(arquivo);
    EXPECT_TRUE(leitor);
    leitor->limitaLinhas(kLimiteLinha);
    Linhas linhas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        linhas.emplace_back(linha);
    }
    return linhas;
}

TEST(PartesArquivo, PiecesHoldEveryLineOnceInOrder) {
    std::string muitas;
    for (int i = 0; i < 2'000; ++i) {
        muitas += std::to_string(i) + (i % 3 == 0 ? "\n" : "\r\n");
    }
    const std::string_view casos[] = {
        "a\r\nb\r\n",
        "a\r\nb",       // last line without a line end
        "\r\n\r\n\r\n", // empty lines only
        "a\rb\r\nc\r",  // bare CRs are data; a line end cut after its CR
        "sem fim de linha", muitas,
    };
    PastaTeste pasta;
    // Pieces of one byte (a piece per line), of sizes that end in the middle of a CR LF, and
    // larger than the file (one piece).
    for (const std::uint64_t tamanho : {1, 2, 3, 7, 4096, 1 << 20}) {
        for (const auto conteudo : casos) {
            pasta.escreve("f.bin", conteudo);
            const auto partes = PartesArquivo::divide(pasta / "f.bin", tamanho);
            ASSERT_TRUE(partes);
            EXPECT_EQ(linhasDasPartes(*partes), linhasDeUmaVez(pasta / "f.bin"))
                << "pedaços de " << tamanho << ", bytes: " << ::testing::PrintToString(std::string(conteudo));
        }
    }
}

TEST(PartesArquivo, ALineLongerThanAPieceStaysWholeInOnePiece) {
    PastaTeste pasta;
    const std::string longa(100'000, 'x');
    pasta.escreve("f.bin", "a\r\n" + longa + "\r\nb\r\nc\r\n");
    const auto partes = PartesArquivo::divide(pasta / "f.bin", 10);
    ASSERT_TRUE(partes);
    EXPECT_EQ(partes->quantidade(), 2u); // "a" and the long line; "b" and "c"
    EXPECT_EQ(linhasDasPartes(*partes), (Linhas{"a", longa, "b", "c"}));
}

TEST(PartesArquivo, WhatIsNotARegularFileWithBytesIsReadTheUsualWay) {
    PastaTeste pasta;
    pasta.escreve("vazio.bin", "");
    ASSERT_EQ(::mkfifo((pasta / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(pasta / "pasta");
    for (const char* nome : {"vazio.bin", "fifo", "pasta", "falta.bin"}) {
        EXPECT_FALSE(PartesArquivo::divide(pasta / nome, 10)) << nome;
    }
}

TEST(PartesArquivo, FileCutShortByAnotherProgramIsAnErrorNotACrash) {
    PastaTeste pasta;
    std::string conteudo;
    for (int i = 0; i < 20'000; ++i) {
        conteudo += std::string(120, static_cast<char>('a' + i % 26)) + "\r\n";
    }
    pasta.escreve("Veldra3.bin", conteudo);
    const auto partes = PartesArquivo::divide(pasta / "Veldra3.bin", 1 << 20);
    ASSERT_TRUE(partes);
    ASSERT_EQ(partes->quantidade(), 3u);
    LeitorLinhas primeira = partes->leitor(0, 1);
    std::string_view linha;
    ASSERT_TRUE(primeira.proxima(linha));
    // Another program empties the file while its pieces are being read.
    ASSERT_EQ(::truncate((pasta / "Veldra3.bin").c_str(), 0), 0);
    LeitorLinhas ultima = partes->leitor(2, 1);
    while (ultima.proxima(linha)) {
    }
    EXPECT_TRUE(ultima.falhou());
    EXPECT_EQ(ultima.erro().mensagem(), "O arquivo " + (pasta / "Veldra3.bin").string() +
                                            " foi alterado por outro programa durante a leitura.");
}

} // namespace
} // namespace veldra
