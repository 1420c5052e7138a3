// The CSV of a field, for the values that ask something of it: Windows-1252 letters to UTF-8,
// padding and blanks around, control bytes, ";" and quotes, amounts and dates of every shape.

#include "common/cp1252.h"
#include "reports/corpo.h"
#include "reports/formato_csv.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {
namespace {

// The UTF-8 byte order mark that begins every CSV, before the header row.
constexpr std::string_view kMarca = "\xEF\xBB\xBF";

// The CSV of one table of `colunas` with the given rows.
std::string csv(std::span<const ColunaRelatorio> colunas, const std::vector<std::vector<Valor>>& linhas) {
    // The calls go inicia, tabela, then linha for each row. With an empty InfoRelatorio, the
    // output is just the mark, the header row and the rows.
    CorpoEmTexto corpo;
    FormatoCsv formato(corpo);
    formato.inicia(InfoRelatorio{});
    TabelaRelatorio tabela;
    tabela.nome = "Tabela";
    tabela.colunas = colunas;
    formato.tabela(tabela);
    for (const auto& linha : linhas) {
        formato.linha(linha);
    }
    return corpo.texto();
}

struct Caso {
    const char* nome;
    TipoCampo tipo;
    Valor valor;
    std::string_view esperado; // UTF-8
};

// Nine letters padded with blanks to 44 columns. The CSV drops the padding.
const std::string kPreenchido = std::string("ANA MARIA") + std::string(35, ' ');

// Trimming takes blanks, tabs and control bytes at both ends. A control byte inside a field
// becomes one blank. A ";" or a quote puts the whole field in quotes and doubles each quote.
// Amounts are cents written with a decimal comma, no thousands separator and a leading minus; even
// the Centavos limits print in full. A date with a number prints as DD/MM/YYYY; with 0, its text
// is trimmed and kept, and quoted like any text. Codes keep their leading zeros.
const Caso kCasos[] = {
    {"simples", TipoCampo::Texto, Valor::deTexto("MARIA SILVA"), "MARIA SILVA"},
    {"acentos", TipoCampo::Texto, Valor::deTexto("JOÃO DA CONCEIÇÃO ARAÚJO"_w), "JOÃO DA CONCEIÇÃO ARAÚJO"},
    {"faixa 0x80-0x9F", TipoCampo::Texto, Valor::deTexto("\x80 \x93X\x94 \x96 \x81"), "€ “X” – \xC2\x81"},
    {"preenchido ate a largura", TipoCampo::Texto, Valor::deTexto(kPreenchido), "ANA MARIA"},
    {"brancos dos dois lados", TipoCampo::Texto, Valor::deTexto("   ANA  MARIA \t "), "ANA  MARIA"},
    {"vazio", TipoCampo::Texto, Valor::deTexto(""), ""},
    {"so brancos", TipoCampo::Texto, Valor::deTexto("                   "), ""},
    {"ponto e virgula", TipoCampo::Texto, Valor::deTexto("DOCES;BOLOS"), "\"DOCES;BOLOS\""},
    {"aspas", TipoCampo::Texto, Valor::deTexto("O \"DOCE\" LTDA   "), "\"O \"\"DOCE\"\" LTDA\""},
    {"so uma aspa", TipoCampo::Texto, Valor::deTexto(" \" "), "\"\"\"\""},
    {"controles dentro", TipoCampo::Texto,
     Valor::deTexto("A\tB\rC\nD\x01"
                    "E\x7F"
                    "F"),
     "A B C D E F"},
    {"controles nas pontas", TipoCampo::Texto, Valor::deTexto(std::string_view("\0\r\nANA\x1F\t", 8)), "ANA"},
    {"tudo junto, longo", TipoCampo::Texto,
     Valor::deTexto("  JOSÉ \"ZÉ\"; ESTÊVÃO\tDA CONCEIÇÃO;€ FILHO                      "_w),
     "\"JOSÉ \"\"ZÉ\"\"; ESTÊVÃO DA CONCEIÇÃO;€ FILHO\""},
    {"codigo com zeros", TipoCampo::Codigo, Valor::deTexto("0104.001.00015056-1"), "0104.001.00015056-1"},
    {"codigo preenchido", TipoCampo::Codigo, Valor::deTexto("00  "), "00"},
    {"dinheiro", TipoCampo::Dinheiro, Valor::deDinheiro(123456), "1234,56"},
    {"dinheiro negativo", TipoCampo::Dinheiro, Valor::deDinheiro(-123456), "-1234,56"},
    {"dinheiro zero", TipoCampo::Dinheiro, Valor::deDinheiro(0), "0,00"},
    {"centavos", TipoCampo::Dinheiro, Valor::deDinheiro(5), "0,05"},
    {"centavos negativos", TipoCampo::Dinheiro, Valor::deDinheiro(-5), "-0,05"},
    {"dinheiro redondo", TipoCampo::Dinheiro, Valor::deDinheiro(100000), "1000,00"},
    {"dinheiro como escrito", TipoCampo::Dinheiro, Valor::deDinheiro("0000012345", 12345), "123,45"},
    {"dinheiro maximo", TipoCampo::Dinheiro, Valor::deDinheiro(std::numeric_limits<Centavos>::max()),
     "92233720368547758,07"},
    {"dinheiro minimo", TipoCampo::Dinheiro, Valor::deDinheiro(std::numeric_limits<Centavos>::min()),
     "-92233720368547758,08"},
    {"data", TipoCampo::Data, Valor::deData("07012026", 20260107), "07/01/2026"},
    {"data do fim do ano", TipoCampo::Data, Valor::deData("31/12/1999", 19991231), "31/12/1999"},
    {"data invalida", TipoCampo::Data, Valor::deData("31/02/2009 ", 0), "31/02/2009"},
    {"data vazia", TipoCampo::Data, Valor::deData("        ", 0), ""},
    {"data que e texto", TipoCampo::Data, Valor::deData("SEM DATA; VER\x01", 0), "\"SEM DATA; VER\""},
    {"contagem", TipoCampo::Contagem, Valor::deContagem(1000000), "1000000"},
    {"contagem zero", TipoCampo::Contagem, Valor::deContagem(0), "0"},
};

TEST(FormatoCsv, OneFieldOfEachKind) {
    for (const Caso& caso : kCasos) {
        const ColunaRelatorio coluna[] = {{"Campo", caso.tipo}};
        // Each case gives one column: the mark, the header "Campo" and one value row, each row
        // ending in CRLF.
        const std::string esperado = std::string(kMarca) + "Campo\r\n" + std::string(caso.esperado) + "\r\n";
        EXPECT_EQ(csv(coluna, {{caso.valor}}), esperado) << caso.nome;
    }
}

TEST(FormatoCsv, EveryByteAsTheProgramConvertsIt) {
    // Each printable Windows-1252 byte alone in a field: its UTF-8 as paraUtf8 gives it.
    const ColunaRelatorio coluna[] = {{"Campo", TipoCampo::Texto}};
    // Every byte from 0x21 through 0xFF. ";" and the quote are skipped because they are quoted,
    // and 0x7F because alone it is trimmed away as a control byte.
    for (int b = 0x21; b < 0x100; ++b) {
        if (b == ';' || b == '"' || b == 0x7F) {
            continue;
        }
        const std::string texto(1, static_cast<char>(b));
        EXPECT_EQ(csv(coluna, {{Valor::deTexto(texto)}}),
                  std::string(kMarca) + "Campo\r\n" + paraUtf8(texto) + "\r\n")
            << b;
    }
}

TEST(FormatoCsv, RowsOfSeveralColumns) {
    const ColunaRelatorio colunas[] = {{"Nome", TipoCampo::Texto},      {"Conta", TipoCampo::Codigo},
                                       {"Valor", TipoCampo::Dinheiro},  {"Data", TipoCampo::Data},
                                       {"Código"_w, TipoCampo::Codigo}, {"Situação"_w, TipoCampo::Texto}};
    // The name is trimmed and then quoted for its ";".
    const std::string nome = std::string("MÁRCIA GUSMÃO;"_w) + std::string(30, ' ');
    // deDinheiro with empty text prints from its cents, 143275 as 1432,75. A value of only blanks
    // gives an empty field, which shows as ";;".
    const std::vector<std::vector<Valor>> linhas = {
        {Valor::deTexto(nome), Valor::deTexto("0104.001.00015056-1"), Valor::deDinheiro("", 143275),
         Valor::deData("01122026", 20261201), Valor::deTexto("  "), Valor::deTexto("Concluído"_w)},
        // A row shorter than the columns ends where its values end.
        {Valor::deTexto("ANA"), Valor::deTexto("")},
    };
    EXPECT_EQ(csv(colunas, linhas),
              std::string(kMarca) + "Nome;Conta;Valor;Data;Código;Situação\r\n"
                                    "\"MÁRCIA GUSMÃO;\";0104.001.00015056-1;1432,75;01/12/2026;;Concluído\r\n"
                                    "ANA;\r\n");
}

} // namespace
} // namespace veldra
