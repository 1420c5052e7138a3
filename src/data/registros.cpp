#include "data/registros.h"

#include "common/texto.h"

#include <algorithm>
#include <cstring>

namespace veldra {

namespace {

// ZerosEsquerda into a place of `largura` characters. The field of a short line is an empty
// view without bytes (a null pointer), which memcpy must not be given even for no bytes.
void zerosEsquerdaEm(char* destino, std::string_view texto, std::size_t largura) {
    const std::size_t copiados = std::min(texto.size(), largura);
    const std::size_t falta = largura - copiados;
    std::memset(destino, '0', falta);
    // An empty field of a short line may be a view of nothing, which memcpy must not be given.
    if (copiados > 0) {
        std::memcpy(destino + falta, texto.data(), copiados);
    }
}

} // namespace

std::string_view formataContaEm(TextoConta& c, std::string_view agencia, std::string_view operacao,
                                std::string_view conta, std::string_view dv) {
    if (agencia.size() == 4 && operacao.size() == 3 && conta.size() == 8 && dv.size() == 1) {
        std::memcpy(c, agencia.data(), 4);
        std::memcpy(c + 5, operacao.data(), 3);
        std::memcpy(c + 9, conta.data(), 8);
        c[18] = dv[0];
    } else {
        zerosEsquerdaEm(c, agencia, 4);
        zerosEsquerdaEm(c + 5, operacao, 3);
        zerosEsquerdaEm(c + 9, conta, 8);
        zerosEsquerdaEm(c + 18, dv, 1);
    }
    c[4] = '.';
    c[8] = '.';
    c[17] = '-';
    return {c, kTamanhoContaFormatada};
}

void acrescentaContaFormatada(std::string& linha, std::string_view agencia, std::string_view operacao,
                              std::string_view conta, std::string_view dv) {
    TextoConta c;
    linha.append(formataContaEm(c, agencia, operacao, conta, dv));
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
