/*
 * Exercises the fixed-width text helpers used to build and read report and file lines: padding or
 * cutting to a width, centring, accent folding, repetition and stripping, account formatting, and
 * picking fields out of a line by position. The alignment routines share one signature, so a
 * value-parameterised suite runs each through a function pointer over a table of cases. The
 * remaining tests call each helper directly and pin down its edge cases.
 */
#include "common/cp1252.h"
#include "common/texto.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// One row of the alignment table; the routine under test is reached through the pointer, so any
// routine with this signature can be added as a row.
struct CasoAlinhamento {
    // Only a label for failure output, because the function pointer alone would print as an
    // address.
    const char* rotina;
    std::string (*funcao)(std::string_view, std::size_t);
    std::string_view texto;
    std::size_t largura;
    std::string_view esperado;
};

class Alinhamento : public ::testing::TestWithParam<CasoAlinhamento> {};

// The streamed text rebuilds the failing call, such as AlinhaDireita("12,34", 10), so a failure
// shows which row broke.
TEST_P(Alinhamento, CutsOrFills) {
    const auto& c = GetParam();
    EXPECT_EQ(c.funcao(c.texto, c.largura), c.esperado)
        << c.rotina << "(\"" << c.texto << "\", " << c.largura << ")";
}

// Padding puts blanks (or zeros) on the side away from the alignment, so "12,34" at 10 gains 5
// leading blanks. Text longer than the width keeps its left part: "12345" at 3 gives "123", and
// "1.000.000,00" (12 characters) at 11 loses its last digit. A width of 0 gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Familia, Alinhamento,
    ::testing::Values(CasoAlinhamento{"AlinhaDireita", &AlinhaDireita, "12,34", 10, "     12,34"},
                      CasoAlinhamento{"AlinhaEsquerda", &AlinhaEsquerda, "ANA", 5, "ANA  "},
                      CasoAlinhamento{"ZerosEsquerda", &ZerosEsquerda, "7", 4, "0007"},
                      CasoAlinhamento{"ZerosEsquerda", &ZerosEsquerda, "12345", 3, "123"},
                      CasoAlinhamento{"AlinhaDireita", &AlinhaDireita, "1.000.000,00", 11, "1.000.000,0"},
                      CasoAlinhamento{"AlinhaEsquerda", &AlinhaEsquerda, "ABCDEF", 3, "ABC"},
                      CasoAlinhamento{"AlinhaEsquerda", &AlinhaEsquerda, "", 2, "  "},
                      CasoAlinhamento{"ZerosEsquerda", &ZerosEsquerda, "", 1, "0"},
                      CasoAlinhamento{"AlinhaDireita", &AlinhaDireita, "X", 0, ""}));

// 199 zeros are needed here, which is more than a signed char can count.
TEST(Alinhamento, WidthsBeyondAByteWork) {
    // The fill count is not limited to a small signed number.
    EXPECT_EQ(ZerosEsquerda("1", 200), std::string(199, '0') + "1");
    EXPECT_EQ(AlinhaDireita("1", 130).size(), 130u);
}

// Unlike AlinhaDireita, the appended amount is padded but never cut. "12,34" at width 8 adds 3
// blanks, while the 12-character "1.234.567,89" at width 10 is appended whole, so the two amounts
// run together.
TEST(Alinhamento, MoneyIsPaddedButNeverCut) {
    std::string linha = "x";
    acrescentaValorDireita(linha, "12,34", 8);
    acrescentaValorDireita(linha, "1.234.567,89", 10);
    EXPECT_EQ(linha, "x   12,341.234.567,89");
}

