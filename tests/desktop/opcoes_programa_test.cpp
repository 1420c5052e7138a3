// The desktop program's command line: --pasta and --demo, --help before anything else, and a
// clear message for anything else.

#include "desktop/opcoes_programa.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using Args = std::vector<std::string>;

// Every case must parse to options. --demo and --pasta may come in either order, and a repeated
// --pasta keeps its last folder.
TEST(OpcoesPrograma, ReadsTheFolderAndTheDemoInAnyOrder) {
    // The argument right after --pasta is taken as the folder even when it contains -x. pasta
    // stays empty when --pasta is absent.
    const struct {
        Args args;
        bool demo;
        std::optional<std::filesystem::path> pasta;
    } casos[] = {
        {{}, false, std::nullopt},
        {{"--demo"}, true, std::nullopt},
        {{"--pasta", "/dados/convenio"}, false, "/dados/convenio"},
        {{"--demo", "--pasta", "exemplo"}, true, "exemplo"},
        {{"--pasta", "exemplo", "--demo"}, true, "exemplo"},
        {{"--pasta", "um", "--pasta", "outro"}, false, "outro"},
        {{"--pasta", "./-x"}, false, "./-x"},
    };
    for (const auto& c : casos) {
        const auto lidas = leOpcoesPrograma(c.args);
        ASSERT_TRUE(std::holds_alternative<OpcoesPrograma>(lidas)) << ::testing::PrintToString(c.args);
        const auto& o = std::get<OpcoesPrograma>(lidas);
        EXPECT_FALSE(o.ajuda);
        EXPECT_EQ(o.demo, c.demo) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.pasta, c.pasta) << ::testing::PrintToString(c.args);
    }
}

// Help is found anywhere on the line, even after an unknown option or a folder, and it is reported
// instead of any error.
TEST(OpcoesPrograma, HelpWinsOverEverythingElse) {
    for (const Args& args :
         {Args{"--help"}, Args{"-h"}, Args{"--xyz", "--help"}, Args{"--pasta", "x", "-h"}}) {
        EXPECT_TRUE(pedeAjuda(args)) << ::testing::PrintToString(args);
        const auto lidas = leOpcoesPrograma(args);
        ASSERT_TRUE(std::holds_alternative<OpcoesPrograma>(lidas));
        EXPECT_TRUE(std::get<OpcoesPrograma>(lidas).ajuda);
    }
    // A word given as the folder of --pasta is a folder, not a help request.
    EXPECT_FALSE(pedeAjuda({"--pasta", "ajuda"}));
}

TEST(OpcoesPrograma, AWrongCommandLineIsNamedInPortuguese) {
    const struct {
        Args args;
        const char* mensagem;
    } casos[] = {
        {{"--pasta"}, "Falta a pasta da opção --pasta."},
        {{"--pasta", ""}, "Falta a pasta da opção --pasta."},
        {{"--demo", "--pasta"}, "Falta a pasta da opção --pasta."},
        {{"--pasta", "--demo"}, "Falta a pasta da opção --pasta."},
        {{"--folder", "x"}, "Opção desconhecida: --folder."},
        {{"-d"}, "Opção desconhecida: -d."},
        {{"convenio"}, "Argumento a mais: convenio."},
        {{"--demo", "--pasta", "x", "y"}, "Argumento a mais: y."},
    };
    // A missing folder covers the end of the line, an empty text and another option in its place.
    // A bare word left over after a complete line is an extra argument.
    for (const auto& c : casos) {
        const auto lidas = leOpcoesPrograma(c.args);
        ASSERT_TRUE(std::holds_alternative<OpcaoInvalida>(lidas)) << ::testing::PrintToString(c.args);
        EXPECT_EQ(std::get<OpcaoInvalida>(lidas).mensagem, c.mensagem);
    }
}

} // namespace
} // namespace veldra
