/*
 * Checks that a report page written by escrevePagina reads back as its heading and body, both as a
 * whole text (textoRelatorio) and line by line (LinhasPagina::le). textoRelatorio gives nothing
 * when the page has no preformatted block, and LinhasPagina::le fails then. Table cases cover tag
 * case, line ends, entities, lone marks, markup-only lines and unclosed blocks. A 100000-line body
 * checks order, the widest line and that both readers agree. A missing page gives an opening error
 * that names the file.
 */
#include "common/cp1252.h"
#include "pasta_teste.h"
#include "reports/pagina.h"
#include "reports/texto_pagina.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veldra {
namespace {

// The page the report builder writes, read back: the heading and every body line as they
// were, accents (single Windows-1252 bytes), markup-like text and blanks included.
TEST(TextoPagina, ReportPageReadsBackAsItsHeadingAndBody) {
    const testes::PastaTeste pasta;
    const std::string corpo("Cliente         Valor\r\n"
                            "JOÃO & FILHOS <B>  1.234,56\r\n"
                            "\r\n"
                            "   \"AÇÚCAR\" > 10\r\n"
                            "Total  R$ 1.234,56\r\n"_w);
    pasta.escreve("relatorio.tmp", corpo);
    // The page is built from the body file, a title, a date and time pair and a variant; the
    // variant picks the heading's first line and how the title meets the date.
    ASSERT_TRUE(escrevePagina(pasta / "relatorio.tmp", pasta / "Relatorio.html",
                              "VELDRA 9  - LANÇAMENTOS <CONCLUÍDOS>"_w, {"07/12/2026", "14:05:33"},
                              VariantePagina::JanelaPrincipal));

    const auto pagina = lePagina(pasta / "Relatorio.html");
    ASSERT_TRUE(pagina);
    // CR LF ends come back as LF. Body lines return byte for byte, so the writer's escaping of &,
    // <, > and quotes is undone on reading. The heading is followed by one empty line. With
    // JanelaPrincipal the title keeps its double blank and "Gerado em" sits before the date.
    EXPECT_EQ(textoRelatorio(*pagina),
              "VELDRA 9 - RELATORIOS\n"
              "VELDRA 9  - LANÇAMENTOS <CONCLUÍDOS> Gerado em 07/12/2026   14:05:33\n"
              "\n"
              "Cliente         Valor\n"
              "JOÃO & FILHOS <B>  1.234,56\n"
              "\n"
              "   \"AÇÚCAR\" > 10\n"
              "Total  R$ 1.234,56\n"_w);
}

TEST(TextoPagina, EmptyBodyLeavesTheHeadingAlone) {
    const testes::PastaTeste pasta;
    pasta.escreve("relatorio.tmp", "");
    ASSERT_TRUE(escrevePagina(pasta / "relatorio.tmp", pasta / "Relatorio.html", "EXTRATO",
                              {"01/02/2026", "08:00:00"}, VariantePagina::Extrato));
    // With Extrato the first line reads "VELDRA9 - RELATORIOS" and the title is followed by two
    // blanks and no "Gerado em". An empty body still leaves the empty line after the heading, so
    // the text ends in two LFs.
    EXPECT_EQ(textoRelatorio(pasta.le("Relatorio.html")),
              "VELDRA9 - RELATORIOS\nEXTRATO  01/02/2026   08:00:00\n\n");
}

struct CasoTexto {
    const char* nome;
    const char* pagina;
    // std::nullopt means textoRelatorio is expected to give no text at all.
    std::optional<std::string> texto;
};

// Prints only the case name, so failure messages and test names stay short.
void PrintTo(const CasoTexto& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TabelaTextoPagina : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TabelaTextoPagina, TextOfThePage) {
    EXPECT_EQ(textoRelatorio(GetParam().pagina), GetParam().texto);
}

// The lambda names each test after its case, so names must stay valid identifiers (no blanks).
// Worked cases: the <hr> line inside the block is dropped while the empty line after it stays;
// "&amp;lt;" is decoded once, to "&lt;"; "&nbsp;" and a lone "<" are kept; an unclosed block runs
// to the end, and its last line still gets an LF.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaTextoPagina,
    ::testing::Values(CasoTexto{"NoPreformattedBlockIsNotAReport",
                                "<html><body><h1>D&uacute;vidas</h1></body></html>", std::nullopt},
                      CasoTexto{"TagsInAnyCaseAndLinesEndingInLineFeed",
                                "<BODY>\n<b>Nome</b>\n<pre>\nlinha 1\n<hr>\n\n  linha 3</pre>",
                                "Nome\n\nlinha 1\n\n  linha 3\n"},
                      CasoTexto{"NoBodyTagMeansNoHeading", "<PRE>a &amp;lt; b</PRE>", "a &lt; b\n"},
                      CasoTexto{"UnknownEntitiesAndLoneMarksStayAsTheyAre",
                                "<body><PRE>\r\nR&D &nbsp; 3 < 4 &quot;\r\n</PRE>", "R&D &nbsp; 3 < 4 \"\n"},
                      CasoTexto{"UnclosedBlockRunsToTheEnd", "<body><PRE>\r\nA\r\nB", "A\nB\n"}),
    [](const auto& teste) { return std::string(teste.param.nome); });

// Every line of a page as LinhasPagina gives them, one by one.
std::vector<std::string> linhasDe(const LinhasPagina& linhas) {
    std::vector<std::string> todas;
    for (std::size_t i = 0; i < linhas.quantas(); ++i) {
        todas.push_back(linhas.linha(i));
    }
    return todas;
}

