/*
 * Checks ConferenciaRetorno against hand-built files: a, f and z build 150-column header, answer
 * and trailer records, and le feeds the lines in order through registro. The tests then read its
 * counts, per-code totals, header fields and final notes. Expected texts go through _w or deUtf8
 * before comparing, and PrintTo turns notes back to UTF-8 for failure messages.
 */
#include "common/cp1252.h"
#include "reports/conferencia_retorno.h"

#include <gtest/gtest.h>
#include <ostream>

namespace veldra {

// gtest finds this PrintTo by argument lookup in namespace veldra.
void PrintTo(const NotaRetorno& n, std::ostream* os) {
    *os << paraUtf8(n.rotulo) << ": " << paraUtf8(n.texto);
}
// Two notes are equal when label and text match; EXPECT_EQ on vectors of notes needs this.
bool operator==(const NotaRetorno& a, const NotaRetorno& b) {
    return a.rotulo == b.rotulo && a.texto == b.texto;
}

namespace {

// `codigo` fills column 2 and must stay one character, and `versao` fills columns 80-81 after the
// date 20261209 and sequence 000124, so both keep their widths for the later fields to stay put.
std::string a(std::string_view codigo = "2", std::string_view versao = "04") {
    std::string s = "A" + std::string(codigo) + "123456110001        CONFECCOES ALVORADA 104CAIXA" +
                    std::string(15, ' ') + "20261209000124" + std::string(versao) + "DEB AUTOMAT";
    s.resize(150, ' ');
    return s;
}

// An answer of version 04 (or 08) for `centavos` with return code `codigo`.
std::string f(std::string_view codigo, long centavos, bool v08 = false) {
    // Left-padded with zeros to 15 digits: 300 becomes 000000000000300.
    std::string valor = std::to_string(centavos);
    valor.insert(0, 15 - valor.size(), '0');
    // Version 08 adds eight zeros and drops two blanks, so date, value and code move six columns
    // right: the code sits at zero-based 67 in version 04 and at 73 in 08.
    std::string s = "FCLI-0001                 0104" + std::string(v08 ? "00000000" : "") + "001000123456" +
                    (v08 ? "" : "  ") + "20261210" + valor + std::string(codigo) + "MARIA";
    s.resize(150, ' ');
    return s;
}

// The widths are the caller's: six digits of records and seventeen of total; a shorter total just
// leaves blanks.
std::string z(std::string_view registros, std::string_view total) {
    std::string s = "Z" + std::string(registros) + std::string(total);
    s.resize(150, ' ');
    return s;
}

ConferenciaRetorno le(const std::vector<std::string>& linhas) {
    ConferenciaRetorno c;
    for (const auto& l : linhas) {
        c.registro(l);
    }
    return c;
}

// The note given when the trailer's count and total match the file.
const NotaRetorno kConfere{"Conferência"_w, std::string("o trailer confere com os registros do arquivo."_w)};

NotaRetorno atencao(std::string_view texto) {
    return {"ATENÇÃO"_w, deUtf8(texto)};
}

TEST(ConferenciaRetorno, CountsTheAnswersPerCodeWithTheDebitsMadeFirst) {
    ConferenciaRetorno c;
    // All eight lines count as records, the short "J000124" too; the five F lines add up to
    // 300+200+100+50+7 = 657 cents, as the trailer states.
    const std::vector<std::string> linhas = {
        a(),         f("BD", 300), f("05", 200), f("00", 100),
        f("05", 50), f("00", 7),   "J000124",    z("000008", "00000000000000657")};
    std::size_t respostas = 0;
    for (const auto& l : linhas) {
        const auto r = c.registro(l);
        // Only F lines yield an answer, so the optional is set five times.
        respostas += r.has_value();
        if (r) {
            EXPECT_EQ(r->codigoRetorno, l.substr(67, 2));
            EXPECT_EQ(r->nome.substr(0, 5), "MARIA");
        }
    }
    EXPECT_EQ(respostas, 5u);
    EXPECT_EQ(c.respostas(), 5u);
    EXPECT_EQ(c.registros(), 8u);
    EXPECT_EQ(c.valorRespostas(), 657);
    // Codes come sorted: 00 holds 100+7 = 107 in two records, 05 holds 200+50, BD the 300.
    const auto codigos = c.porCodigo();
    ASSERT_EQ(codigos.size(), 3u);
    EXPECT_EQ(codigos[0].codigo, "00");
    EXPECT_EQ(codigos[0].registros, 2u);
    EXPECT_EQ(codigos[0].valor, 107);
    EXPECT_EQ(codigos[1].codigo, "05");
    EXPECT_EQ(codigos[1].valor, 250);
    EXPECT_EQ(codigos[2].codigo, "BD");
    // The types other than F are listed once each, here A, J and Z.
    const auto tipos = c.outrosTipos();
    ASSERT_EQ(tipos.size(), 3u);
    EXPECT_EQ(tipos[0].tipo, 'A');
    EXPECT_EQ(tipos[1].tipo, 'J');
    EXPECT_EQ(tipos[1].descricao, "Confirmação de processamento de arquivo"_w);
    EXPECT_EQ(tipos[2].tipo, 'Z');
    ASSERT_TRUE(c.trailer());
    EXPECT_EQ(c.trailer()->registros, 8u);
    EXPECT_TRUE(c.trailerConfere());
    // "J000124" is no full record: the trailer adds up, and the page says what is short.
    EXPECT_EQ(c.notasFinais(),
              (std::vector<NotaRetorno>{kConfere, atencao("1 registro não tem 150 posições.")}));
}

// The version of each header holds for the answers after it.
TEST(ConferenciaRetorno, ReadsEachAnswerAtTheColumnsOfItsHeadersVersion) {
    ConferenciaRetorno c;
    // After the 05 and blank headers the answers are still read at version 04's columns, so the
    // sum is 1234+10+20 = 1264.
    c.registro(a("2", "08"));
    EXPECT_EQ(c.versao(), VersaoLeiaute::V08);
    EXPECT_EQ(c.registro(f("AB", 1234, true))->codigoRetorno, "AB");
    c.registro(a("2", "05"));
    EXPECT_EQ(c.registro(f("05", 10))->valor, "000000000000010");
    c.registro(a("2", "  "));
    EXPECT_EQ(c.versao(), VersaoLeiaute::Desconhecida);
    EXPECT_EQ(c.registro(f("12", 20))->codigoRetorno, "12");
    EXPECT_EQ(c.valorRespostas(), 1264);
    // The header shown is the first one.
    EXPECT_EQ(c.cabecalho(true).versao, "08");
}

TEST(ConferenciaRetorno, HeaderFieldsAndNotes) {
    // The company name loses its trailing blank and the date 20261209 is shown as 09/12/2026.
    const CabecalhoRetorno r = le({a()}).cabecalho(true);
    EXPECT_EQ(r.arquivo, "Retorno");
    EXPECT_EQ(r.convenio, "123456110001");
    EXPECT_EQ(r.empresa, "CONFECCOES ALVORADA");
    EXPECT_EQ(r.banco, "104");
    EXPECT_EQ(r.nomeBanco, "CAIXA");
    EXPECT_EQ(r.geradoEm, "09/12/2026");
    EXPECT_EQ(r.sequencia, "000124");
    EXPECT_EQ(r.versao, "04");
    EXPECT_EQ(r.servico, "DEB AUTOMAT");
    EXPECT_TRUE(r.notas.empty());

    // A "1" in column 2 marks a remittance, which gets two notes; only the first is checked.
    const CabecalhoRetorno remessa = le({a("1")}).cabecalho(true);
    EXPECT_EQ(remessa.arquivo, "Remessa");
    ASSERT_EQ(remessa.notas.size(), 2u);
    EXPECT_EQ(remessa.notas[0],
              atencao("este arquivo é uma remessa, não um retorno: não traz as respostas do banco."));

    const CabecalhoRetorno outro = le({a("X", "09")}).cabecalho(true);
    EXPECT_EQ(outro.arquivo, "Desconhecido");
    EXPECT_EQ(
        outro.notas,
        (std::vector<NotaRetorno>{
            atencao(
                "a coluna 2 do registro A traz \"X\": não diz se o arquivo é remessa (1) ou retorno (2)."),
            atencao("versão do leiaute \"09\" desconhecida: os registros foram lidos como na versão 04.")}));

    // No header: before the first answer, or in the whole file.
    const CabecalhoRetorno antes = le({f("00", 1)}).cabecalho(false);
    EXPECT_TRUE(antes.arquivo.empty());
    EXPECT_EQ(antes.notas,
              std::vector<NotaRetorno>{atencao(
                  "não há registro A (header) antes dos registros F: eles foram lidos como na versão 04.")});
    EXPECT_EQ(le({}).cabecalho(true).notas,
              std::vector<NotaRetorno>{atencao("o arquivo não tem registro A (header).")});
}

// One parameter: a name for PrintTo, the input lines and the notes expected, in order.
struct CasoNotas {
    const char* nome;
    std::vector<std::string> linhas;
    std::vector<NotaRetorno> notas;
};

void PrintTo(const CasoNotas& c, std::ostream* os) {
    *os << c.nome;
}

class NotasFinais : public ::testing::TestWithParam<CasoNotas> {};

TEST_P(NotasFinais, SayWhatIsWrongInPlainWords) {
    EXPECT_EQ(le(GetParam().linhas).notasFinais(), GetParam().notas);
}

// Given whenever no Z record was read, even for a file of blank lines only.
const NotaRetorno kSemTrailer =
    atencao("o arquivo não tem registro Z (trailer): não há totais para conferir.");

// Blank lines are neither records nor an empty file; every other line counts, short ones too, so
// two trailers, an F and two short lines make 6 against the 4 stated, and only the last trailer is
// checked. Totals show as reais with a comma, 12 cents as 0,12.
INSTANTIATE_TEST_SUITE_P(
    Casos, NotasFinais,
    ::testing::Values(
        CasoNotas{"vazio", {}, {atencao("o arquivo está vazio.")}},
        CasoNotas{"so linhas vazias",
                  {"", ""},
                  {kSemTrailer,
                   {"Observação"_w, deUtf8("2 linhas vazias no arquivo, que não contam como registros.")}}},
        CasoNotas{"sem trailer", {a(), f("00", 5)}, {kSemTrailer}},
        CasoNotas{"contagem e valor",
                  {a(), f("00", 5), f("05", 7), z("000003", "00000000000000005")},
                  {atencao("o trailer informa 3 registros, mas o arquivo tem 4."),
                   atencao("o trailer informa o valor total de 0,05, mas a soma dos registros F é 0,12.")}},
        CasoNotas{"um registro no trailer",
                  {a(), z("000001", "00000000000000000")},
                  {atencao("o trailer informa 1 registro, mas o arquivo tem 2.")}},
        // A remittance's total adds up its E records, at the columns of its version.
        CasoNotas{"remessa",
                  {a("1"), "E" + f("", 250).substr(1), z("000003", "00000000000000099")},
                  {atencao("o trailer informa o valor total de 0,99, mas a soma dos registros E é 2,50.")}},
        CasoNotas{"dois trailers e registros depois",
                  {a(), z("000009", "0"), f("00", 1), z("000004", "00000000000000001"), "X0104", "T"},
                  {atencao("o trailer informa 4 registros, mas o arquivo tem 6."),
                   atencao("o arquivo tem 2 registros Z (trailer): foi conferido o último."),
                   atencao("há 2 registros depois do último trailer (Z)."),
                   atencao("2 registros não têm 150 posições.")}},
        CasoNotas{"dois headers",
                  {a(), a(), z("000003", "0")},
                  {kConfere,
                   atencao("o arquivo tem 2 registros A (header): o cabeçalho mostrado é o do primeiro.")}},
        CasoNotas{
            "linha vazia",
            {a(), "", z("000002", "0")},
            {kConfere, {"Observação"_w, deUtf8("1 linha vazia no arquivo, que não conta como registro.")}}}));

} // namespace
} // namespace veldra