// Blanks and control characters are trimmed from both ends first. The spare width is then halved,
// rounded down, and that many blanks go on each side, so the odd blank is dropped: "ABC" in 8
// leaves 5 spare, puts 2 on each side and returns 7 characters. Text wider than the width keeps
// its first characters.
TEST(Centraliza, TrimsThenCentresRoundingDown) {
    EXPECT_EQ(Centraliza("ABC", 8), "  ABC  ");
    EXPECT_EQ(Centraliza("  ABC", 8), "  ABC  ");
    EXPECT_EQ(Centraliza("\tABC \r", 9), "   ABC   ");
    EXPECT_EQ(Centraliza(std::string(20, 'N'), 25), "  " + std::string(20, 'N') + "  ");
    EXPECT_EQ(Centraliza("ABCDEFGH", 5), "ABCDE");
    EXPECT_EQ(Centraliza("", 4), "    ");
}

// The _w strings come from cp1252.h; the expected results are plain ASCII.
TEST(LimpaTexto, FoldsAccentsAndBlanksTheRest) {
    EXPECT_EQ(LimpaTexto("JOÃO D'ÁVILA"_w), "JOAO D AVILA");
    EXPECT_EQ(LimpaTexto("àáâãçéêíóôõúü ÀÁÂÃÇÉÊÍÓÔÕÚÜ"_w), "aaaaceeiooouu AAAACEEIOOOUU");
    // Letters outside the folding table and signs outside the allowed set become blanks.
    EXPECT_EQ(LimpaTexto("ÈËÎÑÒÖÙÛñ\"?^~`'"_w), std::string(15, ' '));
    EXPECT_EQ(LimpaTexto("a,.;:></+-*[]!@#$%&()-_={}|\\z"), "a,.;:></+-*[]!@#$%&()-_={}|\\z");
    // NUL, DEL and the byte 0xFF each become one blank, so the length stays 5.
    EXPECT_EQ(LimpaTexto(std::string("A\0B\x7F\xFF", 5)), "A B  ");
}

// TiraZeros strips leading zeros but leaves "0" when nothing would remain, including for empty
// input. A leading minus stops the stripping. SoNumeros drops every non-digit.
TEST(TextoSimples, ReplicaTiraPontosTiraZerosSoNumeros) {
    EXPECT_EQ(Replica(3, "-="), "-=-=-=");
    EXPECT_EQ(Replica(0, "_"), "");
    EXPECT_EQ(Replica(80, "_").size(), 80u);
    EXPECT_EQ(TiraPontos("1.234.567,89"), "1234567,89");
    EXPECT_EQ(TiraZeros("000120"), "120");
    EXPECT_EQ(TiraZeros("0000"), "0");
    EXPECT_EQ(TiraZeros(""), "0");
    EXPECT_EQ(TiraZeros("-0001"), "-0001");
    EXPECT_EQ(SoNumeros(" 12/03.4,5-a6 "), "1203456");
}

// The 16 characters split as 4 agency, 3 operation, 8 account and 1 check digit, joined by a
// blank, a blank and a hyphen. Blanks inside the input are kept in place, and empty input still
// yields the separators.
TEST(FormataConta, SplitsAgencyOperationAccountAndDigit) {
    EXPECT_EQ(FormataConta("0001001000123456"), "0001 001 00012345-6");
    EXPECT_EQ(FormataConta("3100          36"), "3100" + std::string(12, ' ') + "3-6");
    EXPECT_EQ(FormataConta(""), "  -");
}

// Campo takes a 1-based start and a length and is clipped at the end of the line: a start past the
// end, or an empty line, gives "". CampoAteFim takes everything from the start on. Apara trims
// blanks and control characters such as tab, 0x01, CR and LF from both ends.
TEST(Campo, ShortLinesGiveShortOrEmptyFields) {
    EXPECT_EQ(Campo("ABCDEF", 2, 3), "BCD");
    EXPECT_EQ(Campo("ABCDEF", 5, 10), "EF");
    EXPECT_EQ(Campo("ABCDEF", 7, 2), "");
    EXPECT_EQ(Campo("", 1, 2), "");
    EXPECT_EQ(CampoAteFim("06:NOME", 4), "NOME");
    EXPECT_EQ(CampoAteFim("06", 4), "");
    EXPECT_EQ(Apara(" \t\x01NOME\r\n "), "NOME");
}

} // namespace
} // namespace veldra
