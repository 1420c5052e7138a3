/*
 * Tests ProcuraPagina over the lines that LinhasPagina::le takes from a report page: first the
 * heading lines, then each line of the PRE block. Matching ignores case and accents, decodes
 * entities, and lets Æ and ß stand for two letters each. Columns and lengths count the page's
 * decoded characters. A search starts at a PosicaoLinha, goes forward or backward and wraps past
 * the page's end or start; it advances only through continua, a given number of lines per call.
 * The table covers matching and direction, and a long page counts the slices.
 */
#include "common/cp1252.h"
#include "reports/pagina.h"
#include "reports/procura_pagina.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace veldra {
namespace {

// A report page with a heading ("VELDRA 9", "TITULO", then the empty line) over `corpo`
// (UTF-8), its lines escaped as the page builder writes them.
std::string paginaCom(const std::vector<std::string>& corpo) {
    // Body lines are converted from UTF-8 to Windows-1252 by deUtf8, then escaped, so "&" reaches
    // the page as an entity.
    std::string pagina = "<body>\r\n<B>VELDRA 9</B><BR>\r\nTITULO\r\n<hr>\r\n<PRE>\r\n";
    for (const auto& linha : corpo) {
        acrescentaEscapado(pagina, deUtf8(linha));
        pagina += "\r\n";
    }
    return pagina + "<hr>\r\n</PRE>\r\n</body>\r\n";
}

// Lines 3 to 6 of the page; 0 to 2 are the heading.
const std::vector<std::string> kCorpo = {"JOÃO & FILHOS    JOAO", "MARIA", "João Æsop STRAßE", "joão"};

// desde is where the search starts and incluiDesde says whether a match at desde counts; an empty
// achado means NaoAchou is expected.
struct CasoProcura {
    const char* nome;
    const char* procurado; // UTF-8
    PosicaoLinha desde;
    SentidoProcura sentido;
    bool incluiDesde;
    std::optional<TrechoLinha> achado;
};

// Names the case in gtest's output instead of dumping its fields.
void PrintTo(const CasoProcura& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TabelaProcura : public ::testing::TestWithParam<CasoProcura> {};

TEST_P(TabelaProcura, FindsTheMatch) {
    const CasoProcura& caso = GetParam();
    const std::string pagina = paginaCom(kCorpo);
    const auto linhas = LinhasPagina::le(pagina);
    ASSERT_TRUE(linhas);
    ProcuraPagina procura(*linhas, deUtf8(caso.procurado), caso.desde, caso.sentido, caso.incluiDesde);
    // 1000 lines is more than the page's 7, so one call always ends the search.
    const auto estado = procura.continua(1000);
    if (!caso.achado) {
        EXPECT_EQ(estado, ProcuraPagina::Estado::NaoAchou);
        return;
    }
    ASSERT_EQ(estado, ProcuraPagina::Estado::Achou);
    EXPECT_EQ(procura.achado(), *caso.achado);
}

constexpr auto kAdiante = SentidoProcura::Adiante;
constexpr auto kAtras = SentidoProcura::Atras;

// Worked columns: in "JOÃO & FILHOS    JOAO" the second JOAO starts at 17, and "& f" starts at 5
// because the entity is one character. In "João Æsop STRAßE", "aesop" matches from column 5 with
// length 4, since Æ is one page character, and "strasse" matches from 10 with length 6. Without
// incluiDesde, a match that sits exactly at the start is found again only after a full wrap.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaProcura,
    ::testing::Values(
        CasoProcura{"AccentsAndCaseAside", "joao", {0, 0}, kAdiante, true, TrechoLinha{3, 0, 4}},
        CasoProcura{
            "AccentedSearchFindsThePlainLetters", "JOÃO", {3, 1}, kAdiante, true, TrechoLinha{3, 17, 4}},
        CasoProcura{"NextInTheSameLine", "joao", {3, 0}, kAdiante, false, TrechoLinha{3, 17, 4}},
        CasoProcura{"NextInALaterLine", "joao", {3, 17}, kAdiante, false, TrechoLinha{5, 0, 4}},
        CasoProcura{"ForwardGoesOnFromTheTop", "joao", {6, 0}, kAdiante, false, TrechoLinha{3, 0, 4}},
        CasoProcura{"PreviousInAnEarlierLine", "joao", {5, 0}, kAtras, false, TrechoLinha{3, 17, 4}},
        CasoProcura{"PreviousInTheSameLine", "joao", {3, 17}, kAtras, false, TrechoLinha{3, 0, 4}},
        CasoProcura{"BackwardGoesOnFromTheEnd", "joao", {3, 0}, kAtras, false, TrechoLinha{6, 0, 4}},
        CasoProcura{"OnlyMatchFoundAgainForward", "maria", {4, 0}, kAdiante, false, TrechoLinha{4, 0, 5}},
        CasoProcura{"OnlyMatchFoundAgainBackward", "maria", {4, 0}, kAtras, false, TrechoLinha{4, 0, 5}},
        CasoProcura{"EntitiesDecoded", "& f", {0, 0}, kAdiante, true, TrechoLinha{3, 5, 3}},
        CasoProcura{"LigatureIsTwoLetters", "aesop", {0, 0}, kAdiante, true, TrechoLinha{5, 5, 4}},
        CasoProcura{"SharpSIsTwoLetters", "strasse", {0, 0}, kAdiante, true, TrechoLinha{5, 10, 6}},
        CasoProcura{"HalfALigature", "sop", {0, 0}, kAdiante, true, TrechoLinha{5, 6, 3}},
        CasoProcura{"TheHeadingToo", "veldra", {2, 0}, kAdiante, false, TrechoLinha{0, 0, 6}},
        CasoProcura{"BackwardIntoTheHeading", "titulo", {2, 0}, kAtras, false, TrechoLinha{1, 0, 6}},
        CasoProcura{"NotInThePage", "xyz", {0, 0}, kAdiante, true, std::nullopt},
        CasoProcura{"NotAcrossLines", "joaomaria", {0, 0}, kAdiante, true, std::nullopt},
        CasoProcura{"EmptyTextIsNeverFound", "", {0, 0}, kAdiante, true, std::nullopt}),
    [](const auto& teste) { return std::string(teste.param.nome); });

// A slice goes through as many lines as it is given: a match in the last line from the
// first takes every line; a text that is nowhere, every line and the first again.
TEST(ProcuraPagina, GoesThroughTheLinesASliceAtATime) {
    std::vector<std::string> corpo(1000, "NADA AQUI");
    corpo.back() = "O FIM";
    const std::string pagina = paginaCom(corpo);
    const auto linhas = LinhasPagina::le(pagina);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->quantas(), 1003u);

