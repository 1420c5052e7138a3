#pragma once

// The alphabetical order of a sorted drop-down list of Windows (the client list of the
// statement window), for Windows-1252 texts. It is the "word sort" of the Portuguese
// regional settings, as the list compares its items:
//
//  1. The letters decide first, without regard to accents or letter case: "Á", "á", "A" and "a" are one
//     letter, "Æ" is "AE", "ß" is "SS". Blanks and control characters come before signs,
//     signs before digits, digits before letters. Hyphens and apostrophes are passed over
//     ("D'ÁVILA" sorts as "DÁVILA", "ANA-LUÍSA" as "ANALUÍSA").
//  2. Among texts equal so far, the accents decide, letter by letter: no accent first, then
//     acute, grave, circumflex, tilde, diaeresis, ring, cedilla ("JOAO" < "JOÁO" < "JOÃO",
//     while "JOÃO" < "JOAS": the letters decide before the accents).
//  3. Then the texts with letter case folded, byte by byte, hyphens and apostrophes after
//     every other character: "DAVILA" < "D'AVILA".
//
// Texts that differ only in letter case are equal: a stable sort keeps them in the order they
// came in.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// The key whose byte order (as unsigned bytes) is the alphabetical order above.
std::string chaveOrdemAlfabetica(std::string_view texto);

// The text as a search compares it, without regard to accents or letter case: each letter as
// its base letters in upper case ("Â" is "A", "ç" is "C", "Æ" is "AE"), every other byte as it
// is. A text holds another, for the search, when textoDeBusca of the one holds textoDeBusca of
// the other.
std::string textoDeBusca(std::string_view texto);

// What one byte becomes in textoDeBusca: its base letters, or the byte itself.
std::string_view letraDeBusca(char c);

// textoDeBusca(texto) appended to `saida`.
void acrescentaTextoDeBusca(std::string& saida, std::string_view texto);

// Whether `texto` begins with `inicio` by the first level of the order above: letters without
// regard to accents or letter case, hyphens and apostrophes passed over. "ang" begins
// "ÂNGELA" and not "ANTÔNIO"; "joao" begins "JOÃO DA SILVA".
bool comecaComNaOrdem(std::string_view texto, std::string_view inicio);

// Typing in such a list to land on an item. Keys typed in quick succession make one search
// text; the search lands on the first item, from the current one on and round from the top,
// that begins with it (comecaComNaOrdem). A new search starts after the current item, and one
// letter typed again and again steps through the items that begin with it.
class ProcuraDigitada {
public:
    // `texto`: what the key typed; `continua`: it came soon enough after the previous key to
    // add to its search; `atual`: the current item, if any. The item to land on, or nothing
    // when no item begins with the search text.
    std::optional<std::size_t> digita(std::string_view texto, bool continua, std::optional<std::size_t> atual,
                                      const std::vector<std::string>& itens);

private:
    std::string m_digitado;
};

} // namespace veldra
