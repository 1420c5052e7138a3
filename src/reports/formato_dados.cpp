#include "reports/formato_dados.h"

#include "common/texto.h"

#include <charconv>

namespace veldra {

std::string_view textoDeDados(std::string_view texto, std::string& buffer) {
    texto = Apara(texto);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7F) {
            buffer.assign(texto);
            for (std::size_t k = i; k < buffer.size(); ++k) {
                const auto b = static_cast<unsigned char>(buffer[k]);
                if (b < 0x20 || b == 0x7F) {
                    buffer[k] = ' ';
                }
            }
            return buffer;
        }
    }
    return texto;
}

void acrescentaDecimal(std::string& saida, Centavos valor) {
    // The magnitude in an unsigned number: the smallest 64-bit value has no positive.
    const bool negativo = valor < 0;
    const std::uint64_t absoluto =
        negativo ? ~static_cast<std::uint64_t>(valor) + 1 : static_cast<std::uint64_t>(valor);
    char texto[32];
    char* p = texto;
    if (negativo) {
        *p++ = '-';
    }
    p = std::to_chars(p, texto + sizeof texto - 3, absoluto / 100).ptr;
    const auto centavos = static_cast<char>(absoluto % 100);
    *p++ = ',';
    *p++ = static_cast<char>('0' + centavos / 10);
    *p++ = static_cast<char>('0' + centavos % 10);
    saida.append(texto, p);
}

void acrescentaDataAaaammdd(std::string& saida, std::int64_t aaaammdd) {
    char texto[10];
    const auto doisDigitos = [](char* p, std::int64_t n) {
        p[0] = static_cast<char>('0' + n / 10 % 10);
        p[1] = static_cast<char>('0' + n % 10);
    };
    doisDigitos(texto, aaaammdd % 100);
    texto[2] = '/';
    doisDigitos(texto + 3, aaaammdd / 100 % 100);
    texto[5] = '/';
    doisDigitos(texto + 6, aaaammdd / 1000000 % 100);
    doisDigitos(texto + 8, aaaammdd / 10000 % 100);
    saida.append(texto, sizeof texto);
}

void acrescentaValor(std::string& saida, TipoCampo tipo, const Valor& valor, bool decimal) {
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Codigo: {
        std::string buffer;
        saida.append(textoDeDados(valor.texto, buffer));
        return;
    }
    case TipoCampo::Dinheiro:
        if (decimal) {
            acrescentaDecimal(saida, valor.numero);
        } else {
            saida.append(formataCentavos(valor.numero));
        }
        return;
    case TipoCampo::Data:
        if (valor.numero > 0) {
            acrescentaDataAaaammdd(saida, valor.numero);
        } else {
            std::string buffer;
            saida.append(textoDeDados(valor.texto, buffer));
        }
        return;
    case TipoCampo::Contagem: {
        char texto[24];
        const auto fim = std::to_chars(texto, texto + sizeof texto, valor.numero).ptr;
        saida.append(texto, fim);
        return;
    }
    }
}

} // namespace veldra
