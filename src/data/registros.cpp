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
    return {kNome.de(linha), kAgencia.de(linha),       kOperacao.de(linha), kConta.de(linha),
            kDv.de(linha),   kIdentificacao.de(linha), kGrupo.de(linha)};
}

std::string RegCliente::contaFormatada() const {
    std::string s;
    acrescentaContaFormatada(s, agencia, operacao, conta, dv);
    return s;
}

RegLancamento RegLancamento::lerCurta(std::string_view linha) {
    return {kNome.de(linha),          kData.de(linha),      kAgencia.de(linha), kOperacao.de(linha),
            kConta.de(linha),         kDv.de(linha),        kValor.de(linha),   kCodigoSoma.de(linha),
            kCodigoRetorno.de(linha), kNsaRemessa.de(linha)};
}

std::string RegLancamento::contaFormatada() const {
    std::string s;
    acrescentaContaFormatada(s);
    return s;
}

} // namespace veldra
