#include "common/dinheiro.h"

#include <cstring>
#include <limits>

namespace veldra {

namespace {

bool ehNegativo(std::string_view texto) {
    return !texto.empty() && (texto.front() == '-' || texto.back() == '-');
}

} // namespace

void acrescentaFormataValor(std::string& saida, std::string_view texto, std::size_t largura) {
    // The digits of the amount, leading zeros dropped wherever they stand; more than 20 of
    // them are shown as they are.
    char digitos[21];
    std::size_t n = 0;
    std::size_t primeiro = texto.size();
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(texto[i])) - '0';
        if (d >= 10 || (n == 0 && d == 0)) {
            continue;
        }
        if (n == 0) {
            primeiro = i;
        }
        if (n < sizeof digitos) {
            digitos[n] = texto[i];
        }
        ++n;
    }
    char montado[32];
    std::size_t m = 0;
    if (n == 0) {
        std::memcpy(montado, "0,00", 4);
        m = 4;
    } else if (n <= 2) {
        std::memcpy(montado, n == 1 ? "0,0" : "0,", 4 - n);
        m = 4 - n;
        std::memcpy(montado + m, digitos, n);
        m += n;
    } else if (n <= 20) {
        const std::size_t inteiros = n - 2;
        for (std::size_t i = 0; i < inteiros; ++i) {
            if (i > 0 && (inteiros - i) % 3 == 0) {
                montado[m++] = '.';
            }
            montado[m++] = digitos[i];
        }
        montado[m++] = ',';
        montado[m++] = digitos[n - 2];
        montado[m++] = digitos[n - 1];
    } else {
        const std::size_t tamanho = n + (ehNegativo(texto) ? 1 : 0);
        if (tamanho < largura) {
            saida.append(largura - tamanho, ' ');
        }
        for (std::size_t i = primeiro; i < texto.size(); ++i) {
            if (texto[i] >= '0' && texto[i] <= '9') {
                saida.push_back(texto[i]);
            }
        }
    }
    if (ehNegativo(texto)) {
        montado[m++] = '-';
    }
    if (n <= 20 && m < largura) {
        saida.append(largura - m, ' ');
    }
    saida.append(montado, m);
}

std::string FormataValor(std::string_view texto) {
    std::string saida;
    acrescentaFormataValor(saida, texto);
    return saida;
}

Centavos valorEmCentavos(std::string_view texto) {
    constexpr auto maximo = static_cast<std::uint64_t>(std::numeric_limits<Centavos>::max());
    constexpr std::uint64_t semRisco = (maximo - 9) / 10; // below it one more digit cannot overflow
    std::uint64_t valor = 0;
    for (const char c : texto) {
        const auto d = static_cast<std::uint64_t>(static_cast<unsigned char>(c)) - '0';
        if (d < 10) {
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
