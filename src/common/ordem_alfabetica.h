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

#include <string>
#include <string_view>

namespace veldra {

// The key whose byte order (as unsigned bytes) is the alphabetical order above.
std::string chaveOrdemAlfabetica(std::string_view texto);

// The text as a search compares it, without regard to accents or letter case: each letter as
// its base letters in upper case ("Â" is "A", "ç" is "C", "Æ" is "AE"), every other byte as it
// is. A text holds another, for the search, when textoDeBusca of the one holds textoDeBusca of
// the other.
std::string textoDeBusca(std::string_view texto);

} // namespace veldra
