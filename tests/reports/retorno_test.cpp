/*
 * Checks the texts that return codes are given for each ModoConvenio. MensagemRetorno reads a code
 * as a number: a blank, a missing zero or an extra leading zero does not change the text, and a
 * code it does not know gets its number, or 999, inside the "unknown" text. It also recognises
 * some letter codes. acrescentaMensagemRetorno appends the same text to a line. motivoDoRetorno,
 * which works in a buffer supplied by the caller, matches only exact codes from its tables and
 * writes any other code as it is. retornoEfetuado accepts only "00".
 */
#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/retorno.h"

#include <gtest/gtest.h>
#include <ostream>

namespace veldra {
namespace {

// One table row: the code, the agreement mode and the expected Windows-1252 text.
struct CasoCodigo {
    std::string_view codigo;
    ModoConvenio modo;
    std::string_view texto; // Windows-1252
};

// Prints the code in quotes followed by the mode's underlying value as a character.
void PrintTo(const CasoCodigo& c, std::ostream* os) {
    *os << '"' << c.codigo << '"' << static_cast<char>(c.modo);
}

class MensagemRetornoTabela : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(MensagemRetornoTabela, GivesTheTextOfTheCode) {
    const auto& c = GetParam();
    EXPECT_EQ(MensagemRetorno(c.codigo, c.modo), c.texto) << c.codigo;
}

constexpr auto D = ModoConvenio::Debito;
constexpr auto F = ModoConvenio::Folha;

// Rows show: " 0" reads as 0, "5" as 05 and "0100" as 100, while "bd" and "" become 999. Unknown
// numbers are written back as digits, even twenty of them. The mode changes the text of "00"
// between debit and credit, and several texts begin with a blank.
INSTANTIATE_TEST_SUITE_P(
    Codigos, MensagemRetornoTabela,
    ::testing::Values(CasoCodigo{"00", D, " Débito efetuado com sucesso."_w},
                      CasoCodigo{"00", F, " Crédito efetuado com sucesso."_w},
                      // A blank and a zero are rejected by the listings but still read as 0.
                      CasoCodigo{" 0", D, " Débito efetuado com sucesso."_w},
                      CasoCodigo{"05", D, "Insuficiência de Fundos"_w},
                      CasoCodigo{"5", F, "Insuficiência de Fundos"_w},
                      CasoCodigo{"A1", D, "Número Remessa Inválido"_w},
                      CasoCodigo{"75", D, " Cód. de ocorrência desconhecido (75)"_w},
                      CasoCodigo{"98", D, " Cód. de ocorrência desconhecido (98)"_w},
                      CasoCodigo{"BD", D, "Débito rejeitado, procure a agência"_w},
                      CasoCodigo{"bd", D, " Cód. de ocorrência desconhecido (999)"_w},
                      CasoCodigo{"", D, " Cód. de ocorrência desconhecido (999)"_w},
                      CasoCodigo{"11", D, "Agência Inválida"_w}, CasoCodigo{"57", D, "Agência Invalida"_w},
                      CasoCodigo{"10", D, "Tipo de Operação Inválido"_w},
                      CasoCodigo{"56", D, "Tipo de Operação Inválido"_w},
                      CasoCodigo{"99", D, "Cancelamento Conforme Solicitado"_w},
                      CasoCodigo{"100", D, "Código DOC Favorecido Inválido"_w},
                      CasoCodigo{"0100", D, "Código DOC Favorecido Inválido"_w},
                      CasoCodigo{"101", D, " Cód. de ocorrência desconhecido (101)"_w},
                      CasoCodigo{"12345678901234567890", D,
                                 " Cód. de ocorrência desconhecido (12345678901234567890)"_w}));

TEST(MensagemRetorno, EveryCodeOfTwoDigitsHasAText) {
    int semLinha = 0;
    // Builds every code from "00" to "99" as two characters.
    for (int n = 0; n < 100; ++n) {
        const std::string codigo{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        const std::string texto = MensagemRetorno(codigo, D);
        ASSERT_FALSE(texto.empty()) << codigo;
        if (texto.starts_with(" Cód. de ocorrência desconhecido"_w)) {
            ++semLinha;
        }
    }
    EXPECT_EQ(semLinha, 2); // 75 and 98
}

TEST(MensagemRetorno, AppendsToTheLine) {
    std::string linha = "X ";
    // The text is appended right after the existing content, with no separator added.
    acrescentaMensagemRetorno(linha, "02", D);
    EXPECT_EQ(linha, "X Arquivo sem HEADER");
}

// The return-file report's texts: the numeric table for two digits, CAIXA's letter codes by
// their own table, and every other code as unknown, written as it is (never read as its digits).
class MotivoDoRetornoTabela : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(MotivoDoRetornoTabela, GivesTheTextOfTheCode) {
    const auto& c = GetParam();
    std::string buffer;
    // The buffer is supplied by the caller and outlives the comparison on the same line.
    EXPECT_EQ(motivoDoRetorno(c.codigo, c.modo, buffer), c.texto) << c.codigo;
}

// Unlike MensagemRetorno, these texts have no leading blank. A code outside the two-digit table
// and the letter table is shown exactly as written, so " 5" keeps its blank and "" gives "()".
INSTANTIATE_TEST_SUITE_P(
    Codigos, MotivoDoRetornoTabela,
    ::testing::Values(CasoCodigo{"00", D, "Débito efetuado com sucesso."_w},
                      CasoCodigo{"00", F, "Crédito efetuado com sucesso."_w},
                      CasoCodigo{"05", D, "Insuficiência de Fundos"_w},
                      CasoCodigo{"31", D, "Estado do Favorecido Inválido"_w},
                      CasoCodigo{"57", D, "Agência Invalida"_w},
                      CasoCodigo{"99", D, "Cancelamento Conforme Solicitado"_w},
                      CasoCodigo{"75", D, "Cód. de ocorrência desconhecido (75)"_w},
                      CasoCodigo{"98", F, "Cód. de ocorrência desconhecido (98)"_w},
                      CasoCodigo{"BD", D, "Débito rejeitado, procure a agência"_w},
                      CasoCodigo{"AA", D,
                                 "Inclusão de optante não efetuada - cadastro rejeitado pelo cliente"_w},
                      CasoCodigo{"DP", F, "Débito/crédito valor parcial"_w},
                      CasoCodigo{"F3", D, "Fora do prazo - Data de remessa x Vencimento"_w},
                      CasoCodigo{"R1", D, "Operação/Tipo de conta não ativada para o compromisso"_w},
                      // Not codes of the tables: as written, whatever digits they hold.
                      CasoCodigo{"A1", D, "Cód. de ocorrência desconhecido (A1)"_w},
                      CasoCodigo{"bd", D, "Cód. de ocorrência desconhecido (bd)"_w},
                      CasoCodigo{"f4", D, "Cód. de ocorrência desconhecido (f4)"_w},
                      CasoCodigo{"5", D, "Cód. de ocorrência desconhecido (5)"_w},
                      CasoCodigo{" 5", D, "Cód. de ocorrência desconhecido ( 5)"_w},
                      CasoCodigo{"  ", D, "Cód. de ocorrência desconhecido (  )"_w},
                      CasoCodigo{"", D, "Cód. de ocorrência desconhecido ()"_w},
                      CasoCodigo{"100", D, "Cód. de ocorrência desconhecido (100)"_w}));

// Every two-digit code reads as in the rejected listing, without the blanks around it; the
// listing's own texts stay as they were.
TEST(MotivoDoRetorno, TwoDigitCodesReadAsTheListingReadsThem) {
    // One buffer is reused across all 200 calls.
    std::string buffer;
    std::string outro;
    for (int n = 0; n < 100; ++n) {
        const std::string codigo{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        for (const auto modo : {D, F}) {
            const std::string listagem = MensagemRetorno(codigo, modo);
            const std::string_view motivo = motivoDoRetorno(codigo, modo, buffer);
            // 75 and 98 have no text in the listing; every other code must equal the listing's
            // text as trimmed by Apara.
            if (n == 75 || n == 98) {
                EXPECT_EQ(motivo, std::string("Cód. de ocorrência desconhecido ("_w) + codigo + ")");
            } else {
                EXPECT_EQ(motivo, Apara(listagem)) << codigo;
            }
        }
    }
    // textoOcorrencia on "00" keeps the leading blank that the listing uses.
    EXPECT_EQ(textoOcorrencia("00", D, outro), " Débito efetuado com sucesso."_w);
}

TEST(MotivoDoRetorno, OnlyZeroZeroIsADebitMade) {
    // Codes that are padded, shortened, too long, blank or made of letters all count as not made.
    for (const std::string_view codigo : {"05", "31", "BD", "DP", "0", "000", " 0", "  ", "0 "}) {
        EXPECT_FALSE(retornoEfetuado(codigo)) << codigo;
    }
    EXPECT_TRUE(retornoEfetuado("00"));
}

} // namespace
} // namespace veldra
