/*
 * Tests the date readers and helpers. DataValida and leDataValida must agree on which texts are
 * real day-first dates, and CompletaData fills incomplete dates against a given year or marks them
 * invalid. lerData reads only the slash form and orders dates, and the month helpers count across
 * year ends. Each table of cases runs in a loop that prints the failing input.
 */
#include "common/data.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(DataValida, RealDatesDayFirst) {
    // A two-digit year, year 0000, hyphens and blanks in the date's place are all refused. 1900
    // has no 29 February and 2000 does.
    const std::pair<std::string_view, bool> casos[] = {
        {"29022024", true},    {"29022023", false},   {"29/02/2024", true},  {"29/02/2023", false},
        {"31/12/1999", true},  {"31/04/2020", false}, {"00/01/2020", false}, {"01/13/2020", false},
        {"", false},           {"99/99/9999", false}, {"  /  /    ", false}, {"01-02-2020", false},
        {"01/02/20", false},   {"01/2/2020", true},   {"01/02/0000", false}, {"29/02/2000", true},
        {"29/02/1900", false}, {"5/1/2006", false}, // 8 characters: read as ddmmyyyy
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(DataValida(texto), esperado) << "\"" << texto << "\"";
    }
}

// The date behind DataValida's yes: the same reading, ddmmyyyy included.
TEST(LeDataValida, TheDateDataValidaAccepts) {
    // Length picks the reading: " 5/1/2006 " passes, while "5/1/2006" has exactly 8 characters and
    // is read as ddmmyyyy, which fails.
    const std::pair<std::string_view, std::optional<Data>> casos[] = {
        {"29022024", Data{2024, 2, 29}}, {"29/02/2024", Data{2024, 2, 29}}, {" 5/1/2006 ", Data{2006, 1, 5}},
        {"01/2/2020", Data{2020, 2, 1}}, {"29022023", std::nullopt},        {"5/1/2006", std::nullopt},
        {"  /  /    ", std::nullopt},    {"99/99/9999", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(leDataValida(texto), esperado) << "\"" << texto << "\"";
        EXPECT_EQ(DataValida(texto), esperado.has_value()) << "\"" << texto << "\"";
    }
}

TEST(CompletaData, CompletesWhatWasTyped) {
    // The current year is 2026. Two-digit years split as the cases show: 85 gives 1985, 39 gives
    // 2039 and 40 gives 1940. "290285" becomes 29/02/1985, which does not exist, so it yields the
    // invalid date.
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"1502", "15/02/2026"},       {"15/02", "15/02/2026"},
        {"150209", "15/02/2009"},     {"01/02/09", "01/02/2009"},
        {"01/02/85", "01/02/1985"},   {"01/02/39", "01/02/2039"},
        {"01/02/40", "01/02/1940"},   {"15022009", "15/02/2009"},
        {"15/02/2009", "15/02/2009"}, {"  15/02/2009 ", "15/02/2009"},
        {"31/02/2009", "99/99/9999"}, {"290285", "99/99/9999"},
        {"", "99/99/9999"},           {"123", "99/99/9999"},
        {"01/02/ab", "99/99/9999"},   {"0102ab", "99/99/9999"},
        {"3102", "99/99/9999"},       {"1234567", "99/99/9999"},
        {"2902", "99/99/9999"}, // 2026 is not a leap year
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(CompletaData(texto, 2026), esperado) << "\"" << texto << "\"";
    }
    // The same "2902" is valid once the current year, 2028, is a leap year.
    EXPECT_EQ(CompletaData("2902", 2028), "29/02/2028");
    for (const auto& [texto, esperado] : casos) {
        // dataCompletaInvalida must say yes exactly for the cases expected to equal kDataInvalida.
        EXPECT_EQ(dataCompletaInvalida(CompletaData(texto, 2026)), esperado == kDataInvalida) << texto;
    }
}

TEST(LerData, CalendarReading) {
    EXPECT_EQ(lerData("05/01/2006"), (Data{2006, 1, 5}));
    EXPECT_EQ(lerData(" 5/1/2006 "), (Data{2006, 1, 5}));
    EXPECT_EQ(lerData("31/12/2026"), (Data{2026, 12, 31}));
    // Besides impossible days, lerData refuses ddmmyyyy, two-digit years, extra digits and
    // trailing text.
    for (const std::string_view ruim : {"05012006", "5-1-2006", "31/02/2009", "", "05/01/06", "005/01/2006",
                                        "05/01/20066", "05/01/2006x", "a5/01/2006", "05//2006"}) {
        EXPECT_FALSE(lerData(ruim).has_value()) << "\"" << ruim << "\"";
    }
}

TEST(LerData, OrdersAsDates) {
    EXPECT_LT(*lerData("31/12/2025"), *lerData("01/01/2026"));
    // The year decides before month and day: 01/02/2026 comes before 02/01/2027.
    EXPECT_LT(*lerData("01/02/2026"), *lerData("02/01/2027"));
    EXPECT_EQ(formataData(Data{2026, 1, 5}), "05/01/2026");
}

TEST(DiasDoMes, LeapYearsByTheGregorianRule) {
    EXPECT_EQ(diasDoMes(2026, 1), 31);
    EXPECT_EQ(diasDoMes(2026, 4), 30);
    EXPECT_EQ(diasDoMes(2026, 12), 31);
    EXPECT_EQ(diasDoMes(2026, 2), 28);
    EXPECT_EQ(diasDoMes(2024, 2), 29);
    EXPECT_EQ(diasDoMes(1900, 2), 28);
    EXPECT_EQ(diasDoMes(2000, 2), 29);
}

// Months counted across year ends, both ways; the last day as the month has it.
TEST(InicioEFimDoMes, MonthsAcrossYearEnds) {
    struct Caso {
        Data data;
        int meses;
        Data inicio;
        Data fim;
    };
    // 30/11/2026 minus 25 months crosses two year ends to October 2024. From 31/03/2024, one month
    // back ends on 29/02 because the day 31 is not carried.
    const Caso casos[] = {
        {{2027, 1, 15}, 0, {2027, 1, 1}, {2027, 1, 31}},
        {{2027, 1, 15}, -1, {2026, 12, 1}, {2026, 12, 31}},
        {{2027, 1, 15}, -11, {2026, 2, 1}, {2026, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 1}, {2024, 2, 29}},
        {{2026, 12, 7}, 1, {2027, 1, 1}, {2027, 1, 31}},
        {{2026, 12, 7}, -12, {2025, 12, 1}, {2025, 12, 31}},
        {{2026, 11, 30}, -25, {2024, 10, 1}, {2024, 10, 31}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(inicioDoMes(c.data, c.meses), c.inicio) << formataData(c.data) << " " << c.meses;
        EXPECT_EQ(fimDoMes(c.data, c.meses), c.fim) << formataData(c.data) << " " << c.meses;
    }
}

} // namespace
} // namespace veldra
