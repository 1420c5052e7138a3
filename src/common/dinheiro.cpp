#include "common/dinheiro.h"

#include <bit>
#include <cstring>
#include <limits>

namespace veldra {

namespace {

// Eight ASCII digits in one 64-bit word (first digit in the lowest byte).
bool saoOitoDigitos(std::uint64_t v) {
    return ((v & 0xF0F0F0F0F0F0F0F0u) | (((v + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) ==
           0x3333333333333333u;
}

std::uint64_t valorDeOitoDigitos(std::uint64_t v) {
    v -= 0x3030303030303030u;
    v = (v * 10) + (v >> 8);
    return (((v & 0x000000FF000000FFu) * 0x000F424000000064u) +
            (((v >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
           32;
}

bool ehNegativo(std::string_view texto) {
    return !texto.empty() && (texto.front() == '-' || texto.back() == '-');
}

} // namespace

std::string FormataValor(std::string_view texto) {
    std::string digitos;
    digitos.reserve(texto.size());
    for (const char c : texto) {
        if (c >= '0' && c <= '9' && !(digitos.empty() && c == '0')) {
            digitos.push_back(c);
        }
    }
    const std::size_t n = digitos.size();
    std::string saida;
    if (n == 0) {
        saida = "0,00";
    } else if (n == 1) {
        saida = "0,0" + digitos;
    } else if (n == 2) {
        saida = "0," + digitos;
    } else if (n > 20) {
        saida = digitos;
    } else {
        const std::size_t inteiros = n - 2;
        saida.reserve(n + 1 + inteiros / 3);
        for (std::size_t i = 0; i < inteiros; ++i) {
            if (i > 0 && (inteiros - i) % 3 == 0) {
                saida.push_back('.');
            }
            saida.push_back(digitos[i]);
        }
        saida.push_back(',');
        saida.append(digitos, inteiros, 2);
    }
    if (ehNegativo(texto)) {
        saida.push_back('-');
    }
    return saida;
}

Centavos valorEmCentavos(std::string_view texto) {
    if constexpr (std::endian::native == std::endian::little) {
        // The usual entry amount: ten digits, read eight at a time.
        if (texto.size() == 10) {
            std::uint64_t oito = 0;
            std::memcpy(&oito, texto.data(), 8);
            const auto d8 = static_cast<unsigned char>(texto[8] - '0');
            const auto d9 = static_cast<unsigned char>(texto[9] - '0');
            if (saoOitoDigitos(oito) && d8 <= 9 && d9 <= 9) {
                return static_cast<Centavos>(valorDeOitoDigitos(oito) * 100 + d8 * 10u + d9);
            }
        }
    }
    std::uint64_t valor = 0;
    if (texto.size() <= 18) {
        // Eighteen digits cannot overflow: the common path, without checks.
        for (const char c : texto) {
            const auto d = static_cast<unsigned char>(c - '0');
            if (d <= 9) {
                valor = valor * 10 + d;
            }
        }
    } else {
        constexpr auto maximo = static_cast<std::uint64_t>(std::numeric_limits<Centavos>::max());
        for (const char c : texto) {
            const auto d = static_cast<unsigned char>(c - '0');
            if (d <= 9) {
                valor = (valor > (maximo - d) / 10) ? maximo : valor * 10 + d;
            }
        }
    }
    const auto v = static_cast<Centavos>(valor);
    return ehNegativo(texto) ? -v : v;
}

std::string formataCentavos(Centavos valor) {
    const bool negativo = valor < 0;
    const std::uint64_t absoluto =
        negativo ? static_cast<std::uint64_t>(-(valor + 1)) + 1 : static_cast<std::uint64_t>(valor);
    std::string texto = std::to_string(absoluto);
    if (negativo) {
        texto.push_back('-');
    }
    return FormataValor(texto);
}

Centavos somaSaturada(Centavos a, Centavos b) {
    constexpr Centavos maximo = std::numeric_limits<Centavos>::max();
    constexpr Centavos minimo = std::numeric_limits<Centavos>::min();
    if (b > 0 && a > maximo - b) {
        return maximo;
    }
    if (b < 0 && a < minimo - b) {
        return minimo;
    }
    return a + b;
}

} // namespace veldra
