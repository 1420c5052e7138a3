/*
 * Fixed-width helpers for report lines that work byte by byte on Windows-1252 text. A 256-entry
 * table built at compile time cleans characters, and other routines strip, pad, center or lay out
 * account numbers. A last group finds control characters and names them for messages. The
 * value-returning forms here wrap the append forms with an empty string, and alignment goes to the
 * inline detail::acrescentaAlinhado.
 */
#include "common/texto.h"

#include <array>

namespace veldra {

namespace {

// What LimpaTexto makes of each byte: the byte itself, its plain letter, or a blank.
constexpr std::array<char, 256> tabelaLimpeza() {
    // Every byte starts as a blank; only the listed characters and the folded letters below end up
    // with another value.
    std::array<char, 256> t{};
    for (auto& c : t) {
        c = ' ';
    }
    constexpr std::string_view permitidos =
        " 1234567890qwertyuioplkjhgfdsazxcvbnmQWERTYUIOPLKJHGFDSAZXCVBNM,.;:></+-*[]!@#$%&()-_={}|\\";
    for (const char c : permitidos) {
        t[static_cast<unsigned char>(c)] = c;
    }
    struct Dobra {
        unsigned char de;
        char para;
    };
    // Only these bytes are folded to a plain letter, keeping their case; any byte not listed here
    // or above stays a blank.
    constexpr Dobra dobras[] = {
        {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC7, 'C'}, {0xC9, 'E'}, {0xCA, 'E'},
        {0xCD, 'I'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'}, {0xDA, 'U'}, {0xDC, 'U'}, {0xE0, 'a'},
        {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'}, {0xE7, 'c'}, {0xE9, 'e'}, {0xEA, 'e'}, {0xED, 'i'},
        {0xF3, 'o'}, {0xF4, 'o'}, {0xF5, 'o'}, {0xFA, 'u'}, {0xFC, 'u'},
    };
    for (const auto& d : dobras) {
        t[d.de] = d.para;
    }
    return t;
}

// Built once at compile time, so LimpaTexto costs one lookup per byte.
constexpr std::array<char, 256> kLimpeza = tabelaLimpeza();

} // namespace

std::string LimpaTexto(std::string_view texto) {
    // The output has exactly as many bytes as the input, so field widths in a report line do not
    // shift.
    std::string saida(texto.size(), ' ');
    for (std::size_t i = 0; i < texto.size(); ++i) {
        saida[i] = kLimpeza[static_cast<unsigned char>(texto[i])];
    }
    return saida;
}

std::string Centraliza(std::string_view texto, std::size_t largura) {
    // Trims first, so surrounding blanks do not count toward the width.
    const std::string_view t = Apara(texto);
    // Too long: the text is cut to the width with no padding.
    if (t.size() > largura) {
        return std::string(t.substr(0, largura));
    }
    // An odd leftover is dropped, so the result can be one byte short: "ab" in width 5 gets a
    // margin of 1 and becomes " ab ", four bytes.
    const std::size_t margem = (largura - t.size()) / 2;
    std::string saida(margem, ' ');
    saida.append(t);
    saida.append(margem, ' ');
    return saida;
}

std::string Replica(std::size_t vezes, std::string_view texto) {
    std::string saida;
    saida.reserve(vezes * texto.size());
    for (std::size_t i = 0; i < vezes; ++i) {
        saida.append(texto);
    }
    return saida;
}

std::string TiraPontos(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        if (c != '.') {
            saida.push_back(c);
        }
    }
    return saida;
}

std::string TiraZeros(std::string_view texto) {
    // All zeros or an empty text give "0". "00120" gives "120".
    const std::size_t primeiro = texto.find_first_not_of('0');
    if (primeiro == std::string_view::npos) {
        return "0";
    }
    return std::string(texto.substr(primeiro));
}

std::string SoNumeros(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            saida.push_back(c);
        }
    }
    return saida;
}

std::string FormataConta(std::string_view conta) {
    std::string saida;
    acrescentaFormataConta(saida, conta);
    return saida;
}

// Lays out 4 bytes, a blank, 3 bytes, a blank, the middle, a hyphen and the last byte, with
// 1-based positions. For "123456789012" this gives "1234 567 8901-2". The reserve of n + 3 covers
// the two blanks and the hyphen.
void acrescentaFormataConta(std::string& saida, std::string_view conta) {
    const std::size_t n = conta.size();
    saida.reserve(saida.size() + n + 3);
    saida.append(Campo(conta, 1, 4));
    saida.push_back(' ');
    saida.append(Campo(conta, 5, 3));
    saida.push_back(' ');
    // With 8 bytes or fewer there is no middle part, and short input leaves fields empty: "12"
    // gives "12  -2".
    if (n > 8) {
        saida.append(Campo(conta, 8, n - 8));
    }
    saida.push_back('-');
    // An empty account gives "  -" with nothing after the hyphen.
    if (n > 0) {
        saida.push_back(conta[n - 1]);
    }
}

std::string AlinhaDireita(std::string_view texto, std::size_t largura) {
    std::string s;
    acrescentaAlinhaDireita(s, texto, largura);
    return s;
}

std::string AlinhaEsquerda(std::string_view texto, std::size_t largura) {
    std::string s;
    acrescentaAlinhaEsquerda(s, texto, largura);
    return s;
}

std::string ZerosEsquerda(std::string_view texto, std::size_t largura) {
    std::string s;
    acrescentaZerosEsquerda(s, texto, largura);
    return s;
}

namespace {

// The cast to unsigned keeps bytes above 0x7F from reading as negative and counting as control
// characters.
bool eControle(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

} // namespace

std::size_t posicaoControle(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (eControle(texto[i])) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string_view nomeControle(char c) {
    // Indexed by byte value, so the order must follow codes 0x00 to 0x1F.
    static constexpr std::string_view nomes[] = {
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",
        "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
        "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
    };
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20) {
        return nomes[b];
    }
    // Any byte that is not a control character gets an empty name.
    return b == 0x7F ? "DEL" : std::string_view{};
}

// Reserves only the input size, because each control byte grows into its name in angle brackets: a
// TAB becomes "<TAB>".
std::string mostraControles(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        if (eControle(c)) {
            saida.append("<").append(nomeControle(c)).append(">");
        } else {
            saida.push_back(c);
        }
    }
    return saida;
}

} // namespace veldra
