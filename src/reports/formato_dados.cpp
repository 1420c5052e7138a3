/*
 * Formats values as the data outputs show them. textoDeDados trims the text and turns control
 * bytes into blanks, copying into the caller's buffer only when a byte must change. escreveDecimal
 * and escreveDataAaaammdd write into caller memory of at least kMaximoNumero bytes and return the
 * end. acrescentaValor picks one of these by field type and appends the result to a string.
 */
#include "reports/formato_dados.h"

#include "common/texto.h"

#include <array>
#include <charconv>
#include <cstring>

namespace veldra {

std::string_view textoDeDados(std::string_view texto, std::string& buffer) {
    texto = Apara(texto);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7F) {
            // The copy is made once, at the first control byte; the bytes before `i` are already
            // known to hold none, so the scan goes on from `i`.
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

namespace {

// "00" to "99", two characters each.
constexpr std::array<char, 200> kDoisDigitos = [] {
    std::array<char, 200> t{};
    for (std::size_t n = 0; n < 100; ++n) {
        t[2 * n] = static_cast<char>('0' + n / 10);
        t[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

// Only the last two decimal digits of `n` are written, so callers divide first to reach the higher
// digits.
char* doisDigitos(char* p, std::uint64_t n) {
    std::memcpy(p, &kDoisDigitos[2 * (n % 100)], 2);
    return p + 2;
}

void acrescentaDecimal(std::string& saida, Centavos valor) {
    char texto[kMaximoNumero];
    saida.append(texto, escreveDecimal(texto, valor));
}

void acrescentaDataAaaammdd(std::string& saida, std::int64_t aaaammdd) {
    char texto[kMaximoNumero];
    saida.append(texto, escreveDataAaaammdd(texto, aaaammdd));
}

} // namespace

char* escreveDecimal(char* p, Centavos valor) {
    // The magnitude in an unsigned number: the smallest 64-bit value has no positive.
    const bool negativo = valor < 0;
    // The negation is done on the unsigned value, so the smallest int64 still gets its magnitude.
    const std::uint64_t absoluto =
        negativo ? ~static_cast<std::uint64_t>(valor) + 1 : static_cast<std::uint64_t>(valor);
    // Built from the right, two digits at a time.
    char texto[kMaximoNumero];
    char* const fim = texto + sizeof texto;
    // Three bytes from the end hold the comma and the two centavo digits. For -123456: centavos
    // "56", then reais 1234 gives "34" and "12", then the '-' makes "-1234,56".
    char* d = fim - 3;
    d[0] = ',';
    doisDigitos(d + 1, absoluto);
    std::uint64_t reais = absoluto / 100;
    while (reais >= 100) {
        d -= 2;
        doisDigitos(d, reais);
        reais /= 100;
    }
    if (reais >= 10) {
        d -= 2;
        doisDigitos(d, reais);
    } else {
        *--d = static_cast<char>('0' + reais);
    }
    if (negativo) {
        *--d = '-';
    }
    const auto tamanho = static_cast<std::size_t>(fim - d);
    std::memcpy(p, d, tamanho);
    return p + tamanho;
}

// The day comes from the last two digits and the month from n/100; the year is written as its
// first two digits (n/1000000) and then its last two (n/10000), each taken mod 100 by doisDigitos.
char* escreveDataAaaammdd(char* p, std::int64_t aaaammdd) {
    const auto n = static_cast<std::uint64_t>(aaaammdd);
    p = doisDigitos(p, n);
    *p++ = '/';
    p = doisDigitos(p, n / 100);
    *p++ = '/';
    p = doisDigitos(p, n / 1000000);
    return doisDigitos(p, n / 10000);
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
        // A number of zero or less means there is no date, so the field's text is shown instead.
        if (valor.numero > 0) {
            acrescentaDataAaaammdd(saida, valor.numero);
        } else {
            std::string buffer;
            saida.append(textoDeDados(valor.texto, buffer));
        }
        return;
    case TipoCampo::Contagem: {
        // 24 bytes hold any int64 in decimal, its sign included.
        char texto[24];
        const auto fim = std::to_chars(texto, texto + sizeof texto, valor.numero).ptr;
        saida.append(texto, fim);
        return;
    }
    }
}

} // namespace veldra
