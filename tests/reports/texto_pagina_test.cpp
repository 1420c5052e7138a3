#include "common/cp1252.h"
#include "pasta_teste.h"
#include "reports/pagina.h"
#include "reports/texto_pagina.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(escrevePagina(pasta / "relatorio.tmp", pasta / "Relatorio.html",
                              "VELDRA 9  - LANÇAMENTOS <CONCLUÍDOS>"_w, {"07/12/2026", "14:05:33"},
                              VariantePagina::JanelaPrincipal));

    const auto pagina = lePagina(pasta / "Relatorio.html");
    ASSERT_TRUE(pagina);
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
    EXPECT_EQ(textoRelatorio(pasta.le("Relatorio.html")),
              "VELDRA9 - RELATORIOS\nEXTRATO  01/02/2026   08:00:00\n\n");
}

struct CasoTexto {
    const char* nome;
    const char* pagina;
    std::optional<std::string> texto;
};

void PrintTo(const CasoTexto& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TabelaTextoPagina : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TabelaTextoPagina, TextOfThePage) {
    EXPECT_EQ(textoRelatorio(GetParam().pagina), GetParam().texto);
}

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

TEST(TextoPagina, MissingPageIsAnOpeningError) {
    const testes::PastaTeste pasta;
    const auto pagina = lePagina(pasta / "Relatorio.html");
    ASSERT_FALSE(pagina);
    EXPECT_EQ(pagina.erro().tipo, Erro::Tipo::Abrir);
    EXPECT_EQ(pagina.erro().arquivo, pasta / "Relatorio.html");
}

} // namespace
} // namespace veldra