// largura is the width of the longest line once entities are decoded and tags removed, heading
// lines included.
struct CasoLinhas {
    const char* nome;
    std::string pagina;
    std::vector<std::string> linhas;
    std::size_t largura;
};

void PrintTo(const CasoLinhas& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TabelaLinhasPagina : public ::testing::TestWithParam<CasoLinhas> {};

// The lines, one at a time, and the width of the longest as it shows (entities decoded,
// tags out).
TEST_P(TabelaLinhasPagina, LinesOfThePage) {
    const std::string pagina = GetParam().pagina;
    const auto linhas = LinhasPagina::le(pagina);
    ASSERT_TRUE(linhas);
    EXPECT_EQ(linhasDe(*linhas), GetParam().linhas);
    EXPECT_EQ(linhas->largura(), GetParam().largura);
}

// Widths traced: "TITULO Gerado em 01/02/2026" is 27 characters and is the widest. "R&D <B> \"X\""
// is 11 once decoded. A line holding only blanks and tags keeps its blanks. With a body tag but an
// empty block, the result is the heading "T" and its empty line, width 1. An empty block with no
// body tag gives no lines and width 0, yet it is still read.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaLinhasPagina,
    ::testing::Values(
        CasoLinhas{"HeadingThenBodyWithCrLf",
                   "<html>\r\n<body>\r\n<B>VELDRA 9</B><BR>\r\nTITULO Gerado em 01/02/2026\r\n<hr>\r\n"
                   "</font><PRE>\r\nA  1\r\n\r\n  B\r\n<hr>\r\n</FONT></PRE>\r\n</body>\r\n",
                   {"VELDRA 9", "TITULO Gerado em 01/02/2026", "", "A  1", "", "  B"},
                   27},
        CasoLinhas{"EntitiesDecodedAndMeasuredAsShown",
                   "<PRE>\nR&amp;D &lt;B&gt; &quot;X&quot;\nx\n</PRE>",
                   {"R&D <B> \"X\"", "x"},
                   11},
        CasoLinhas{"MarkupAloneLeftOutMarkupWithTextKept",
                   "<PRE>\n<hr>\n<b>Nome</b>\n  <i></i>\n</PRE>",
                   {"Nome", "  "},
                   4},
        CasoLinhas{"LastLineWithoutEnd", "<PRE>\r\nA\r\nLONGA", {"A", "LONGA"}, 5},
        CasoLinhas{"EmptyBody", "<body>\nT\n<PRE>\n</PRE>", {"T", ""}, 1},
        CasoLinhas{"NothingAtAll", "<PRE></PRE>", {}, 0}),
    [](const auto& teste) { return std::string(teste.param.nome); });

TEST(TextoPagina, NoPreformattedBlockHasNoLines) {
    // No <PRE> block: le gives an empty result instead of zero lines.
    EXPECT_FALSE(LinhasPagina::le("<html><body><p>Sem bloco</p></body></html>"));
}

// A big body: every line is there, in order, the last one too, and the text of the whole
// page is the lines one after another.
TEST(TextoPagina, ManyLinesReadOneByOne) {
    const testes::PastaTeste pasta;
    std::string corpo;
    for (int i = 0; i < 100000; ++i) {
        corpo += "LINHA " + std::to_string(i) + (i % 1000 == 0 ? " & <MAIS>" : "") +
                 (i == 77777 ? std::string(60, '&') : "") + "\r\n";
    }
    pasta.escreve("relatorio.tmp", corpo);
    ASSERT_TRUE(escrevePagina(pasta / "relatorio.tmp", pasta / "Relatorio.html", "GRANDE",
                              {"07/12/2026", "14:05:33"}, VariantePagina::JanelaPrincipal));
    const std::string pagina = pasta.le("Relatorio.html");
    const auto linhas = LinhasPagina::le(pagina);
    ASSERT_TRUE(linhas);
    // 3 = the two heading lines and the empty line after them, so body line i sits at index 3 + i.
    ASSERT_EQ(linhas->quantas(), 3u + 100000u);
    EXPECT_EQ(linhas->linha(3), "LINHA 0 & <MAIS>");
    EXPECT_EQ(linhas->linha(3 + 54321), "LINHA 54321");
    EXPECT_EQ(linhas->linha(linhas->quantas() - 1), "LINHA 99999");
    EXPECT_EQ(linhas->linha(3 + 77777), "LINHA 77777" + std::string(60, '&'));
    EXPECT_EQ(linhas->largura(), 11u + 60u);
    std::string juntas;
    for (const auto& linha : linhasDe(*linhas)) {
        juntas += linha + "\n";
    }
    // Both readers must agree: the whole text equals every line followed by an LF.
    EXPECT_EQ(textoRelatorio(pagina), juntas);
}

TEST(TextoPagina, MissingPageIsAnOpeningError) {
    const testes::PastaTeste pasta;
    const auto pagina = lePagina(pasta / "Relatorio.html");
    ASSERT_FALSE(pagina);
    // A page that cannot be opened fails with Erro::Tipo::Abrir and names the file asked for.
    EXPECT_EQ(pagina.erro().tipo, Erro::Tipo::Abrir);
    EXPECT_EQ(pagina.erro().arquivo, pasta / "Relatorio.html");
}

} // namespace
} // namespace veldra
