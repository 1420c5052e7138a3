/*
 * Checks the rules of the date and period dialogs as plain functions from field texts, and the
 * current year or day, to a result struct, so no window is needed. Leaving a date field or
 * pressing OK completes a short year or turns the text into the marker 99/99/9999 with a message.
 * Leaving a period field decides where the focus goes, whether OK is enabled and what message is
 * shown. The month shortcuts must always yield a period that the end-field rule accepts.
 */
#include "common/cp1252.h"
#include "desktop/dialogos_data.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// The year of "now" given to the rules. With this year, the two-digit cases below expect 20yy
// under 40 and 19yy from 40 up.
constexpr int kAno = 2026;

TEST(DialogoDataRegras, LeavingTheFieldCompletesTheTypedDate) {
    struct Caso {
        std::string_view texto; // as the masked field reads
        std::string_view dataEscolhida;
    };
    // The texts keep the mask's blanks, so a short year leaves trailing spaces to be trimmed
    // before the year digits are counted. The 29/02/85 case shows the century is chosen first, and
    // the day is checked only against the completed year.
    const Caso casos[] = {
        {"07/12/2026", "07/12/2026"}, // a full date stays
        {"15/02/09  ", "15/02/2009"}, // two-digit year below 40: 20yy
        {"15/02/85  ", "15/02/1985"}, // 40 and above: 19yy
        {"29/02/2024", "29/02/2024"}, // leap year
        {"29/02/2026", "99/99/9999"}, // not a leap year
        {"31/02/2009", "99/99/9999"}, // no such day
        {"29/02/85  ", "99/99/9999"}, // built as 29/02/1985, no such day
        {"31/01/2   ", "99/99/9999"}, // a one-digit year
        {"  /  /    ", "99/99/9999"}, // nothing typed
        {"99/99/9999", "99/99/9999"}, // the marker itself
        // Day and month alone read "15/02/" once the blanks go: no date is built from that.
        {"15/02/    ", "99/99/9999"},
    };
    for (const auto& c : casos) {
        const SaidaCampoData saida = saiCampoData(c.texto, kAno);
        EXPECT_EQ(saida.dataEscolhida, c.dataEscolhida) << '"' << c.texto << '"';
        // Validity is derived from the expected text, so every case expecting the marker must also
        // be flagged invalid and carry the message.
        const bool valida = c.dataEscolhida != "99/99/9999";
        EXPECT_EQ(saida.valida, valida) << '"' << c.texto << '"';
        // A valid date leaves the message empty. Every invalid one gets the same text, whatever
        // made it invalid.
        EXPECT_EQ(saida.mensagem, valida ? "" : "Data inválida !!!\rTente novamente."_w)
            << '"' << c.texto << '"';
    }
}

TEST(DialogoDataRegras, OkReplacesTheTextByItsCompletedForm) {
    // The OK form of the same rule replaces the field text by its completed form, with the
    // four-digit year.
    const ConfirmacaoData completada = confirmaData("15/02/09  ", kAno);
    EXPECT_EQ(completada.texto, "15/02/2009");
    EXPECT_TRUE(completada.aceita);
    EXPECT_EQ(completada.mensagem, "");

    // An impossible day also turns the text into the marker. OK's message is only the first
    // sentence of the one used when the field is left.
    const ConfirmacaoData invalida = confirmaData("31/02/2009", kAno);
    EXPECT_EQ(invalida.texto, "99/99/9999");
    EXPECT_FALSE(invalida.aceita);
    EXPECT_EQ(invalida.mensagem, "Data inválida !!!"_w);
}

// A note with any non-blank character is shown unchanged, surrounding spaces included. Only an
// empty or all-blank note is hidden.
TEST(DialogoPeriodoRegras, TheNoteIsShownUnlessItIsBlank) {
    EXPECT_EQ(textoAviso(kAvisoPeriodoDesejado), "Digite o período desejado"_w);
    EXPECT_EQ(textoAviso(" nota "), " nota ");
    EXPECT_EQ(textoAviso("   "), "");
    EXPECT_EQ(textoAviso(""), "");
}

using Foco = ReacaoPeriodo::Foco;

TEST(DialogoPeriodoRegras, LeavingTheStartFieldChecksItsDate) {
    // For a valid start the focus moves on, and okHabilitado stays nullopt: this rule leaves the
    // OK button alone unless the start is invalid.
    const ReacaoPeriodo valida = saiDataInicial("29/02/2024");
    EXPECT_EQ(valida.foco, Foco::Segue);
    EXPECT_EQ(valida.okHabilitado, std::nullopt);
    EXPECT_EQ(valida.mensagem, "");

    // Each invalid start keeps the focus on the start field, disables OK and quotes the text
    // exactly as typed, blanks included.
    for (const std::string_view texto : {"31/02/2009", "  /  /    ", "15/02/    ", "29/02/2023"}) {
        const ReacaoPeriodo invalida = saiDataInicial(texto);
        EXPECT_EQ(invalida.foco, Foco::DataInicial) << texto;
        EXPECT_EQ(invalida.okHabilitado, false) << texto;
        EXPECT_EQ(invalida.mensagem, "Data:" + std::string(texto) + std::string(" é uma data inválida !!"_w));
    }
    EXPECT_EQ(mensagemDataInvalida("31/02/2009"), "Data:31/02/2009 é uma data inválida !!"_w);
}

