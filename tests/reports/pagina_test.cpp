/*
 * Checks that escrevePagina turns a body file into an HTML page with a fixed heading and closing.
 * Markup characters are escaped, control bytes become blanks and every body line ends in CRLF,
 * while other Windows-1252 bytes pass through as they are. A successful write removes the body
 * file. When a step fails, the page that was there before stays whole and no "<page>.tmp" file is
 * left behind. Each test rebuilds the expected bytes from abertura and kFechamento and compares
 * the whole file.
 */
#include "common/cp1252.h"
#include "pasta_teste.h"
#include "reports/pagina.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::leTudo;

// Fixed date and time, so the heading's date line is the same text that abertura writes.
const Agora kAgora{"07/12/2026", "01:41:57"};

// Expected heading for the given title, which the caller passes already escaped. Extrato uses the
// name "VELDRA9" and two blanks before the date, while JanelaPrincipal uses "VELDRA 9" and "
// Gerado em ".
std::string abertura(std::string_view tituloEscapado, bool extrato) {
    const std::string nome = extrato ? "VELDRA9" : "VELDRA 9";
    return "<html>\r\n<head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
           "<style>font[face=\"Verdana\"]{font-family:Verdana,\"DejaVu Sans\",\"Liberation Sans\",Arial,"
           "sans-serif}pre{font-family:\"Courier New\",\"Liberation Mono\",\"DejaVu Sans Mono\",monospace}"
           "@page{size:A4;margin:12mm 10mm}@media print{pre{font-size:8.5pt;line-height:1.25}}</style>\r\n"
           "<TITLE>" +
           nome +
           " - RELATORIOS</TITLE>\r\n</head>\r\n"
           "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#FFFF00\" vlink=\"#FFFFFF\">\r\n"
           "<font color=\"#000000\" size=\"2\" face=\"Verdana\">\r\n"
           "<B>" +
           nome + " - RELATORIOS</B><BR>\r\n" + std::string(tituloEscapado) +
           (extrato ? "  " : " Gerado em ") +
           "07/12/2026   01:41:57\r\n"
           "<hr align=\"left\" width=\"85%\" size=\"3\" color=\"#000000\" noshade>\r\n"
           "</font><FONT face=\"Courier New\" COLOR=\"#000000\"><PRE>\r\n";
}

// Expected closing: four CRLF-ended lines after the body.
const std::string kFechamento = "<hr align=\"left\" width=\"85%\" size=\"1\" color=\"#000000\" noshade>\r\n"
                                "</FONT></PRE>\r\n</body>\r\n</html>\r\n";

// Each test gets its own folder; m_corpo is the body that is read, and m_pagina is the page that
// is written.
class Pagina : public ::testing::Test {
protected:
    testes::PastaTeste m_pasta{"pagina"};
    std::filesystem::path m_corpo = m_pasta / "relatorio.tmp";
    std::filesystem::path m_pagina = m_pasta / "Relatorio.html";
};

TEST_F(Pagina, EscapesMarkupOfBodyAndTitleAndKeepsOtherBytes) {
    // Only &, < and > are rewritten as entities; the accented Windows-1252 bytes and the empty
    // last line are kept.
    testes::gravaTudo(m_corpo,
                      std::string("A & B <script>x</script>\r\n") + std::string("AÇÃO > 1\r\n"_w) + "\r\n");
    ASSERT_TRUE(escrevePagina(m_corpo, m_pagina, "T&C <i>", kAgora, VariantePagina::JanelaPrincipal));
    EXPECT_EQ(leTudo(m_pagina), abertura("T&amp;C &lt;i&gt;", false) +
                                    "A &amp; B &lt;script&gt;x&lt;/script&gt;\r\n" +
                                    std::string("AÇÃO &gt; 1\r\n"_w) + "\r\n" + kFechamento);
    // The body file is consumed once the page has been written.
    EXPECT_FALSE(std::filesystem::exists(m_corpo));
}

