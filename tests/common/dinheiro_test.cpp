/*
 * Tests amounts: FormataValor rewrites an amount field in Brazilian notation, valorEmCentavos
 * reads digits and sign into signed Centavos, formataCentavos prints them, and somaSaturada stops
 * at the type's limits instead of wrapping.
 */
#include "common/dinheiro.h"

#include <gtest/gtest.h>
#include <limits>

namespace veldra {
namespace {

TEST(FormataValor, Examples) {
    // The last two digits are cents, and a sign in front or behind prints as a trailing "-".
    // Twenty digits are grouped, while a 21-digit text comes back unchanged. Text without digits
    // reads as zero.
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"000000000012345", "123,45"},
        {"123456", "1.234,56"},
        {"1234567890", "12.345.678,90"},
        {"-123", "1,23-"},
        {"123-", "1,23-"},
        {"5", "0,05"},
        {"", "0,00"},
        {"000000000000000", "0,00"},
        {"0", "0,00"},
        {"00000000000001-", "0,01-"},
        {"12.345,67", "12.345,67"},
        {"    123,45", "123,45"},
        {"0000012345", "123,45"},
        {"99999999999999999999", "999.999.999.999.999.999,99"},
        {"123456789012345678901", "123456789012345678901"},
        // Leading zeros go whatever stands before them.
        {"-000001000", "10,00-"},
        {"  00012345", "123,45"},
        {"+0001", "0,01"},
        {"abc", "0,00"},
        {"-", "0,00-"},
    };
    for (const auto& [entrada, esperado] : casos) {
        EXPECT_EQ(FormataValor(entrada), esperado) << "entrada: \"" << entrada << "\"";
    }
}

TEST(Centavos, ReadsDigitsAndSign) {
    EXPECT_EQ(valorEmCentavos("0000012345"), 12345);
    EXPECT_EQ(valorEmCentavos("    123,45"), 12345);
    EXPECT_EQ(valorEmCentavos("-000001000"), -1000);
    EXPECT_EQ(valorEmCentavos("000001000-"), -1000);
    EXPECT_EQ(valorEmCentavos(""), 0);
    EXPECT_EQ(valorEmCentavos("  -  "), 0);
    // Thirty nines exceed the type, so the reading clamps to its maximum.
    EXPECT_EQ(valorEmCentavos(std::string(30, '9')), std::numeric_limits<Centavos>::max());
}

TEST(Centavos, ExactTotalsPrintInFull) {
    EXPECT_EQ(formataCentavos(123456789), "1.234.567,89");
    EXPECT_EQ(formataCentavos(1234567891), "12.345.678,91");
    EXPECT_EQ(formataCentavos(10000000000), "100.000.000,00");
    EXPECT_EQ(formataCentavos(0), "0,00");
    EXPECT_EQ(formataCentavos(-5), "0,05-");
    // The most negative value prints in full, so printing does not depend on negating it.
    EXPECT_EQ(formataCentavos(std::numeric_limits<Centavos>::min()), "92.233.720.368.547.758,08-");
}

TEST(Centavos, SumSaturatesInsteadOfWrapping) {
    constexpr auto maximo = std::numeric_limits<Centavos>::max();
    constexpr auto minimo = std::numeric_limits<Centavos>::min();
    EXPECT_EQ(somaSaturada(maximo, 1), maximo);
    EXPECT_EQ(somaSaturada(minimo, -1), minimo);
    EXPECT_EQ(somaSaturada(100, -250), -150);
}

TEST(Centavos, TenCharacterFieldsOfEveryShape) {
    // Bytes other than digits inside a field are passed over (slash, colon, blank, a byte above
    // 0x7F), and the digits around them join: "12345678 9" reads 123456789.
    const std::pair<std::string_view, Centavos> casos[] = {
        {"0000012345", 12345},
        {"9999999999", 9999999999},
        {"0000000000", 0},
        {"1234567890", 1234567890},
        {"    123,45", 12345},
        {"-000001000", -1000},
        {"000001000-", -1000},
        {"00000/0001", 1},
        {"000000:001", 1},
        {"12345678 9", 123456789},
        {"1234567\xB0"
         "90",
         123456790},
        {"\x30\x30\x30\x30\x30\x30\x30\x3A\x30\x31", 1},
    };
    for (const auto& [campo, esperado] : casos) {
        EXPECT_EQ(valorEmCentavos(campo), esperado) << "\"" << campo << "\"";
    }
}

// The fifteen characters of a FEBRABAN amount, read on a quicker path when they are all digits,
// and as the long way reads them otherwise.
TEST(Centavos, FifteenCharacterFieldsOfEveryShape) {
    // "00000001 000001" leaves the quick path because of its blank and reads 1000001 once the
    // blank is dropped.
    const std::pair<std::string_view, Centavos> casos[] = {
        {"000000000012345", 12345},
        {"999999999999999", 999999999999999},
        {"000000000000000", 0},
        {"123456789012345", 123456789012345},
        {"100000009000000", 100000009000000}, // the eighth digit, read twice, counted once
        {"00000000000-100", 100},             // a minus inside is no sign
        {"-00000000000100", -100},
        {"0000000/0000001", 1},
        {"0000000:0000001", 1},
        {"00000001 000001", 1000001},
    };
    for (const auto& [campo, esperado] : casos) {
        EXPECT_EQ(valorEmCentavos(campo), esperado) << "\"" << campo << "\"";
    }
}

} // namespace
} // namespace veldra
