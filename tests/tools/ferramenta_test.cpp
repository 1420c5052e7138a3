/*
 * Runs the report tool's entry point in-process through executaFerramenta, with a fixed clock and
 * a CorpoEmTexto that collects the printed body, against a small data folder that each test's
 * fixture rebuilds. Each test pins down the status contract: 0 when a page is shown (even with a
 * message on erros), 1 when the data cannot give a page, and 2 for a wrong command line, which
 * ends with the pointer to --help. The last group calls agoraDoAmbiente directly with TZ and
 * SOURCE_DATE_EPOCH set around each call and restored afterwards.
 */
#include "common/cp1252.h"
#include "common/data.h"
#include "data/parametros.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "tools/ferramenta_relatorio.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::leTudo;

// A fixed clock keeps the "Gerado em" headers comparable byte for byte; HtmlWritesThePageAndNoBody
// expects exactly "07/12/2026   14:05:33" from it, and incomplete dates take their year, 2026,
// from it.
const Agora kAgora{"07/12/2026", "14:05:33"};

// A data folder with one client and two entries of 05/01/2026.
class Ferramenta : public ::testing::Test {
protected:
    // The parameter file comes first with every slot filled, then one client, then two entries of
    // 05/01/2026 of R$ 10,00 each; several tests rely on that total of "2 lançamentos" and R$
    // 20,00.
    void SetUp() override {
        testes::gravaTudo(m_pasta / "Veldra1.bin", testes::parametrosCompletos(m_pasta.caminho()));
        testes::gravaTudo(m_pasta / "Veldra2.bin",
                          deUtf8("JOÃO DA SILVA                           0001001000123456\r\n"));
        grava3(linha("05/01/2026") + linha("05/01/2026"));
    }

    // Entry layout: the name padded to 40, the date, the 16-digit account, a 10-digit value in
    // centavos (0000001000 is 1000 centavos, R$ 10,00), then 25 blanks and "0 00". The entries are
    // ANA's, not the registered client's, so the client JOÃO DA SILVA has none.
    static std::string linha(std::string_view data) {
        return "ANA" + std::string(37, ' ') + std::string(data) + "0001001000123456" + "0000001000" +
               std::string(25, ' ') + "0 00\r\n";
    }
    // Overwrites the whole entry file, so a test that calls it replaces both fixture entries.
    void grava3(std::string_view conteudo) { testes::gravaTudo(m_pasta / "Veldra3.bin", conteudo); }

    // Every run reads the fixture folder; m_corpo is the same object for every run of a test, and
    // the checks of an empty body after a loop rely on that.
    SaidaFerramenta roda(std::vector<std::string> args) {
        args.insert(args.begin(), {"--pasta", m_pasta.caminho().string()});
        return executaFerramenta(args, kAgora, m_corpo);
    }

    testes::PastaTeste m_pasta{"ferramenta"};
    CorpoEmTexto m_corpo;
};

// Two entries of 10,00 give the closing "2 lançamentos." line and the R$ 20,00 total.
TEST_F(Ferramenta, Status0WritesTheBody) {
    const auto s = roda({"concluidos", "01/01/2026", "31/01/2026"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.erros, "");
    EXPECT_TRUE(m_corpo.texto().ends_with("2 lançamentos. \r\nTotal  R$ 20,00\r\n"_w)) << m_corpo.texto();
}

// "0601" is completed to 06/01/2026 with the clock's year; that day has no entries, so the message
// goes to erros, yet the empty page (header ending in an 80-underscore rule) is still shown, hence
// status 0.
TEST_F(Ferramenta, Status0WithTheMessageShownBeforeThePage) {
    const auto s = roda({"a-gerar-data", "0601"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.erros, "Não existem lançamentos para 06/01/2026\n");
    EXPECT_TRUE(m_corpo.texto().ends_with("VALOR\r\n" + std::string(80, '_') + "\r\n"));
}

// The program only answers with a message here and shows no page, so the status is 1 and no body
// is written.
TEST_F(Ferramenta, Status1WhenTheProgramShowsNoPage) {
    const auto s = roda({"log"});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros, "Não existe arquivo gerado !!\n");
    EXPECT_EQ(m_corpo.texto(), "");
}

// The bad date sits in the data file, not on the command line, so it is status 1 rather than 2,
// and the valid first line still produces no partial body.
TEST_F(Ferramenta, Status1AndNoBodyWhenADateCannotBeRead) {
    grava3(linha("05/01/2026") + linha("31/02/2026"));
    const auto s = roda({"todos", "01/01/2026", "31/01/2026"});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros, "Data inválida na linha 2 de Veldra3.bin: \"31/02/2026\"\n");
    EXPECT_EQ(m_corpo.texto(), "");
}

