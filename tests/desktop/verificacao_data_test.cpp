/*
 * Tests the check of the system's date settings. verificaDataSistema formats today with the
 * system's short-date pattern and judges the text: a layout that cannot be read as day, month and
 * year gives FormatoIncorreto, and a date that reads too early gives DataIncorreta.
 * formataDataPadrao renders a date with such a pattern, and mensagemVerificacaoData gives each
 * failure's warning.
 */
#include "common/cp1252.h"
#include "desktop/verificacao_data.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(VerificacaoData, PatternAndToday) {
    struct Caso {
        std::string_view padrao;
        Data hoje;
        VerificacaoData esperado;
    };
    // d/M/yyyy passes only when day and month both have two digits: 17/12 passes, while 7/12 and
    // 17/1 fail. MM/dd/yyyy passes for 7 December because "12/07/2026" still reads day-first. The
    // formatted text is read day-first and must not fall before 01/07/2014. "01/06/2014", from 6
    // January under MM/dd, reads as 1 June and fails, while 30/06/2014 fails and 01/07/2014
    // passes.
    const Caso casos[] = {
        {"dd/MM/yyyy", {2026, 12, 7}, VerificacaoData::Ok},
        {"dd/MM/yy", {2026, 12, 7}, VerificacaoData::Ok},
        {"yyyy-MM-dd", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},
        {"MM-dd-yyyy", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},
        {"d/M/yyyy", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},    // 7/12/2026
        {"d/M/yyyy", {2026, 12, 17}, VerificacaoData::Ok},                 // 17/12/2026
        {"d/M/yyyy", {2026, 1, 17}, VerificacaoData::FormatoIncorreto},    // 17/1/2026
        {"M/d/yy", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},      // en_US: 12/7/26
        {"d MMM yyyy", {2026, 12, 17}, VerificacaoData::FormatoIncorreto}, // C
        {"MM/dd/yyyy", {2026, 12, 7}, VerificacaoData::Ok},
        // Month first: "01/07/2014" is 7 January 2014.
        {"MM/dd/yyyy", {2014, 1, 6}, VerificacaoData::DataIncorreta},
        {"MM/dd/yyyy", {2014, 1, 7}, VerificacaoData::Ok},
        {"dd/MM/yyyy", {2014, 6, 30}, VerificacaoData::DataIncorreta},
        {"dd/MM/yyyy", {2014, 7, 1}, VerificacaoData::Ok},
        {"dd/MM/yyyy", {1999, 1, 1}, VerificacaoData::DataIncorreta},
        // Year first with "/" in the right columns: "01/07/2014" is no date there.
        {"yy/MM/dd", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},
        {"'99'/dd/MM", {2026, 12, 7}, VerificacaoData::FormatoIncorreto},
    };
    // The pattern and the text it produced are streamed to show what the check saw.
    for (const auto& c : casos) {
        EXPECT_EQ(verificaDataSistema(c.padrao, c.hoje), c.esperado)
            << c.padrao << " " << formataDataPadrao(c.hoje, c.padrao);
    }
}

// Quoted text is copied as it stands, and MMM gives the abbreviated month name.
TEST(VerificacaoData, FormatsLikeTheRegionalSettings) {
    EXPECT_EQ(formataDataPadrao({2026, 1, 5}, "dd/MM/yyyy"), "05/01/2026");
    EXPECT_EQ(formataDataPadrao({2026, 1, 5}, "d/M/yy"), "5/1/26");
    EXPECT_EQ(formataDataPadrao({2026, 1, 5}, "yyyy-MM-dd"), "2026-01-05");
    EXPECT_EQ(formataDataPadrao({2026, 1, 5}, "dd 'de' MMM"), "05 de jan");
}

TEST(VerificacaoData, Messages) {
    EXPECT_EQ(mensagemVerificacaoData(VerificacaoData::FormatoIncorreto),
              "Atenção:\rA data do seu sistema não está configurada\rpara a correta utilização deste "
              "programa.\rPor favor, configure para o formato  DD/MM/AAAA ou dd/mm/yyyy."_w);
    EXPECT_EQ(mensagemVerificacaoData(VerificacaoData::DataIncorreta),
              "Atenção:\rA data do seu sistema não está correta\rPor favor, acerte e deixe no formato  "
              "DD/MM/AAAA ou dd/mm/yyyy."_w);
}

} // namespace
} // namespace veldra
