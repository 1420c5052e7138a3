#pragma once

// Small stateless text routines for fixed-width report lines. Texts are Windows-1252
// bytes; a width counts bytes. Every routine returns a new text; the "acrescenta" forms
// append the same result to a line being built, for the report loops.

#include <cstddef>
#include <string>
#include <string_view>

namespace veldra {

// Blanks and control characters (bytes up to 0x20) removed at both ends.
std::string_view Apara(std::string_view texto);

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

// Cut to the first `largura` characters, or filled up to `largura`: with blanks on the left
// (AlinhaDireita), blanks on the right (AlinhaEsquerda) or "0" on the left (ZerosEsquerda).
std::string AlinhaDireita(std::string_view texto, std::size_t largura);
std::string AlinhaEsquerda(std::string_view texto, std::size_t largura);
std::string ZerosEsquerda(std::string_view texto, std::size_t largura);

void acrescentaAlinhaDireita(std::string& linha, std::string_view texto, std::size_t largura);
void acrescentaAlinhaEsquerda(std::string& linha, std::string_view texto, std::size_t largura);
void acrescentaZerosEsquerda(std::string& linha, std::string_view texto, std::size_t largura);

// Money texts are never cut: filled with blanks on the left up to `largura`, and kept whole
// when longer.
void acrescentaValorDireita(std::string& linha, std::string_view valor, std::size_t largura);

} // namespace veldra
