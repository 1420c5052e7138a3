#pragma once

// The FEBRABAN 150-position automatic-debit records as the reports read them: the layout
// version a header record (A) names in columns 80-81, and where a debit (E) or the bank's
// answer to it (F) keeps its fields in that version. Version 08 widens the client's
// identification at the bank from 14 to 20 characters, which moves every field after column
// 30 by 6 columns; versions 04 and 05 agree on every field read here. Internal to the reports.

#include <cstdint>
#include <string>
#include <string_view>

namespace veldra {

enum class VersaoLeiaute : std::uint8_t { V04, V05, V08, Desconhecida };

// The version as a header record writes it (columns 80-81), as far as the line reaches.
std::string_view textoDaVersao(std::string_view registroA);
// The version of that text: "04", "05" or "08"; anything else (blanks, a short line) is
// Desconhecida, whose records are read as those of version 04.
VersaoLeiaute versaoDe(std::string_view textoVersao);
inline VersaoLeiaute versaoDoCabecalho(std::string_view registroA) {
    return versaoDe(textoDaVersao(registroA));
}
// What a page says, after "ATENÇÃO: ", under a header of an unknown version (Windows-1252).
std::string notaVersaoDesconhecida(std::string_view textoVersao);

// An E or F record read at the columns of its version. Every field is a view into the line,
// shorter or empty where the line ends.
struct RegistroDebito {
    std::string_view identificacaoEmpresa; // 2-26: the client's identification at the company
    std::string_view agencia;              // 27-30
    std::string_view identificacaoBanco;   // 31-44 (04, 05) or 31-50 (08)
    std::string_view data;                 // yyyymmdd: 45-52 or 51-58
    std::string_view valor;                // in centavos: 53-67 or 59-73
    std::string_view codigoRetorno;        // F: 68-69 or 74-75
    std::string_view nome;                 // the company's free field's first 35: 70-104 or 76-110

    static RegistroDebito ler(std::string_view linha, VersaoLeiaute versao);
};

// The account as the reports show it, "0104 001 00012345-6" (FormataConta): in versions 04
// and 05 columns 27-42 (the agency, then the operation, number and check digit that CAIXA
// writes at the start of the bank's identification); in version 08 the agency and the 20
// characters of the identification without the blanks after it and without leading zeros
// beyond 12 characters, so that the account comes out the same whether the field is written
// left-aligned or zero-filled, and a longer one keeps every character.
std::string contaDoDebito(std::string_view linha, VersaoLeiaute versao);
// The same appended to `saida`, without a temporary (for the report loops).
void acrescentaContaDoDebito(std::string& saida, std::string_view linha, VersaoLeiaute versao);

// A yyyymmdd date as dd/mm/yyyy, each part as far as the text reaches.
void acrescentaDataDoRegistro(std::string& saida, std::string_view aaaammdd);

} // namespace veldra
