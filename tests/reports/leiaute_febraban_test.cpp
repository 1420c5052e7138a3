/*
 * Checks the FEBRABAN layout readers: reading the version from a header record, splitting debit
 * records into fields in versions 04, 05 and 08, and formatting the debited account. The records
 * are built by registro as 150 blank columns with the fields written in place. Each test therefore
 * sets only the columns it reads, and every other column reads as a blank.
 */
#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/leiaute_febraban.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// A 150-character record with `campos` written from column `coluna` (1-based) on.
std::string registro(char tipo, std::initializer_list<std::pair<std::size_t, std::string_view>> campos) {
    std::string linha(150, ' ');
    linha[0] = tipo;
    for (const auto& [coluna, texto] : campos) {
        // Columns are 1-based, hence coluna - 1. For example, {80, "08"} fills indexes 79 and 80,
        // which are columns 80 and 81.
        linha.replace(coluna - 1, texto.size(), texto);
    }
    return linha;
}

TEST(VersaoLeiaute, ReadFromColumns80And81) {
    // Only the exact texts "04", "05" and "08" give a version. An unknown number, a digit followed
    // by a blank, or two blanks all give Desconhecida.
    const std::pair<std::string_view, VersaoLeiaute> casos[] = {
        {"04", VersaoLeiaute::V04},          {"05", VersaoLeiaute::V05},
        {"08", VersaoLeiaute::V08},          {"03", VersaoLeiaute::Desconhecida},
        {"8 ", VersaoLeiaute::Desconhecida}, {"  ", VersaoLeiaute::Desconhecida},
    };
    for (const auto& [texto, versao] : casos) {
        EXPECT_EQ(versaoDoCabecalho(registro('A', {{80, texto}})), versao) << texto;
    }
    // A header cut before its version has none.
    EXPECT_EQ(textoDaVersao("A2123"), "");
    // Eighty characters stop just before column 81, so the version is incomplete.
    EXPECT_EQ(versaoDoCabecalho(std::string(80, 'A')), VersaoLeiaute::Desconhecida);
    // "9082" written from column 79 leaves "08" in columns 80 and 81.
    EXPECT_EQ(textoDaVersao(registro('A', {{79, "9082"}})), "08");
    EXPECT_EQ(notaVersaoDesconhecida("03"),
              "versão do leiaute \"03\" desconhecida: os registros foram lidos como na versão 04."_w);
}

// The same answer written in version 04 and in version 08: every field found 6 columns further
// in 08 after column 30, none before.
TEST(RegistroDebito, FieldsAfterColumn30MoveBySixInVersion08) {
    // In 04 the bank's identification is 12 characters from column 31; in 08 it is 20 characters.
    // The date therefore moves from column 45 to 51, and each later field moves by the same six.
    const std::string v04 = registro('F', {{2, "CLI-0001"},
                                           {27, "0104"},
                                           {31, "001000123456"},
                                           {45, "20261210"},
                                           {53, "000000000001500"},
                                           {68, "05"},
                                           {70, "MARIA APARECIDA DOS SANTOS E SILVA FILHA"}});
    const std::string v08 = registro('F', {{2, "CLI-0001"},
                                           {27, "0104"},
                                           {31, "00000000001000123456"},
                                           {51, "20261210"},
                                           {59, "000000000001500"},
                                           {74, "05"},
                                           {76, "MARIA APARECIDA DOS SANTOS E SILVA FILHA"}});
    // V05 and Desconhecida are read with the 04 columns.
    for (const auto& [linha, versao] :
         {std::pair{v04, VersaoLeiaute::V04}, std::pair{v04, VersaoLeiaute::V05},
          std::pair{v04, VersaoLeiaute::Desconhecida}, std::pair{v08, VersaoLeiaute::V08}}) {
        const RegistroDebito r = RegistroDebito::ler(linha, versao);
        // The company identification spans columns 2 to 26: "CLI-0001" plus 17 blanks.
        EXPECT_EQ(r.identificacaoEmpresa, "CLI-0001                 ");
        EXPECT_EQ(r.agencia, "0104");
        EXPECT_EQ(r.data, "20261210");
        EXPECT_EQ(r.valor, "000000000001500");
        EXPECT_EQ(r.codigoRetorno, "05");
        // The name is cut at 35 characters, so its last word and the blank before it are lost.
        EXPECT_EQ(r.nome, "MARIA APARECIDA DOS SANTOS E SILVA ");
        EXPECT_EQ(contaDoDebito(linha, versao), "0104 001 00012345-6");
    }
    EXPECT_EQ(RegistroDebito::ler(v08, VersaoLeiaute::V08).identificacaoBanco, "00000000001000123456");
    // In 04 the field spans columns 31 to 44, including the two blanks before the date.
    EXPECT_EQ(RegistroDebito::ler(v04, VersaoLeiaute::V04).identificacaoBanco, "001000123456  ");
}

TEST(RegistroDebito, ShortLineGivesShortOrEmptyFields) {
    const RegistroDebito r =
        RegistroDebito::ler("FCLI-0001                 0104001000123456  202612", VersaoLeiaute::V04);
    EXPECT_EQ(r.data, "202612");
    EXPECT_EQ(r.valor, "");
    EXPECT_EQ(r.codigoRetorno, "");
    EXPECT_EQ(r.nome, "");
    const RegistroDebito vazio = RegistroDebito::ler("F", VersaoLeiaute::V08);
    EXPECT_EQ(vazio.identificacaoEmpresa, "");
    EXPECT_EQ(vazio.nome, "");
    std::string data;
    acrescentaDataDoRegistro(data, r.data);
    // With the day's two characters missing, only the slash before the month and year is written.
    EXPECT_EQ(data, "/12/2026");
}

// Version 08's 20 characters: CAIXA's 12 (operation, number, check digit) however the field is
// filled; a longer account loses no character.
TEST(RegistroDebito, AccountOfVersion08) {
    // The field may be zero-padded or left-aligned with trailing blanks; both give the same
    // account. In the third case the number is wider than 8 digits: 128 is the operation,
    // 800001234567 the number and the final 8 the check digit.
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"00000000001000123456", "0104 001 00012345-6"},
        {"001000123456        ", "0104 001 00012345-6"},
        {"00001288000012345678", "0104 128 800001234567-8"},
        {"00000000000000000000", "0104 000 00000000-0"},
    };
    for (const auto& [identificacao, conta] : casos) {
        const std::string linha = registro('E', {{27, "0104"}, {31, identificacao}});
        EXPECT_EQ(contaDoDebito(linha, VersaoLeiaute::V08), conta) << identificacao;
    }
    // Version 04: columns 27-42 as they are, as "Arquivo Gerado" always read them.
    const std::string v04 = registro('E', {{27, "0104"}, {31, "00000000001000123456"}});
    // Columns 27 to 42 are "0104" followed by the first 12 characters of the 20-character
    // identification.
    EXPECT_EQ(contaDoDebito(v04, VersaoLeiaute::V04), FormataConta("0104000000000010"));
    // Without the identification field only the agency remains, and a bare "E" leaves nothing to
    // format.
    EXPECT_EQ(contaDoDebito(registro('E', {{27, "0104"}}), VersaoLeiaute::V08), FormataConta("0104"));
    EXPECT_EQ(contaDoDebito("E", VersaoLeiaute::V08), FormataConta(""));
}

} // namespace
} // namespace veldra