// A browser ends a line at a lone CR too, and a NUL has no place in a page: no byte of the
// title or of a body line may break a page line.
TEST_F(Pagina, ControlBytesOfBodyAndTitleBecomeBlanks) {
    // The explicit length of 30 keeps the embedded NUL. The lone CR, the NUL, the tab and 0x7f
    // each become one blank, while the CRLF stays as the line end.
    testes::gravaTudo(m_corpo, std::string("ANA\rMARIA <b>\r\nJOSE\0SILVA\tX\x7f\r\n", 30));
    // Title of 18 bytes with its NUL: the CR, the LF and the NUL each become a blank, so
    // "EMPRESA\r\n" gives "EMPRESA  ".
    ASSERT_TRUE(escrevePagina(m_corpo, m_pagina, std::string("EMPRESA\r\n<script>\0", 18), kAgora,
                              VariantePagina::JanelaPrincipal));
    EXPECT_EQ(leTudo(m_pagina), abertura("EMPRESA  &lt;script&gt; ", false) + "ANA MARIA &lt;b&gt;\r\n" +
                                    "JOSE SILVA X \r\n" + kFechamento);
}

TEST_F(Pagina, EmptyBodyGivesOnlyTheOpeningAndClosingLines) {
    testes::gravaTudo(m_corpo, "");
    ASSERT_TRUE(escrevePagina(m_corpo, m_pagina, "VELDRA 9  - TRATAMENTO DE RETORNO", kAgora,
                              VariantePagina::JanelaPrincipal));
    const std::string pagina = leTudo(m_pagina);
    EXPECT_EQ(pagina, abertura("VELDRA 9  - TRATAMENTO DE RETORNO", false) + kFechamento);
    EXPECT_EQ(std::count(pagina.begin(), pagina.end(), '\n'), 16); // 12 opening lines, 4 closing ones
}

TEST_F(Pagina, StatementVariantHasItsOwnNameAndNoGeradoEm) {
    testes::gravaTudo(m_corpo, "linha\r\n");
    ASSERT_TRUE(escrevePagina(m_corpo, m_pagina, "VELDRA9 - CLIENTE DE X", kAgora, VariantePagina::Extrato));
    EXPECT_EQ(leTudo(m_pagina), abertura("VELDRA9 - CLIENTE DE X", true) + "linha\r\n" + kFechamento);
}

// Missing body: the error is Abrir, the old page keeps its text, and no temporary page is created.
TEST_F(Pagina, MissingBodyLeavesThePreviousPageWhole) {
    testes::gravaTudo(m_pagina, "anterior");
    const auto r = escrevePagina(m_corpo, m_pagina, "T", kAgora, VariantePagina::JanelaPrincipal);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().tipo, Erro::Tipo::Abrir);
    EXPECT_EQ(leTudo(m_pagina), "anterior");
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html.tmp"));
}

TEST_F(Pagina, FailureBeforeTheRenameLeavesThePreviousPageAndTheBody) {
    testes::gravaTudo(m_pagina, "anterior");
    testes::gravaTudo(m_corpo, "linha\r\n");
    // A callable that returns false for the path it receives makes the call fail with Substituir.
    // The old page and the body both stay, and the temporary page is gone.
    const auto r = escrevePagina(m_corpo, m_pagina, "T", kAgora, VariantePagina::JanelaPrincipal,
                                 [](const std::filesystem::path&) { return false; });
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().tipo, Erro::Tipo::Substituir);
    EXPECT_EQ(leTudo(m_pagina), "anterior");
    EXPECT_EQ(leTudo(m_corpo), "linha\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html.tmp"));
}

TEST_F(Pagina, BodyLinesEndedByLineFeedOnlyBecomeCrLf) {
    // A bare LF becomes CRLF, and a last line without any terminator also gets one.
    testes::gravaTudo(m_corpo, "a\nb");
    ASSERT_TRUE(escrevePagina(m_corpo, m_pagina, "T", kAgora, VariantePagina::JanelaPrincipal));
    EXPECT_EQ(leTudo(m_pagina), abertura("T", false) + "a\r\nb\r\n" + kFechamento);
}

} // namespace
} // namespace veldra