// The last run shows the name is trimmed before it is looked up, and a registered client without
// entries still gets a page.
TEST_F(Ferramenta, Status1ForAnUnknownClientOrMissingRemovedEntries) {
    const std::string semRemovidos = "Não existem lançamentos removidos: o arquivo Veldra5.bin não existe.\n";
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"cliente", "MARIA"}, "Não há cliente cadastrado com o nome \"MARIA\".\n"},
        {{"cliente", "JOÃO DA SILVA", "--removidos"}, semRemovidos},
        {{"removidos", "01/01/2026", "31/01/2026"}, semRemovidos},
    };
    for (const auto& [args, mensagem] : casos) {
        const auto s = roda(args);
        EXPECT_EQ(s.status, 1) << ::testing::PrintToString(args);
        EXPECT_EQ(s.erros, mensagem);
    }
    EXPECT_EQ(m_corpo.texto(), "");
    const auto s = roda({"cliente", "  JOÃO DA SILVA "});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.erros, "");
    EXPECT_TRUE(m_corpo.texto().ends_with("Não existem lançamentos cadastrados \r\n"_w));
}

// The message carries the full path of the missing parameter file, not just its name.
TEST_F(Ferramenta, Status1WhenTheParameterFileCannotBeRead) {
    std::filesystem::remove(m_pasta / "Veldra1.bin");
    const auto s = roda({"clientes"});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.erros, "O arquivo " + (m_pasta / "Veldra1.bin").string() + " não foi encontrado.\n");
    EXPECT_EQ(m_corpo.texto(), "");
}

// A date that does not exist is a command-line error for every report that takes a date,
// with or without --html, and nothing is written.
TEST_F(Ferramenta, Status2ForAnInvalidDateOfAnyReport) {
    // A page left from before must survive every refused run below.
    const auto pagina = m_pasta / "saida.html";
    testes::gravaTudo(pagina, "anterior");
    // Three kinds of bad date: a day February lacks, the ISO order and numbers out of range.
    for (const std::string invalida : {"31/02/2009", "2009-02-01", "99/99/9999"}) {
        const std::vector<std::vector<std::string>> comandos = {
            {"a-gerar-data", invalida},
            {"movimento", invalida},
            {"--data-evento", invalida, "a-gerar-todos"},
            {"pendentes", invalida, "31/01/2026"},
            {"todos", "01/01/2026", invalida},
            {"removidos", invalida, "31/01/2026"},
            {"concluidos", "01/01/2026", invalida},
            {"rejeitados", invalida, "31/01/2026"},
            {"lucro", "01/01/2026", invalida},
            {"rejeicoes", invalida, "31/01/2026"},
        };
        // args is a copy per command, so "--html" is inserted only once, for the second pass.
        for (auto args : comandos) {
            for (const bool html : {false, true}) {
                if (html) {
                    args.insert(args.begin(), {"--html", pagina.string()});
                }
                const auto s = roda(args);
                EXPECT_EQ(s.status, 2) << ::testing::PrintToString(args);
                EXPECT_EQ(s.erros, "Data:" + invalida +
                                       " é uma data inválida !!\n"
                                       "Use veldra9-relatorio --help para ver os relatórios e as opções.\n")
                    << ::testing::PrintToString(args);
            }
        }
    }
    // No body, the earlier page untouched and no work file beside it: a date error is caught
    // before anything is written.
    EXPECT_EQ(m_corpo.texto(), "");
    EXPECT_EQ(leTudo(pagina), "anterior");
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "saida.html.corpo.tmp"));
}

