#include "common/cp1252.h"
#include "common/ordem_alfabetica.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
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

TEST(ComecaComNaOrdem, LettersWithoutAccentsOrLetterCase) {
    struct Caso {
        const char* texto;
        const char* inicio;
        bool comeca;
    };
    const Caso casos[] = {
        {"ÂNGELA BRAGANÇA", "ang", true},
        {"ANTÔNIO GONÇALVES", "ang", false},
        {"ANTÔNIO GONÇALVES", "ANTO", true},
        {"JOÃO DA SILVA", "joao", true},
        {"JOÃO DA SILVA", "joão d", true},
        {"JOÃO DA SILVA", "joao s", false},
        {"joao batista", "JOÃO", true},
        {"ÆSOP", "aes", true},
        {"D'ÁVILA", "dav", true},
        {"ANA-LUÍSA", "analu", true},
        {"ÇAIRU", "ca", true},
        {"ANA", "ana maria", false},
        {"ANA", "", true},
        {"", "a", false},
        {"2º TURNO", "2o", true},
        {"STRAßE", "strass", true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(comecaComNaOrdem(deUtf8(c.texto), deUtf8(c.inicio)), c.comeca)
            << c.texto << " / " << c.inicio;
    }
}

// Each byte as its base letters in upper case, every other byte as it is; the text is the
// bytes' forms one after another.
TEST(TextoDeBusca, LettersAsTheirBaseLettersInUpperCase) {
    EXPECT_EQ(textoDeBusca(deUtf8("Ação Æsop straße D'Ávila 1º & Œ-ÿ")),
              "ACAO AESOP STRASSE D'AVILA 1O & OE-Y");
    EXPECT_EQ(letraDeBusca(deUtf8("ç")[0]), "C");
    EXPECT_EQ(letraDeBusca(deUtf8("æ")[0]), "AE");
    EXPECT_EQ(letraDeBusca('&'), "&");

    // Appended after what the buffer holds, a line at a time as the page search does.
    std::string linha = "ab ";
    acrescentaTextoDeBusca(linha, deUtf8("Æß ç"));
    acrescentaTextoDeBusca(linha, "");
    EXPECT_EQ(linha, "ab AESS C");
}

// The statement's client list, in its order.
std::vector<std::string> lista(std::initializer_list<const char*> nomes) {
    std::vector<std::string> itens;
    for (const char* n : nomes) {
        itens.push_back(deUtf8(n));
    }
    return itens;
}

TEST(ProcuraDigitada, KeysInQuickSuccessionMakeOneSearch) {
    const auto itens = lista({"ÁLVARO LIMA", "ANA", "ÂNGELA BRAGANÇA", "ANTÔNIO GONÇALVES", "ÉRICA",
                              "joao batista", "JOÃO DA SILVA", "ZÉLIA"});
    ProcuraDigitada procura;
    // "ang", typed from the top: ÁLVARO, ANA, then ÂNGELA, never ANTÔNIO.
    EXPECT_EQ(procura.digita("a", false, std::nullopt, itens), 0u);
    EXPECT_EQ(procura.digita("n", true, 0, itens), 1u);
    EXPECT_EQ(procura.digita("g", true, 1, itens), 2u);
    // A pause: a new search, after the current item.
    EXPECT_EQ(procura.digita("e", false, 2, itens), 4u);
    // "joao" lands on the first name that begins with it, accents aside; "joao d" on JOÃO.
    EXPECT_EQ(procura.digita("j", false, 4, itens), 5u);
    for (const char* tecla : {"o", "a", "o"}) {
        EXPECT_EQ(procura.digita(tecla, true, 5, itens), 5u) << tecla;
    }
    EXPECT_EQ(procura.digita(" ", true, 5, itens), 5u);
    EXPECT_EQ(procura.digita("d", true, 5, itens), 6u);
    // Nothing begins with it: nothing to land on.
    EXPECT_EQ(procura.digita("x", false, 6, itens), std::nullopt);
    EXPECT_EQ(procura.digita(deUtf8("é"), false, 0, itens), 4u);
}

TEST(ProcuraDigitada, OneLetterAgainAndAgainStepsThroughItsItems) {
    const auto itens = lista({"ÁLVARO LIMA", "ANA", "ÂNGELA BRAGANÇA", "BRUNO", "ANTÔNIO"});
    ProcuraDigitada procura;
    std::optional<std::size_t> atual;
    std::vector<std::size_t> vistos;
    for (int vez = 0; vez < 5; ++vez) {
        atual = procura.digita("a", vez > 0, atual, itens);
        ASSERT_TRUE(atual.has_value());
        vistos.push_back(*atual);
    }
    // Round from the top after the last one.
    EXPECT_EQ(vistos, (std::vector<std::size_t>{0, 1, 2, 4, 0}));
    // From a current item, the first letter of a new search goes past it.
    EXPECT_EQ(procura.digita("a", false, 1, itens), 2u);
    EXPECT_EQ(procura.digita("b", false, 3, itens), 3u);
    EXPECT_EQ(procura.digita("a", false, std::nullopt, {}), std::nullopt);
}

} // namespace
} // namespace veldra
