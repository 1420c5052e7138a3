// The demo agreement goes only into a folder without an agreement of its own, or over an
// earlier demo.

#include "common/cp1252.h"
#include "desktop/demonstracao.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// Each case uses a fresh folder holding only the listed empty files. Veldra1.bin is recognized in
// any letter case, and the .veldra9-demo mark beside it lifts the refusal.
TEST(Demonstracao, RefusedOnlyWhereAnAgreementOfItsOwnIs) {
    const struct {
        const char* caso;
        std::vector<const char*> arquivos;
        bool recusada;
    } casos[] = {
        {"pasta vazia", {}, false},
        {"so dados", {"Veldra2.bin", "Veldra3.bin", "manual.txt"}, false},
        {"convenio", {"Veldra1.bin"}, true},
        {"convenio em minusculas", {"veldra1.BIN"}, true},
        {"demonstracao anterior", {"Veldra1.bin", ".veldra9-demo"}, false},
    };
    for (const auto& c : casos) {
        testes::PastaTeste pasta("demo");
        for (const char* arquivo : c.arquivos) {
            pasta.escreve(arquivo, "");
        }
        // recusaDemo returns the refusal message to show, or nothing when the demo may be written.
        const auto recusa = recusaDemo(pasta.caminho());
        EXPECT_EQ(recusa.has_value(), c.recusada) << c.caso;
        if (recusa) {
            EXPECT_EQ(paraUtf8(*recusa), "A pasta " + pasta.caminho().string() +
                                             " já tem um convênio (Veldra1.bin).\rEscolha outra pasta para o "
                                             "exemplo: veldra9 --demo --pasta OUTRA_PASTA");
        }
    }
}

TEST(Demonstracao, TheMarkLetsTheDemoBeWrittenAgain) {
    testes::PastaTeste pasta("demo");
    pasta.escreve("Veldra1.bin", "05:123456110001\r\n");
    ASSERT_TRUE(recusaDemo(pasta.caminho()));
    // Writing the mark makes the folder acceptable again while leaving the existing Veldra1.bin
    // byte for byte as it was.
    ASSERT_TRUE(marcaDemo(pasta.caminho()));
    EXPECT_FALSE(recusaDemo(pasta.caminho()));
    EXPECT_EQ(pasta.le("Veldra1.bin"), "05:123456110001\r\n");
}

} // namespace
} // namespace veldra