    ProcuraPagina fim(*linhas, "fim", {0, 0}, SentidoProcura::Adiante, true);
    int fatias = 1;
    while (fim.continua(100) == ProcuraPagina::Estado::Procurando) {
        ++fatias;
    }
    EXPECT_EQ(fatias, 11);
    EXPECT_EQ(fim.estado(), ProcuraPagina::Estado::Achou);
    EXPECT_EQ(fim.achado(), (TrechoLinha{1002, 2, 3}));

    // Backward with nothing to find visits all 1003 lines and then the start line again, 1004 in
    // all. Ten slices of 100 still report Procurando, and a slice of 4 finishes with NaoAchou.
    ProcuraPagina nada(*linhas, "tudo", {500, 3}, SentidoProcura::Atras);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(nada.continua(100), ProcuraPagina::Estado::Procurando) << i;
    }
    EXPECT_EQ(nada.continua(4), ProcuraPagina::Estado::NaoAchou);
}

TEST(ProcuraPagina, PageWithoutLinesHasNothingToFind) {
    // A PRE block with no lines, and no heading, gives a page with no lines, so the search ends at
    // once.
    const auto linhas = LinhasPagina::le("<PRE></PRE>");
    ASSERT_TRUE(linhas);
    ProcuraPagina procura(*linhas, "A", {0, 0}, SentidoProcura::Adiante);
    EXPECT_EQ(procura.continua(10), ProcuraPagina::Estado::NaoAchou);
}

} // namespace
} // namespace veldra
