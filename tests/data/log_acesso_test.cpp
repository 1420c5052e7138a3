/*
 * Tests the access log on disk: gravaLogAcesso appends one line and keeps only the last twenty,
 * and aparaLogAcesso trims without appending. Both find Veldra4.bin through slot 16 of a parameter
 * table, which the fixture points at a temporary folder. The cases cover the leftover work file
 * veldra4.tmp, a missing log, lines over the length limit, and a log named in another case.
 */
#include "common/cp1252.h"
#include "data/leitor_linhas.h"
#include "data/log_acesso.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::PastaTeste;

// Builds "linha i\r\n" for i from primeira to ultima; (1, 0) gives an empty string, which is how
// the zero-line case is written.
std::string linhasNumeradas(int primeira, int ultima) {
    std::string s;
    for (int i = primeira; i <= ultima; ++i) {
        s += "linha " + std::to_string(i) + "\r\n";
    }
    return s;
}

class LogAcesso : public ::testing::Test {
protected:
    // Points slot 16 at the test folder, so the log calls read and write Veldra4.bin there.
    LogAcesso() { m_tabela[16] = m_pasta.texto(); }
    PastaTeste m_pasta;
    TabelaParametros m_tabela;
};

TEST_F(LogAcesso, AppendThenTrimToTheLastTwenty) {
    struct Caso {
        int existentes;
        std::string esperado;
    };
    const Caso casos[] = {
        {0, "07/12/2026 14:05:33: Acesso\r\n"},
        {19, linhasNumeradas(1, 19) + "07/12/2026 14:05:33: Acesso\r\n"},
        {20, linhasNumeradas(2, 20) + "07/12/2026 14:05:33: Acesso\r\n"},
        {300, linhasNumeradas(282, 300) + "07/12/2026 14:05:33: Acesso\r\n"},
    };
    for (const auto& c : casos) {
        m_pasta.escreve("Veldra4.bin", linhasNumeradas(1, c.existentes));
        ASSERT_TRUE(gravaLogAcesso(m_tabela, linhaDeAcesso("07/12/2026", "14:05:33")));
        EXPECT_EQ(m_pasta.le("Veldra4.bin"), c.esperado) << c.existentes << " lines before";
    }
}

TEST_F(LogAcesso, TrimAloneAndTheStaleWorkFile) {
    m_pasta.escreve("veldra4.tmp", "resto de uma falha\r\n");
    m_pasta.escreve("Veldra4.bin", linhasNumeradas(1, 20));
    ASSERT_TRUE(aparaLogAcesso(m_tabela));
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), linhasNumeradas(1, 20));
    // With exactly twenty lines the trim rewrites nothing and the stale work file stays; at 21 the
    // rewrite replaces it.
    EXPECT_TRUE(m_pasta.existe("veldra4.tmp")); // 20 lines: nothing touched

    m_pasta.escreve("Veldra4.bin", linhasNumeradas(1, 21));
    ASSERT_TRUE(aparaLogAcesso(m_tabela));
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), linhasNumeradas(2, 21));
    EXPECT_FALSE(m_pasta.existe("veldra4.tmp"));
}

TEST_F(LogAcesso, MissingLogIsAnErrorAndIsNotCreated) {
    const auto r = gravaLogAcesso(m_tabela, "x");
    ASSERT_FALSE(r);
    EXPECT_NE(r.erro().mensagem().find("Veldra4.bin"), std::string::npos);
    EXPECT_FALSE(m_pasta.existe("Veldra4.bin"));
}

// A log that is no log (one line of 5 MB, no line end) is not held whole: the access is
// refused with a message naming the log, which stays as it was, as any failed rewrite of it.
TEST_F(LogAcesso, LineOverTheLimitThatWouldBeKeptIsRefused) {
    // 5u << 20 is 5,242,880 bytes, over the 4,194,304 limit quoted in the message.
    const std::string enorme(5u << 20, 'x');
    const std::string mensagem =
        "A linha 1 do arquivo " + (m_pasta / "Veldra4.bin").string() +
        std::string(" tem mais de 4.194.304 caracteres e não pode ser lida. Corrija ou "
                    "apague essa linha."_w);
    m_pasta.escreve("Veldra4.bin", enorme);
    const auto r = gravaLogAcesso(m_tabela, linhaDeAcesso("07/12/2026", "14:05:33"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().mensagem(), mensagem);
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), enorme);
    EXPECT_FALSE(m_pasta.existe("veldra4.tmp"));

    // Kept by the trim: refused too.
    m_pasta.escreve("Veldra4.bin", linhasNumeradas(1, 1) + enorme + "\r\n" + linhasNumeradas(3, 21));
    const auto apara = aparaLogAcesso(m_tabela);
    ASSERT_FALSE(apara);
    EXPECT_NE(apara.erro().mensagem().find("A linha 2 do arquivo "), std::string::npos);
    EXPECT_FALSE(m_pasta.existe("veldra4.tmp"));
}

TEST_F(LogAcesso, LinesUpToTheLimitAreKeptAndLongerOnesDropped) {
    // A line dropped by the trim may be of any length.
    const std::string enorme(5u << 20, 'x');
    m_pasta.escreve("Veldra4.bin", enorme + "\r\n" + linhasNumeradas(2, 20));
    ASSERT_TRUE(gravaLogAcesso(m_tabela, "nova"));
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), linhasNumeradas(2, 20) + "nova\r\n");
    // A line of the limit is kept whole.
    const std::string noLimite(kLimiteLinha, 'y');
    m_pasta.escreve("Veldra4.bin", noLimite + "\r\n");
    ASSERT_TRUE(gravaLogAcesso(m_tabela, "nova"));
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), noLimite + "\r\nnova\r\n");
}

TEST_F(LogAcesso, FindsTheLogWhateverItsCase) {
    m_pasta.escreve("VELDRA4.BIN", linhasNumeradas(1, 25));
    // The uppercase name is rewritten in place: no Veldra4.bin appears beside it.
    ASSERT_TRUE(aparaLogAcesso(m_tabela));
    EXPECT_EQ(m_pasta.le("VELDRA4.BIN"), linhasNumeradas(6, 25));
    EXPECT_FALSE(m_pasta.existe("Veldra4.bin"));
}

} // namespace
} // namespace veldra
