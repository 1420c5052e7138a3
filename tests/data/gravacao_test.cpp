/*
 * Tests the file-writing helpers. substituiArquivo writes new content to a work file and renames
 * it over the target, with an optional check that runs between the write and the rename. Also
 * covered are criaSeAusente, case-insensitive file lookup with localizaArquivo and existeArquivo,
 * and textoDePasta and pastaDeTexto, which convert a folder path to text and back. Every test
 * writes inside a PastaTeste folder.
 */
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldra {
namespace {

using testes::PastaTeste;

TEST(SubstituiArquivo, ReplacesAndLeavesNoWorkFile) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin", "velho\r\n");
    // The work file is gone after a successful replace.
    ASSERT_TRUE(substituiArquivo(pasta / "Veldra1.bin", pasta / "veldra1.tmp", "novo\r\n"));
    EXPECT_EQ(pasta.le("Veldra1.bin"), "novo\r\n");
    EXPECT_FALSE(pasta.existe("veldra1.tmp"));
}

TEST(SubstituiArquivo, FailureBeforeTheRenameKeepsTheOldFileWhole) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin", "velho\r\n");
    bool chamado = false;
    // The callback gets the work file's path after the content is written and before the rename.
    // Returning false aborts the replace: the old file stays whole, the work file is removed, and
    // the error message names the target.
    const auto r = substituiArquivo(pasta / "Veldra1.bin", pasta / "veldra1.tmp", "novo\r\n",
                                    [&chamado](const std::filesystem::path& trabalho) {
                                        // The work file is complete and on disk at this moment.
                                        chamado = testes::leTudo(trabalho) == "novo\r\n";
                                        return false;
                                    });
    ASSERT_FALSE(r);
    EXPECT_TRUE(chamado);
    EXPECT_EQ(pasta.le("Veldra1.bin"), "velho\r\n");
    EXPECT_FALSE(pasta.existe("veldra1.tmp"));
    EXPECT_NE(r.erro().mensagem().find("Veldra1.bin"), std::string::npos);
}

TEST(SubstituiArquivo, KeepsThePermissionsOfTheOldFile) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin", "velho\r\n");
    ::chmod((pasta / "Veldra1.bin").c_str(), 0640);
    ASSERT_TRUE(substituiArquivo(pasta / "Veldra1.bin", pasta / "veldra1.tmp", "novo\r\n"));
    struct stat st {};
    ::stat((pasta / "Veldra1.bin").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SubstituiArquivo, ReadOnlyFolderGivesAPortugueseMessageAndKeepsTheFile) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin", "velho\r\n");
    // The block runs in a child process that reports through its exit code. Only code 0, meaning
    // every condition held, passes. The expected message bytes are Windows-1252.
    EXPECT_EXIT(
        {
            testes::tornaSomenteLeitura(pasta.caminho());
            const auto r = substituiArquivo(pasta / "Veldra1.bin", pasta / "veldra1.tmp", "novo\r\n");
            const bool ok = !r && r.erro().mensagem().find("permiss\xE3o negada") != std::string::npos &&
                            pasta.le("Veldra1.bin") == "velho\r\n" && !pasta.existe("veldra1.tmp");
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// An existing file is left with its content, a missing one is created empty, and a missing parent
// folder makes the call fail instead of being created.
TEST(CriaSeAusente, CreatesEmptyAndLeavesExistingAlone) {
    PastaTeste pasta;
    pasta.escreve("Veldra2.bin", "cliente\r\n");
    ASSERT_TRUE(criaSeAusente(pasta / "Veldra2.bin"));
    ASSERT_TRUE(criaSeAusente(pasta / "Veldra3.bin"));
    EXPECT_EQ(pasta.le("Veldra2.bin"), "cliente\r\n");
    EXPECT_EQ(pasta.le("Veldra3.bin"), "");
    EXPECT_FALSE(criaSeAusente(pasta / "nada" / "Veldra3.bin"));
}

// Lookup ignores letter case, but a name that exists only as a folder does not count as a file.
TEST(LocalizaArquivo, IgnoresLetterCase) {
    PastaTeste pasta;
    pasta.escreve("VELDRA3.BIN", "x");
    EXPECT_EQ(localizaArquivo(pasta.caminho(), "Veldra3.bin"), pasta / "VELDRA3.BIN");
    EXPECT_TRUE(existeArquivo(pasta.caminho(), "veldra3.bin"));
    // Missing: the spelling given, for creating it.
    EXPECT_EQ(localizaArquivo(pasta.caminho(), "Veldra5.bin"), pasta / "Veldra5.bin");
    EXPECT_FALSE(existeArquivo(pasta.caminho(), "Veldra5.bin"));
    // The exact spelling wins when both exist.
    pasta.escreve("Veldra3.bin", "y");
    EXPECT_EQ(localizaArquivo(pasta.caminho(), "Veldra3.bin"), pasta / "Veldra3.bin");
    // A folder of that name is not a file.
    std::filesystem::create_directory(pasta / "manual.txt");
    EXPECT_FALSE(existeArquivo(pasta.caminho(), "MANUAL.TXT"));
    // A missing folder finds nothing and does not throw.
    EXPECT_FALSE(existeArquivo(pasta / "nada", "Veldra3.bin"));
}

// The UTF-8 path is converted to single-byte text ("\xC3\xA3" becomes "\xE3"). A trailing
// separator is added only when absent, and pastaDeTexto restores the UTF-8 path.
TEST(TextoDePasta, EndsInTheSeparatorAndRoundTrips) {
    EXPECT_EQ(textoDePasta("/home/jo\xC3\xA3o/veldra"), "/home/jo\xE3o/veldra/");
    EXPECT_EQ(textoDePasta("/dados/"), "/dados/");
    EXPECT_EQ(pastaDeTexto("/home/jo\xE3o/veldra/"), std::filesystem::path("/home/jo\xC3\xA3o/veldra/"));
}

} // namespace
} // namespace veldra
