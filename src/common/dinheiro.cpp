#include "common/dinheiro.h"

#include <limits>

namespace veldra {

namespace {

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
    constexpr auto maximo = static_cast<std::uint64_t>(std::numeric_limits<Centavos>::max());
    constexpr std::uint64_t semRisco = (maximo - 9) / 10;
    std::uint64_t valor = 0;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            const auto d = static_cast<std::uint64_t>(c - '0');
            if (valor <= semRisco) {
                valor = valor * 10 + d;
            } else {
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