// "05/01" takes the year 2026 from kAgora, "05012026" is read without separators and " 1/1/2026"
// is padded to 01/01/2026; a-gerar-data and movimento word their headers differently ("com").
TEST_F(Ferramenta, IncompleteDatesAreCompletedAsTheDialogsDo) {
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"a-gerar-data", "05/01"}, "Movimento de 05/01/2026  com 2 lançamentos. \r\n"},
        {{"movimento", "05012026"}, "Movimento de 05/01/2026  2 lançamentos. \r\n"},
        {{"concluidos", " 1/1/2026", "31012026"}, "2 lançamentos. \r\nTotal  R$ 20,00\r\n"},
    };
    for (const auto& [args, trecho] : casos) {
        const auto s = roda(args);
        EXPECT_EQ(s.status, 0) << s.erros;
        EXPECT_NE(m_corpo.texto().find(deUtf8(trecho)), std::string::npos) << ::testing::PrintToString(args);
    }
}

TEST_F(Ferramenta, Status2ForAWrongCommandLine) {
    const std::vector<std::vector<std::string>> errados = {
        {},
        {"nada"},
        {"--cor", "azul", "clientes"},
        {"clientes", "a-mais"},
        {"movimento"},
        {"movimento", "31/02/2026"},
        {"todos", "01/02/2026", "31/01/2026"},
        {"lucro", "01/01/2026", "x"},
        {"rejeicoes", "01/01/2026"},
        {"resumo", "07/12/2026"},
        {"--data-evento", "amanhã", "a-gerar-todos"},
        {"--html"},
        {"arquivo-retorno"},
        {"arquivo-retorno", "a.ret", "b.ret"},
    };
    for (const auto& args : errados) {
        const auto s = roda(args);
        EXPECT_EQ(s.status, 2) << ::testing::PrintToString(args);
        EXPECT_TRUE(s.erros.ends_with("Use veldra9-relatorio --help para ver os relatórios e as opções.\n"));
    }
    // Reversed dates have their own two-line message ahead of the --help pointer.
    EXPECT_TRUE(roda({"todos", "01/02/2026", "31/01/2026"})
                    .erros.starts_with(
                        "A data final não pode ser menor que a data inicial !!!\nAltere a data Inicial.\n"));
    EXPECT_EQ(m_corpo.texto(), "");
}

// Help is status 0 and goes to s.ajuda, not to the error text.
TEST_F(Ferramenta, HelpIsPortugueseOnStandardOutput) {
    const auto s = roda({"--help"});
    EXPECT_EQ(s.status, 0);
    EXPECT_TRUE(s.ajuda.starts_with("Uso: veldra9-relatorio"));
    EXPECT_NE(s.ajuda.find("Lançamentos Concluídos"), std::string::npos);
}

