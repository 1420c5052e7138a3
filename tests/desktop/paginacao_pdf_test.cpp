// The layout of a report's body on the pages of a PDF.

#include "common/cp1252.h"
#include "desktop/paginacao_pdf.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(PaginacaoPdf, LandscapeOnlyForLinesWiderThan80Columns) {
    EXPECT_FALSE(paisagemPdf(0));
    EXPECT_FALSE(paisagemPdf(80));
    EXPECT_TRUE(paisagemPdf(81));
    EXPECT_TRUE(paisagemPdf(150));
}

TEST(PaginacaoPdf, FontAsLargeAsTheWidestLineAllows) {
    // Courier's advance is 0.6 of its size: 80 columns at 10 pt take 480 pt.
    EXPECT_DOUBLE_EQ(tamanhoFontePdf(80, 515, 0.6), 10);
    EXPECT_DOUBLE_EQ(tamanhoFontePdf(150, 765, 0.6), 8.5);
    // However wide, the line fits: the font gets smaller.
    const double tamanho = tamanhoFontePdf(1000, 765, 0.6);
    EXPECT_LE(1000 * 0.6 * tamanho, 765.0 + 1e-9);
    EXPECT_DOUBLE_EQ(tamanhoFontePdf(0, 515, 0.6), 10);
}

TEST(PaginacaoPdf, PagesForTheLinesWithTheFirstOneShorter) {
    const struct {
        std::size_t linhas, primeira, demais, paginas;
    } casos[] = {
        {0, 60, 70, 1},   {1, 60, 70, 1},   {60, 60, 70, 1},          {61, 60, 70, 2},
        {130, 60, 70, 2}, {131, 60, 70, 3}, {1000000, 60, 70, 14286},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(paginasPdf(c.linhas, c.primeira, c.demais), c.paginas) << c.linhas;
    }
}

TEST(PaginacaoPdf, FootOfEachPage) {
    EXPECT_EQ(paraUtf8(rodapePdf(3, 12)), "Página 3 de 12");
}

} // namespace
} // namespace veldra
