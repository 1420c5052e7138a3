#pragma once

// Money. An amount is an integer number of centavos; it is never held in floating point.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace veldra {

using Centavos = std::int64_t;

// An amount text in cents (digits, possibly with leading zeros, blanks, "." or ",", and a
// "-" as its first or last character for a negative amount) shown in the Brazilian form:
// 1.234,56; negative amounts end with "-". Leading zeros are dropped whatever stands before
// them. More than 20 digits come back as the digits alone.
std::string FormataValor(std::string_view texto);
// The same text appended to `saida` without a temporary (for the report loops), filled with
// blanks on the left up to `largura`; a longer text is kept whole.
void acrescentaFormataValor(std::string& saida, std::string_view texto, std::size_t largura = 0);
// The same written at `destino`, which has room for largura + 2 * texto.size() + 8 bytes; where
// it ends.
char* escreveFormataValor(char* destino, std::string_view texto, std::size_t largura);

// The value of an amount text, in centavos: its digits read as a number, negative when the
// first or last character is "-". A text without digits is 0; a value beyond the range of
// 64 bits saturates.
Centavos valorEmCentavos(std::string_view texto);

// FormataValor of an exact amount: 123456 gives 1.234,56 and -5 gives 0,05-.
std::string formataCentavos(Centavos valor);

// The digits of 1.234,56 for a number of centavos below 10^15, written from the right ending at
// `fim`, with "." between groups of three; the blanks left of the first digit up to three
// places before it are written too. Where the text begins.
char* montaCentavos(char* fim, std::uint64_t valor);

namespace detail {

// Eight ASCII digits in one 64-bit word (first digit in the lowest byte).
constexpr bool saoOitoDigitos(std::uint64_t v) {
    return ((v & 0xF0F0F0F0F0F0F0F0u) | (((v + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
           0x3333333333333333u;
}

constexpr std::uint64_t valorDeOitoDigitos(std::uint64_t v) {
    v -= 0x3030303030303030u;
    v = (v * 10) + (v >> 8);
    return (((v & 0x000000FF000000FFu) * 0x000F424000000064u) +
            (((v >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
           32;
}

} // namespace detail

// The value of the usual entry amount, ten ASCII digits, read eight at a time; nothing for any
// other text (which valorEmCentavos and FormataValor read the long way).
inline bool dezDigitos(std::string_view texto, std::uint64_t& valor) {
    if constexpr (std::endian::native == std::endian::little) {
        if (texto.size() == 10) {
            std::uint64_t oito = 0;
            std::memcpy(&oito, texto.data(), 8);
            const auto d8 = static_cast<unsigned char>(texto[8] - '0');
            const auto d9 = static_cast<unsigned char>(texto[9] - '0');
            if (detail::saoOitoDigitos(oito) && d8 <= 9 && d9 <= 9) {
                valor = detail::valorDeOitoDigitos(oito) * 100 + d8 * 10u + d9;
                return true;
            }
        }
    }
    return false;
}

// The same for the fifteen digits of a FEBRABAN amount: eight, then the seven after them read
// with the eighth again.
inline bool quinzeDigitos(std::string_view texto, std::uint64_t& valor) {
    if constexpr (std::endian::native == std::endian::little) {
        if (texto.size() == 15) {
            std::uint64_t primeiros = 0;
            std::uint64_t ultimos = 0;
            std::memcpy(&primeiros, texto.data(), 8);
            std::memcpy(&ultimos, texto.data() + 7, 8);
            if (detail::saoOitoDigitos(primeiros) && detail::saoOitoDigitos(ultimos)) {
                const std::uint64_t oitavo = static_cast<unsigned char>(texto[7] - '0');
                valor = detail::valorDeOitoDigitos(primeiros) * 10'000'000 +
                        (detail::valorDeOitoDigitos(ultimos) - oitavo * 10'000'000);
                return true;
            }
        }
    }
    return false;
}

// Adds without overflow: a total beyond the 64-bit range stays at its limit.
Centavos somaSaturada(Centavos a, Centavos b);

} // namespace veldra
