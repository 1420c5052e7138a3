/*
 * Converts between Windows-1252 bytes and UTF-8. Going out, each byte's UTF-8 form comes from a
 * 256-entry table built once from codigoUnicode and acrescentaCodigo, and acrescentaUtf8 copies
 * the bytes between high bytes in whole runs; paraUtf8 wraps it in a new string. Coming in, deUtf8
 * keeps ASCII bytes, decodes each valid multi-byte sequence with leUtf8 and maps its code point
 * back through byteCp1252. A byte that starts no valid sequence is kept as it is.
 */
#include "common/cp1252.h"

#include <array>

namespace veldra {

namespace {

// Writes one, two or three bytes, so it covers code points below 0x10000; here it is only given
// the results of codigoUnicode.
void acrescentaCodigo(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        saida.push_back(static_cast<char>(0xC0 | (c >> 6)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        saida.push_back(static_cast<char>(0xE0 | (c >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence at the start of s and its code point; 0 when the
// bytes there are not valid UTF-8 (overlong forms and surrogates included).
std::size_t leUtf8(std::string_view s, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    char32_t minimo = 0;
    // Lead bytes 0xC0 and 0xC1 are left out because they can only start overlong two-byte forms.
    // For example, 0xC3 0xA9 gives c = (0x03 << 6) | 0x29 = 0xE9 with n = 2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        c = b0 & 0x1F;
        minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        c = b0 & 0x0F;
        minimo = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        c = b0 & 0x07;
        minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as invalid, so deUtf8 keeps its first
    // byte unchanged.
    if (s.size() < n) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return n;
}

} // namespace

// Only 0x80-0x9F goes through the table; every other byte has the same number as its code point.
char32_t codigoUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return detail::kAltos[byte - 0x80];
    }
    return byte;
}

std::string_view utf8DoByte(unsigned char byte) {
    struct Forma {
        char bytes[3];
        unsigned char tamanho;
    };
    // Built on the first call under the language's one-time initialization of local statics; later
    // calls only index it.
    static const std::array<Forma, 256> tabela = [] {
        std::array<Forma, 256> t{};
        for (unsigned b = 0; b < 256; ++b) {
            std::string s;
            acrescentaCodigo(s, codigoUnicode(static_cast<unsigned char>(b)));
            for (std::size_t k = 0; k < s.size(); ++k) {
                t[b].bytes[k] = s[k];
            }
            t[b].tamanho = static_cast<unsigned char>(s.size());
        }
        return t;
    }();
    return {tabela[byte].bytes, tabela[byte].tamanho};
}

void acrescentaUtf8(std::string& saida, std::string_view cp1252) {
    std::size_t copiado = 0;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        // ASCII bytes are not copied one at a time: the run before each high byte is appended in
        // one piece.
        if (byte >= 0x80) {
            saida.append(cp1252.substr(copiado, i - copiado));
            saida.append(utf8DoByte(byte));
            copiado = i + 1;
        }
    }
    // Appends the tail after the last high byte, or the whole text when it has none.
    saida.append(cp1252.substr(copiado));
}

std::string paraUtf8(std::string_view cp1252) {
    std::string saida;
    // Leaves room for about one two-byte character in eight, so mostly-ASCII text needs no second
    // allocation.
    saida.reserve(cp1252.size() + cp1252.size() / 8);
    acrescentaUtf8(saida, cp1252);
    return saida;
}

std::string deUtf8(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            saida.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = leUtf8(utf8.substr(i), c);
        if (n == 0) {
            saida.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        const int byte = byteCp1252(c);
        saida.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        i += n;
    }
    return saida;
}

} // namespace veldra