// With --html the page goes to the file instead of the body, and the work file is removed
// afterwards.
TEST_F(Ferramenta, HtmlWritesThePageAndNoBody) {
    const auto pagina = m_pasta / "saida.html";
    const auto s = roda({"--html", pagina.string(), "movimento", "05/01/2026"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(m_corpo.texto(), "");
    const std::string html = leTudo(pagina);
    EXPECT_NE(html.find("VELDRA 9  - LANÇAMENTOS PARA 05/01/2026 Gerado em 07/12/2026   14:05:33\r\n"_w),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "saida.html.corpo.tmp"));
}

// One run, every output: the text, the CSV of the answers, and a workbook of four sheets (the
// answers, the summary per code, the other records, the trailer check).
TEST_F(Ferramenta, ArquivoRetornoGivesTheTextTheCsvAndFourSheets) {
    // Each record is padded to 150 characters plus CRLF: a header, one answer of code F4 for 1500
    // centavos, and a trailer counting three records with the same total.
    const auto registro = [](std::string s) {
        s.resize(150, ' ');
        return s + "\r\n";
    };
    testes::gravaTudo(
        m_pasta / "RET.ret",
        registro("A2123456110001        EMPRESA             104CAIXA               20261209000124"
                 "04DEB AUTOMAT") +
            registro("FCLI-0001                 0104001000123456  20261210000000000001500F4ANA") +
            registro("Z000003"
                     "00000000000001500"));
    const auto planilha = m_pasta / "RET.xlsx";
    const auto csv = m_pasta / "RET.csv";
    // One run asks for all three outputs; the text ("-") is the one that ends up in m_corpo.
    const auto s = roda({"--xlsx", planilha.string(), "--csv", csv.string(), "--texto", "-",
                         "arquivo-retorno", (m_pasta / "RET.ret").string()});
    EXPECT_EQ(s.status, 0) << s.erros;
    EXPECT_NE(m_corpo.texto().find("\r\nF4                  1            15,00  Fora do prazo"),
              std::string::npos)
        << m_corpo.texto();
    // The CSV starts with a UTF-8 byte order mark and uses ";"; the account 0104001000123456 is
    // shown as "0104 001 00012345-6" and 1500 centavos as "15,00".
    EXPECT_EQ(leTudo(csv), "\xEF\xBB\xBFNome;Conta;Data;Valor;Código;Motivo\r\n"
                           "ANA;0104 001 00012345-6;10/12/2026;15,00;F4;"
                           "Fora do prazo - data de validade do optante expirada\r\n");
    // The sheets' names are in the zip's directory, uncompressed.
    const std::string xlsx = leTudo(planilha);
    // "PK" opens a zip file; sheet4 present and sheet5 absent is the check for four sheets.
    EXPECT_TRUE(xlsx.starts_with("PK"));
    EXPECT_NE(xlsx.find("xl/worksheets/sheet4.xml"), std::string::npos);
    EXPECT_EQ(xlsx.find("xl/worksheets/sheet5.xml"), std::string::npos);
}

TEST_F(Ferramenta, DataEventoGoesIntoTheSummaryOfAGerarTodos) {
    // The event date replaces the date shown in the summary line.
    ASSERT_EQ(roda({"--data-evento", "01/02/2026", "a-gerar-todos"}).status, 0);
    EXPECT_NE(m_corpo.texto().find("Movimento de 01/02/2026  com 2 lançamentos. "_w), std::string::npos);
}

// TZ is set and tzset called before the read so the local zone applies; TZ goes back to UTC before
// the checks so later tests see UTC.
TEST(AgoraDoAmbiente, SourceDateEpochIsReadInTheLocalZone) {
    ::setenv("TZ", "America/Sao_Paulo", 1);
    ::tzset();
    ::setenv("SOURCE_DATE_EPOCH", "1796652333", 1);
    const Agora agora = agoraDoAmbiente();
    ::unsetenv("SOURCE_DATE_EPOCH");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(agora.data, "07/12/2026");
    EXPECT_EQ(agora.hora, "11:05:33");
}

// SOURCE_DATE_EPOCH (TZ=UTC) at the ends of the dates the program shows.
TEST(AgoraDoAmbiente, SourceDateEpochFromYear1ToYear9999) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The two extremes are the first second of year 1 and the last second of year 9999, per the
    // expected values.
    const std::pair<const char*, Agora> casos[] = {
        {"-62135596800", Agora{"01/01/0001", "00:00:00"}},
        {"253402300799", Agora{"31/12/9999", "23:59:59"}},
        {"0", Agora{"01/01/1970", "00:00:00"}},
    };
    for (const auto& [valor, esperado] : casos) {
        ::setenv("SOURCE_DATE_EPOCH", valor, 1);
        const Agora agora = agoraDoAmbiente();
        EXPECT_EQ(agora.data, esperado.data) << valor;
        EXPECT_EQ(agora.hora, esperado.hora) << valor;
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

// A value that is no number, or an instant outside years 1 to 9999 (one the system cannot
// even turn into a date among them), is ignored: "now" is the clock's, never 00/01/1900.
TEST(AgoraDoAmbiente, InvalidSourceDateEpochLeavesTheClock) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Values just one second past each end, values beyond 64 bits, non-numbers, trailing junk and
    // the empty string.
    for (const char* valor : {"99999999999999999", "-99999999999999999", "253402300800", "-62135596801",
                              "999999999999999999999", "abc", "12x", ""}) {
        // The clock is read before and after, so a run that crosses midnight still matches one of
        // the two dates.
        const std::string antes = agoraDoAmbiente().data;
        ::setenv("SOURCE_DATE_EPOCH", valor, 1);
        const Agora agora = agoraDoAmbiente();
        ::unsetenv("SOURCE_DATE_EPOCH");
        const std::string depois = agoraDoAmbiente().data;
        EXPECT_TRUE(agora.data == antes || agora.data == depois) << valor << ": " << agora.data;
        // Whatever the fallback, the date must parse and the time must be eight characters,
        // hh:mm:ss.
        EXPECT_TRUE(lerData(agora.data).has_value()) << valor << ": " << agora.data;
        EXPECT_EQ(agora.hora.size(), 8u) << valor;
    }
}

} // namespace
} // namespace veldra