TEST(DialogoPeriodoRegras, LeavingTheEndFieldComparesTheDatesAsDates) {
    // The message for an end earlier than the start. It sends the focus back to the start field,
    // not the end field.
    const std::string depois(
        "A data final não pode ser menor que a data inicial !!!\rAltere a data Inicial."_w);
    struct Caso {
        std::string_view inicio;
        std::string_view fim;
        Foco foco;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"07/12/2026", "07/12/2026", Foco::Ok, ""},              // equal dates
        {"07/12/2026", "06/12/2026", Foco::DataInicial, depois}, // one day before
        {"31/12/2025", "01/01/2026", Foco::Ok, ""},              // later as a date, earlier as a text
        {"01/02/2026", "31/01/2026", Foco::DataInicial, depois}, // the reverse
        {"28/02/2024", "29/02/2024", Foco::Ok, ""},
        {"07/12/2026", "31/02/2009", Foco::DataFinal, mensagemDataInvalida("31/02/2009")},
        {"07/12/2026", "  /  /    ", Foco::DataFinal, mensagemDataInvalida("  /  /    ")},
        // A start that is not a date cannot be compared: the start field is told.
        {"31/02/2009", "07/12/2026", Foco::DataInicial, mensagemDataInvalida("31/02/2009")},
        {"  /  /    ", "07/12/2026", Foco::DataInicial, mensagemDataInvalida("  /  /    ")},
        // Both wrong: the field being left comes first.
        {"31/02/2009", "30/02/2009", Foco::DataFinal, mensagemDataInvalida("30/02/2009")},
    };
    // aceita() must agree with the focus landing on Ok. Leaving the end field always sets
    // okHabilitado to true or false, never nullopt.
    for (const auto& c : casos) {
        const ReacaoPeriodo reacao = saiDataFinal(c.inicio, c.fim);
        const bool aceita = c.foco == Foco::Ok;
        EXPECT_EQ(reacao.foco, c.foco) << c.inicio << " - " << c.fim;
        EXPECT_EQ(reacao.aceita(), aceita) << c.inicio << " - " << c.fim;
        EXPECT_EQ(reacao.okHabilitado, aceita) << c.inicio << " - " << c.fim;
        EXPECT_EQ(reacao.mensagem, c.mensagem) << c.inicio << " - " << c.fim;
    }
}

// Each shortcut runs from the first day of its first month to the last day of its last month.
// Month lengths and leap years therefore decide the end: last month, taken from early March of a
// leap year, ends on the 29th.
TEST(DialogoPeriodoRegras, ShortcutsFillWholeMonths) {
    struct Caso {
        Data hoje;
        AtalhoPeriodo atalho;
        PeriodoDigitado periodo;
    };
    using enum AtalhoPeriodo;
    // Twelve months end with today's month and start eleven months earlier, crossing into the
    // previous year unless today is in December.
    const Caso casos[] = {
        {{2027, 1, 15}, EsteMes, {"01/01/2027", "31/01/2027"}},
        {{2027, 1, 15}, MesPassado, {"01/12/2026", "31/12/2026"}},
        {{2027, 1, 15}, UltimosDozeMeses, {"01/02/2026", "31/01/2027"}},
        {{2024, 3, 1}, MesPassado, {"01/02/2024", "29/02/2024"}},
        {{2024, 2, 29}, EsteMes, {"01/02/2024", "29/02/2024"}},
        {{2026, 12, 31}, UltimosDozeMeses, {"01/01/2026", "31/12/2026"}},
        {{2026, 12, 7}, MesPassado, {"01/11/2026", "30/11/2026"}},
    };
    for (const Caso& c : casos) {
        const PeriodoDigitado periodo = periodoDoAtalho(c.atalho, c.hoje);
        EXPECT_EQ(periodo.de, c.periodo.de) << formataData(c.hoje) << " " << static_cast<int>(c.atalho);
        EXPECT_EQ(periodo.ate, c.periodo.ate) << formataData(c.hoje) << " " << static_cast<int>(c.atalho);
        // What the dialog's rules make of them: a period "OK" takes.
        EXPECT_TRUE(saiDataFinal(periodo.de, periodo.ate).aceita());
    }
}

} // namespace
} // namespace veldra
