#include "data/registros.h"

#include "common/texto.h"

#include <cstring>

namespace veldra {

void acrescentaContaFormatada(std::string& linha, std::string_view agencia, std::string_view operacao,
                              std::string_view conta, std::string_view dv) {
    if (agencia.size() == 4 && operacao.size() == 3 && conta.size() == 8 && dv.size() == 1) {
        char c[19];
        std::memcpy(c, agencia.data(), 4);
        c[4] = '.';
        std::memcpy(c + 5, operacao.data(), 3);
        c[8] = '.';
        std::memcpy(c + 9, conta.data(), 8);
        c[17] = '-';
        c[18] = dv[0];
        linha.append(c, sizeof c);
        return;
    }
    acrescentaZerosEsquerda(linha, agencia, 4);
    linha.push_back('.');
    acrescentaZerosEsquerda(linha, operacao, 3);
    linha.push_back('.');
    acrescentaZerosEsquerda(linha, conta, 8);
    linha.push_back('-');
    acrescentaZerosEsquerda(linha, dv, 1);
}

RegCliente RegCliente::lerCurta(std::string_view linha) {
    RegCliente r;
    r.nome = Campo(linha, 1, 40);
    r.agencia = Campo(linha, 41, 4);
    r.operacao = Campo(linha, 45, 3);
    r.conta = Campo(linha, 48, 8);
    r.dv = Campo(linha, 56, 1);
    r.identificacao = Campo(linha, 57, 25);
    r.grupo = Campo(linha, 82, 10);
    return r;
}

std::string RegCliente::contaFormatada() const {
    std::string s;
    acrescentaContaFormatada(s, agencia, operacao, conta, dv);
    return s;
}

RegLancamento RegLancamento::lerCurta(std::string_view linha) {
    RegLancamento r;
    r.nome = Campo(linha, 1, 40);
    r.data = Campo(linha, 41, 10);
    r.agencia = Campo(linha, 51, 4);
    r.operacao = Campo(linha, 55, 3);
    r.conta = Campo(linha, 58, 8);
    r.dv = Campo(linha, 66, 1);
    r.valor = Campo(linha, 67, 10);
    r.codigoSoma = Campo(linha, 102, 1);
    r.codigoRetorno = Campo(linha, 104, 2);
    r.nsaRemessa = Campo(linha, 117, 6);
    return r;
}

std::string RegLancamento::contaFormatada() const {
    std::string s;
    acrescentaContaFormatada(s);
    return s;
}

} // namespace veldra
