// The in-place line writer gives, field by field, what the text routines give.

#include "common/dinheiro.h"
#include "common/texto.h"
#include "reports/linha_fixa.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace veldra {
namespace {

// Runs one field call on a fresh 256-byte stack buffer and returns the bytes from the buffer's
// start up to l.fim(), so each check compares exactly what the writer put down and nothing after
// it.
std::string escreve(auto campo) {
    char buffer[256];
    LinhaFixa l(buffer);
    campo(l);
    return std::string(buffer, l.fim());
}

TEST(LinhaFixa, AmountsAsFormataValorFilledToTheWidth) {
    // Amounts of ten and of fifteen digits (the fast paths) of every length of value, and the
    // others.
    std::uint64_t estado = 12345;
    std::vector<std::string> textos = {"0000000000",
                                       "0000000001",
                                       "9999999999",
                                       "0000012345",
                                       "    123,45",
                                       "-000012345",
                                       "000012345-",
                                       "",
                                       "12",
                                       "abc",
                                       "1234567890123456789012",
                                       "999999999999999",
                                       "00000000000-100",
                                       "0000000/0000001"};
    for (int i = 0; i < 2000; ++i) {
        // A fixed linear congruential step, wrapping modulo 2^64, so the 2000 generated amounts
        // are the same on every run.
        estado = estado * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits give 0 to 15, and % 10 then + 1 gives a length of 1 to 10 digits; for
        // example, a top nibble of 13 gives 13 % 10 + 1 = 4 digits.
        const int digitos = static_cast<int>(estado >> 60) % 10 + 1;
        // Starts from ten zeros and overwrites only the last `digitos` places with the low decimal
        // digits of estado >> 20; with 4 digits and a value ending in 5678 this gives
        // "0000005678".
        std::string t(10, '0');
        std::uint64_t v = estado >> 20;
        for (int k = 0; k < digitos; ++k, v /= 10) {
            t[static_cast<std::size_t>(9 - k)] = static_cast<char>('0' + v % 10);
        }
        textos.push_back(t);
        // The fifteen-character variant: one digit, four zeros, then the ten-digit text.
        textos.push_back(std::to_string(estado % 10) + "0000" + t);
    }
    for (const auto& t : textos) {
        // Width 0, the ten- and fifteen-digit sizes and the widths just past them.
        for (const std::size_t largura : {0u, 10u, 11u, 12u, 15u, 17u}) {
            std::string esperado;
            acrescentaFormataValor(esperado, t, largura);
            EXPECT_EQ(escreve([&](LinhaFixa& l) { l.valor(t, largura); }), esperado) << t << " " << largura;
        }
    }
}

TEST(LinhaFixa, AlignedFieldsAsTheTextRoutines) {
    // Covers an empty text, texts shorter than the width, "0104" at exactly width 4, and a
    // 40-character text cut to 30, 10, 4 and 1.
    for (const std::string_view t : {"", "ANA", "UM NOME DE QUARENTA CARACTERES, COMPLETO", "0104"}) {
        for (const std::size_t largura : {1u, 4u, 10u, 30u}) {
            EXPECT_EQ(escreve([&](LinhaFixa& l) { l.esquerda(t, largura); }), AlinhaEsquerda(t, largura));
            EXPECT_EQ(escreve([&](LinhaFixa& l) { l.direita(t, largura); }), AlinhaDireita(t, largura));
            EXPECT_EQ(escreve([&](LinhaFixa& l) { l.direita(t, largura, '0'); }), ZerosEsquerda(t, largura));
        }
    }
}

} // namespace
} // namespace veldra
