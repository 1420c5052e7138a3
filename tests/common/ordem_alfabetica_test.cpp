#include "common/cp1252.h"
#include "common/ordem_alfabetica.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veldra {
namespace {

// Each pair in UTF-8: the first comes strictly before the second.
struct Par {
    const char* antes;
    const char* depois;
    const char* porque;
};

class OrdemAlfabetica : public ::testing::TestWithParam<Par> {};

// The order the client list takes: its keys compared as unsigned bytes.
bool antes(std::string_view a, std::string_view b) {
    return chaveOrdemAlfabetica(a) < chaveOrdemAlfabetica(b);
}

TEST_P(OrdemAlfabetica, FirstComesBeforeSecond) {
    const Par& p = GetParam();
    const std::string a = deUtf8(p.antes);
    const std::string b = deUtf8(p.depois);
    EXPECT_TRUE(antes(a, b)) << p.antes << " < " << p.depois << ": " << p.porque;
    EXPECT_FALSE(antes(b, a)) << p.depois << " < " << p.antes;
}

INSTANTIATE_TEST_SUITE_P(
    Pares, OrdemAlfabetica,
    ::testing::Values(
        Par{"ÂNGELA", "ANTÔNIO", "accents do not move a letter: Â sorts as A"},
        Par{"ÁGUA", "BANCO", "an accented first letter stays with its letter, not after Z"},
        Par{"ana", "BRUNO", "letter case does not count"}, Par{"Álvaro", "ZÉLIA", "only the letters decide"},
        Par{"ÉDSON", "EDUARDO", "É is E"}, Par{"ÑANDU", "OSCAR", "Ñ is N, not a sign"},
        Par{"JOAO", "JOÃO", "the unaccented letter first when the letters tie"},
        Par{"JOÁO", "JOÃO", "acute before tilde"},
        Par{"JOÃO", "JOAS", "the letters decide before the accents"},
        Par{"CONCEICAO", "CONCEIÇÃO", "C before Ç when the letters tie"},
        Par{"ÇAIRU", "CAIXA", "Ç is C first"},
        Par{"ANA", "ANA MARIA", "a text that starts another comes first"},
        Par{"ANA MARIA", "ANA-MARIA", "a blank sorts before letters; the hyphen is passed over"},
        Par{"ANABELA", "ANA-MARIA", "the hyphen is passed over: ANABELA < ANAMARIA"},
        Par{"D'ÁVILA", "DAVINO", "the apostrophe is passed over: DAVILA < DAVINO"},
        Par{"DAVILA", "D'AVILA", "with the letters equal, the text without the apostrophe first"},
        Par{"(SEM NOME)", "007 AGENTE", "signs before digits"},
        Par{"2º TURNO", "ABEL", "digits before letters"}, Par{"ÆSOP", "AFONSO", "Æ is AE"},
        Par{"STRAßE", "STRASSEN", "ß is SS"}, Par{"", " ", "the empty text first"},
        Par{"÷", "0", "every sign before every digit"}));

TEST(OrdemAlfabetica, TextsThatDifferOnlyInLetterCaseAreEqual) {
    for (const auto& [a, b] :
         {std::pair{"JOSÉ", "josé"}, std::pair{"ÇÃO", "çãO"}, std::pair{"ŒUVRE", "œuvre"}}) {
        EXPECT_EQ(chaveOrdemAlfabetica(deUtf8(a)), chaveOrdemAlfabetica(deUtf8(b))) << a << " / " << b;
    }
}

TEST(OrdemAlfabetica, ClientNamesInTheOrderOfTheList) {
    std::vector<std::string> nomes;
    for (const char* n : {"VITÓRIA DAMIÃO", "ângela bragança", "ANTÔNIO GONÇALVES", "ÂNGELA BRAGANÇA", "ANA",
                          "Álvaro", "JOSÉ ESTÊVÃO", "JOSE ESTEVAO", "ÉLIO", "EDNA"}) {
        nomes.push_back(deUtf8(n));
    }
    std::stable_sort(nomes.begin(), nomes.end(), antes);
    std::vector<std::string> vistos;
    for (const auto& n : nomes) {
        vistos.push_back(paraUtf8(n));
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"Álvaro", "ANA", "ângela bragança", "ÂNGELA BRAGANÇA",
                                                "ANTÔNIO GONÇALVES", "EDNA", "ÉLIO", "JOSE ESTEVAO",
                                                "JOSÉ ESTÊVÃO", "VITÓRIA DAMIÃO"}));
}

} // namespace
} // namespace veldra
