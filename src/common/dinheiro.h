#pragma once

// Money. An amount is an integer number of centavos; it is never held in floating point.

#include <cstdint>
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

// Adds without overflow: a total beyond the 64-bit range stays at its limit.
Centavos somaSaturada(Centavos a, Centavos b);

} // namespace veldra
