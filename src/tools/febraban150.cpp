/*
 * Builds the FEBRABAN 150 records one line each. A and Z are padded to 150 by completa, while E
 * and F share columns 1-67 from debito and fill the rest to exactly 150 themselves. valorDoDebito
 * sets both a record's amount and what the caller adds up for Z, so the trailer total matches the
 * records.
 */
#include "tools/febraban150.h"

#include "common/texto.h"
#include "tools/calendario.h"

#include <algorithm>

namespace veldra::gerador {

namespace {

constexpr std::size_t kLinha = 150;

std::string completa(std::string s) {
    acrescentaAlinhaEsquerda(s, "", kLinha - s.size());
    return s;
}

// Columns 2-67, the same in E and F: identification, agency and account, date, amount.
std::string debito(char tipo, const Lancamento& l) {
    std::string s(1, tipo);
    acrescentaAlinhaEsquerda(s, l.cliente->identificacao, 25);
    s.append(l.cliente->conta).append("  ");
    s.append(numero(dataNumerica(l.data), 8));
    s.append(numero(static_cast<std::uint64_t>(valorDoDebito(l)), 15));
    return s;
}

} // namespace

Centavos valorDoDebito(const Lancamento& l) {
    return std::max<Centavos>(0, valorEmCentavos(l.valor));
}

std::string registroA(TipoArquivo tipo, const Convenio& convenio, const Data& geracao, int nsa) {
    std::string s = "A";
    s.push_back(static_cast<char>(tipo));
    acrescentaAlinhaEsquerda(s, convenio.codigo, 20);
    acrescentaAlinhaEsquerda(s, LimpaTexto(convenio.nome), 20);
    s.append("104");
    acrescentaAlinhaEsquerda(s, "CAIXA", 20);
    s.append(numero(dataNumerica(geracao), 8));
    s.append(numero(static_cast<std::uint64_t>(nsa), 6)).append("04");
    acrescentaAlinhaEsquerda(s, "DEB AUTOMAT", 17);
    // Up to the service name the header fills 98 columns; completa pads the rest with spaces.
    return completa(std::move(s));
}

std::string registroE(const Lancamento& l) {
    std::string s = debito('E', l);
    s.append("03");
    acrescentaAlinhaEsquerda(s, LimpaTexto(l.cliente->nome), 60);
    acrescentaAlinhaEsquerda(s, "", 20);
    s.push_back('0');
    // The lengths add up to 150: 67 from debito, 2 for the currency, 60 for the name, 20 blank and
    // one digit.
    return s;
}

std::string registroF(const Lancamento& l) {
    std::string s = debito('F', l);
    s.append(l.codigo);
    acrescentaAlinhaEsquerda(s, LimpaTexto(l.cliente->nome), 70);
    acrescentaAlinhaEsquerda(s, "", 10);
    s.push_back('0');
    // The lengths add up to 150: 67 + 2 for the code + 70 for the name + 10 blank + 1, the same as
    // E with the name field widened.
    return s;
}

std::string registroZ(std::uint64_t registros, Centavos total) {
    std::string s = "Z";
    s.append(numero(registros, 6)).append(numero(static_cast<std::uint64_t>(total), 17));
    return completa(std::move(s));
}

} // namespace veldra::gerador
