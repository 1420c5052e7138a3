/*
 * Tests writing new content into a work file beside the target, which takes the target's place
 * only when the replacement is concluded. The old target survives every grava, an unconcluded
 * replacement that is dropped, and a pre-rename check that returns false; each time the work file
 * is removed afterwards. A replacement that has ended refuses further use.
 */
#include "data/gravacao.h"
#include "pasta_teste.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::leTudo;

class Substituicao : public ::testing::Test {
protected:
    testes::PastaTeste m_pasta{"substituicao"};
    std::filesystem::path m_alvo = m_pasta / "alvo.txt";
    std::filesystem::path m_trabalho = m_pasta / "alvo.tmp";
};

TEST_F(Substituicao, PiecesBecomeTheNewFileOnlyWhenConcluded) {
    testes::gravaTudo(m_alvo, "velho");
    auto s = SubstituicaoArquivo::inicia(m_alvo, m_trabalho);
    ASSERT_TRUE(s);
    // Pieces are appended in call order, "no" then "vo" making "novo"; until conclui the target
    // still reads "velho".
    ASSERT_TRUE(s->grava("no"));
    ASSERT_TRUE(s->grava("vo"));
    EXPECT_EQ(leTudo(m_alvo), "velho");
    ASSERT_TRUE(s->conclui());
    EXPECT_EQ(leTudo(m_alvo), "novo");
    EXPECT_FALSE(std::filesystem::exists(m_trabalho));
}

TEST_F(Substituicao, AbandonedReplacementLeavesTheOldFileAndNoWorkFile) {
    testes::gravaTudo(m_alvo, "velho");
    {
        auto s = SubstituicaoArquivo::inicia(m_alvo, m_trabalho);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->grava("metade"));
    }
    EXPECT_EQ(leTudo(m_alvo), "velho");
    EXPECT_FALSE(std::filesystem::exists(m_trabalho));
}

TEST_F(Substituicao, FailureBeforeTheRenameLeavesTheOldFile) {
    testes::gravaTudo(m_alvo, "velho");
    const auto r =
        substituiArquivo(m_alvo, m_trabalho, "novo", [](const std::filesystem::path&) { return false; });
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().tipo, Erro::Tipo::Substituir);
    EXPECT_EQ(leTudo(m_alvo), "velho");
    EXPECT_FALSE(std::filesystem::exists(m_trabalho));
}

TEST_F(Substituicao, PiecewiseReplacementCarriesItsSeamToTheRename) {
    testes::gravaTudo(m_alvo, "velho");
    std::string vistoAntesDeRenomear;
    auto s = SubstituicaoArquivo::inicia(m_alvo, m_trabalho, [&](const std::filesystem::path& trabalho) {
        // Reads the work file at that moment, showing every piece was written before the rename
        // step.
        vistoAntesDeRenomear = leTudo(trabalho);
        return false;
    });
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->grava("novo"));
    const auto r = s->conclui();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().tipo, Erro::Tipo::Substituir);
    EXPECT_EQ(vistoAntesDeRenomear, "novo");
    EXPECT_EQ(leTudo(m_alvo), "velho");
    EXPECT_FALSE(std::filesystem::exists(m_trabalho));
}

// After a failure or once concluded the replacement is over: a later grava or conclui is
// refused, and its error names the target, the file the user knows, not its work file.
TEST_F(Substituicao, UseAfterTheEndNamesTheTarget) {
    testes::gravaTudo(m_alvo, "velho");
    auto s =
        SubstituicaoArquivo::inicia(m_alvo, m_trabalho, [](const std::filesystem::path&) { return false; });
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->conclui());
    auto concluida = SubstituicaoArquivo::inicia(m_alvo, m_trabalho);
    ASSERT_TRUE(concluida);
    ASSERT_TRUE(concluida->conclui());
    // A failed and a concluded replacement give the same refusal: a Gravar error on the target,
    // with EBADF.
    for (SubstituicaoArquivo* fim : {&*s, &*concluida}) {
        for (const auto& r : {fim->grava("mais"), fim->conclui()}) {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.erro().tipo, Erro::Tipo::Gravar);
            EXPECT_EQ(r.erro().arquivo, m_alvo);
            EXPECT_EQ(r.erro().codigoSistema, EBADF);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(m_trabalho));
}

} // namespace
} // namespace veldra
