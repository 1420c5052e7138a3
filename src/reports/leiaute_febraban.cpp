/*
 * Reads FEBRABAN debit records at the columns their layout version sets. A header's version text
 * maps to VersaoLeiaute, and RegistroDebito::ler and the account helpers take that version to pick
 * their columns. Fields up to column 30 sit at the same place in every version; each later one is
 * found through the version's Posicoes, and an unknown version shares the 04/05 table.
 */
#include "reports/leiaute_febraban.h"

#include "common/cp1252.h"
#include "common/texto.h"

namespace veldra {

namespace {

// Where the fields after column 30 start.
struct Posicoes {
    // The width of the bank's identification, which starts at column 31; the other four fields are
    // the 1-based columns where each starts, as Campo takes them.
    std::size_t larguraBanco;
    std::size_t data;
    std::size_t valor;
    std::size_t codigo;
    std::size_t livre;
};

// Each field of version 08 starts 6 columns after its place in 04/05, which is the 6 extra
// characters of the bank's identification: 45 becomes 51, 53 becomes 59.
constexpr Posicoes kAte05{14, 45, 53, 68, 70};
constexpr Posicoes kVersao08{20, 51, 59, 74, 76};

const Posicoes& posicoes(VersaoLeiaute versao) {
    return versao == VersaoLeiaute::V08 ? kVersao08 : kAte05;
}

constexpr std::size_t kLarguraNome = 35;
constexpr std::size_t kLarguraConta = 12; // operation (3), number (8), check digit (1)

} // namespace

std::string_view textoDaVersao(std::string_view registroA) {
    return Campo(registroA, 80, 2);
}

VersaoLeiaute versaoDe(std::string_view v) {
    // Only an exact two-character match counts: " 4", "4 " or a line too short to reach the field
    // give Desconhecida.
    if (v == "04") {
        return VersaoLeiaute::V04;
    }
    if (v == "05") {
        return VersaoLeiaute::V05;
    }
    if (v == "08") {
        return VersaoLeiaute::V08;
    }
    return VersaoLeiaute::Desconhecida;
}

std::string notaVersaoDesconhecida(std::string_view textoVersao) {
    return std::string("versão do leiaute \""_w)
        .append(textoVersao)
        .append("\" desconhecida: os registros foram lidos como na versão 04."_w);
}

RegistroDebito RegistroDebito::ler(std::string_view linha, VersaoLeiaute versao) {
    const Posicoes& p = posicoes(versao);
    RegistroDebito r;
    r.identificacaoEmpresa = Campo(linha, 2, 25);
    r.agencia = Campo(linha, 27, 4);
    r.identificacaoBanco = Campo(linha, 31, p.larguraBanco);
    r.data = Campo(linha, p.data, 8);
    r.valor = Campo(linha, p.valor, 15);
    r.codigoRetorno = Campo(linha, p.codigo, 2);
    r.nome = Campo(linha, p.livre, kLarguraNome);
    return r;
}

std::string contaDoDebito(std::string_view linha, VersaoLeiaute versao) {
    std::string conta;
    acrescentaContaDoDebito(conta, linha, versao);
    return conta;
}

void acrescentaContaDoDebito(std::string& saida, std::string_view linha, VersaoLeiaute versao) {
    if (versao != VersaoLeiaute::V08) {
        acrescentaFormataConta(saida, Campo(linha, 27, 16));
        return;
    }
    // The zeros rule in numbers: "00000000001234567890" loses leading zeros until 12 characters
    // are left, giving "001234567890", the same text a left-aligned "001234567890" gives once its
    // trailing blanks are dropped.
    std::string_view conta = Campo(linha, 31, kVersao08.larguraBanco);
    while (!conta.empty() && conta.back() == ' ') {
        conta.remove_suffix(1);
    }
    while (conta.size() > kLarguraConta && conta.front() == '0') {
        conta.remove_prefix(1);
    }
    std::string agenciaEConta(Campo(linha, 27, 4));
    agenciaEConta.append(conta);
    acrescentaFormataConta(saida, agenciaEConta);
}

void acrescentaDataDoRegistro(std::string& saida, std::string_view aaaammdd) {
    saida.append(Campo(aaaammdd, 7, 2)).append("/").append(Campo(aaaammdd, 5, 2)).append("/");
    saida.append(Campo(aaaammdd, 1, 4));
}

} // namespace veldra
