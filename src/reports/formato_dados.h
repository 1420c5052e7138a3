#pragma once

// How the data outputs (the table, the CSV, the spreadsheet) show a value, as opposed to the
// fixed-width body, which shows the fields as the files write them.

#include "common/dinheiro.h"
#include "reports/dados_relatorio.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veldra {

// A text or a code without the blanks that pad it to its width, and with a control byte inside
// it (a CR, a tab, a NUL in a name) as a blank, as the body writes it: a view of `texto`, or of
// `buffer` when a byte had to change.
std::string_view textoDeDados(std::string_view texto, std::string& buffer);

// The most bytes a number takes here: an amount, a date, a count.
inline constexpr std::size_t kMaximoNumero = 24;

// An amount with a decimal comma and no thousands dots: "-1234,56". Written at `p`; the end.
char* escreveDecimal(char* p, Centavos valor);
// A date of yyyymmdd (above 0) as dd/mm/yyyy. Written at `p`; the end.
char* escreveDataAaaammdd(char* p, std::int64_t aaaammdd);

// The value as text: a text or code as textoDeDados; money as 1.234,56 (`decimal`: -1234,56);
// a date as dd/mm/yyyy, or its text when it is no date; a count in digits. Appended to `saida`.
void acrescentaValor(std::string& saida, TipoCampo tipo, const Valor& valor, bool decimal = false);

} // namespace veldra
