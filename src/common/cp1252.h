#pragma once

// Text in this program is held as Windows-1252 bytes, the code page of the data files.
// Conversion to and from UTF-8 happens only at the edges (the GUI, the terminal).

#include <cstddef>
#include <string>
#include <string_view>

namespace veldra {

namespace detail {

// Code points of the bytes 0x80-0x9F, where Windows-1252 differs from Latin-1.
inline constexpr char32_t kAltos[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

} // namespace detail

// The Unicode code point of one Windows-1252 byte. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t codigoUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
constexpr int byteCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (detail::kAltos[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

std::string paraUtf8(std::string_view cp1252);

// The UTF-8 form of one Windows-1252 byte, from a table.
std::string_view utf8DoByte(unsigned char byte);
// The same, appended to `saida` (runs of ASCII bytes are copied as they are).
void acrescentaUtf8(std::string& saida, std::string_view cp1252);

// UTF-8 to Windows-1252. A character the code page cannot hold becomes '?'; a byte that
// is not part of valid UTF-8 is taken as a Windows-1252 byte, so text that already was
// Windows-1252 passes through unchanged.
std::string deUtf8(std::string_view utf8);

namespace detail {

// A UTF-8 string literal converted to Windows-1252 while compiling.
template <std::size_t N>
struct TextoCp1252 {
    char bytes[N]{};
    std::size_t tamanho = 0;

    consteval TextoCp1252(const char (&fonte)[N]) {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto b0 = static_cast<unsigned char>(fonte[i]);
            char32_t c = 0;
            std::size_t extra = 0;
            if (b0 < 0x80) {
                c = b0;
            } else if ((b0 & 0xE0) == 0xC0) {
                c = b0 & 0x1F;
                extra = 1;
            } else if ((b0 & 0xF0) == 0xE0) {
                c = b0 & 0x0F;
                extra = 2;
            } else if ((b0 & 0xF8) == 0xF0) {
                c = b0 & 0x07;
                extra = 3;
            } else {
                throw "texto com UTF-8 invalido";
            }
            for (std::size_t k = 1; k <= extra; ++k) {
                if (i + k + 1 >= N) {
                    throw "texto com UTF-8 invalido";
                }
                const auto bk = static_cast<unsigned char>(fonte[i + k]);
                if ((bk & 0xC0) != 0x80) {
                    throw "texto com UTF-8 invalido";
                }
                c = (c << 6) | (bk & 0x3F);
            }
            const int byte = byteCp1252(c);
            if (byte < 0) {
                throw "caractere fora do Windows-1252";
            }
            bytes[tamanho++] = static_cast<char>(byte);
            i += extra + 1;
        }
    }
};

} // namespace detail

inline namespace literais {

// "Lançamentos"_w is the Windows-1252 form of a text written in the UTF-8 source. A
// character outside the code page stops the compilation.
template <detail::TextoCp1252 T>
constexpr std::string_view operator""_w() {
    return {T.bytes, T.tamanho};
}

} // namespace literais

} // namespace veldra
