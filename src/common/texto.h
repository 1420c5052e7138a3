#pragma once

// Small stateless text routines for fixed-width report lines. Texts are Windows-1252
// bytes; a width counts bytes. Every routine returns a new text; the "acrescenta" forms
// append the same result to a line being built, for the report loops.

#include <cstddef>
#include <string>
#include <string_view>

namespace veldra {

// Blanks and control characters (bytes up to 0x20) removed at both ends.
// (Inline: the report loops call these for every field of every line.)
inline std::string_view Apara(std::string_view texto) {
    while (!texto.empty() && static_cast<unsigned char>(texto.front()) <= 0x20) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= 0x20) {
        texto.remove_suffix(1);
    }
    return texto;
}

// Characters from position `inicio` (1-based) for `largura` bytes; shorter or empty when
// the text ends before.
inline std::string_view Campo(std::string_view linha, std::size_t inicio, std::size_t largura) {
    if (inicio == 0 || inicio > linha.size()) {
        return {};
    }
    return linha.substr(inicio - 1, largura);
}

// Characters from position `inicio` (1-based) to the end.
inline std::string_view CampoAteFim(std::string_view linha, std::size_t inicio) {
    if (inicio == 0 || inicio > linha.size()) {
        return {};
    }
    return linha.substr(inicio - 1);
}

std::string LimpaTexto(std::string_view texto);
std::string Centraliza(std::string_view texto, std::size_t largura);
std::string Replica(std::size_t vezes, std::string_view texto);
std::string TiraPontos(std::string_view texto);
std::string TiraZeros(std::string_view texto);
std::string SoNumeros(std::string_view texto);
std::string FormataConta(std::string_view conta);
// The same appended to `saida`, without a temporary (for the report loops).
void acrescentaFormataConta(std::string& saida, std::string_view conta);

// Cut to the first `largura` characters, or filled up to `largura`: with blanks on the left
// (AlinhaDireita), blanks on the right (AlinhaEsquerda) or "0" on the left (ZerosEsquerda).
std::string AlinhaDireita(std::string_view texto, std::size_t largura);
std::string AlinhaEsquerda(std::string_view texto, std::size_t largura);
std::string ZerosEsquerda(std::string_view texto, std::size_t largura);

namespace detail {

inline void acrescentaAlinhado(std::string& linha, std::string_view texto, std::size_t largura,
                               char enchimento, bool encherEsquerda) {
    if (texto.size() >= largura) {
        linha.append(texto.data(), largura);
        return;
    }
    const std::size_t falta = largura - texto.size();
    if (encherEsquerda) {
        linha.append(falta, enchimento);
        linha.append(texto);
    } else {
        linha.append(texto);
        linha.append(falta, enchimento);
    }
}

} // namespace detail

inline void acrescentaAlinhaDireita(std::string& linha, std::string_view texto, std::size_t largura) {
    detail::acrescentaAlinhado(linha, texto, largura, ' ', true);
}
inline void acrescentaAlinhaEsquerda(std::string& linha, std::string_view texto, std::size_t largura) {
    detail::acrescentaAlinhado(linha, texto, largura, ' ', false);
}
inline void acrescentaZerosEsquerda(std::string& linha, std::string_view texto, std::size_t largura) {
    detail::acrescentaAlinhado(linha, texto, largura, '0', true);
}

// Control characters: the bytes 0x00-0x1F and 0x7F. The position (0-based) of the first one,
// or npos.
std::size_t posicaoControle(std::string_view texto);
// The name of a control character as a message shows it: "NUL", "TAB", "LF", "CR", "ESC", "DEL"...
std::string_view nomeControle(char c);
// The text with each control character written as its name between "<" and ">", so that a
// message shows it ("/home/<NUL>empresa/").
std::string mostraControles(std::string_view texto);

// Money texts are never cut: filled with blanks on the left up to `largura`, and kept whole
// when longer.
inline void acrescentaValorDireita(std::string& linha, std::string_view valor, std::size_t largura) {
    if (valor.size() < largura) {
        linha.append(largura - valor.size(), ' ');
    }
    linha.append(valor);
}

} // namespace veldra
