// The manual page of veldra9 keeps up with the program: every option and environment
// variable of "veldra9 --help" is documented in packaging/veldra9.1, in bold.

#include "desktop/opcoes_programa.h"
#include "desktop/pasta_programa.h"
#include "manual.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(ManualPrograma, DocumentsEveryOptionAndVariableOfTheHelp) {
    const std::string pagina = testes::paginaManual("veldra9.1");
    ASSERT_FALSE(pagina.empty());
    const auto opcoes = testes::opcoesDaAjuda(kAjudaPrograma);
    const auto variaveis = testes::variaveisDaAjuda(kAjudaPrograma);
    EXPECT_GE(opcoes.size(), 3u);
    EXPECT_EQ(variaveis, std::vector<std::string>{std::string(kVariavelPasta)});
    for (const auto& lista : {opcoes, variaveis}) {
        for (const auto& termo : lista) {
            EXPECT_TRUE(testes::emNegrito(pagina, termo)) << termo << " falta em veldra9.1";
        }
    }
}

} // namespace
} // namespace veldra
