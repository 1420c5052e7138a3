#include "common/dinheiro.h"

#include <array>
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

// 1.234,56 of a number of centavos of ten digits at most, built from the right into `fim`; the
// start of the text.
// The three digits of each number below 1000.
constexpr auto kTresDigitos = [] {
    std::array<char, 3000> t{};
    for (int n = 0; n < 1000; ++n) {
        t[static_cast<std::size_t>(n * 3)] = static_cast<char>('0' + n / 100);
        t[static_cast<std::size_t>(n * 3 + 1)] = static_cast<char>('0' + n / 10 % 10);
        t[static_cast<std::size_t>(n * 3 + 2)] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

char* montaPositivo(char* fim, std::uint64_t valor) {
    char* p = fim - 3;
    std::memcpy(p, kTresDigitos.data() + valor % 100 * 3, 3);
    *p = ',';
    std::uint64_t reais = valor / 100;
    // A dot before every group of three digits but the first.
    while (reais >= 1000) {
        p -= 4;
        std::memcpy(p + 1, kTresDigitos.data() + reais % 1000 * 3, 3);
        *p = '.';
        reais /= 1000;
    }
    const char* primeiro = kTresDigitos.data() + reais * 3;
    const std::size_t digitos = reais >= 100 ? 3 : reais >= 10 ? 2 : 1;
    p -= digitos;
    std::memcpy(p, primeiro + 3 - digitos, digitos);
    return p;
}

} // namespace

void acrescentaFormataValor(std::string& saida, std::string_view texto, std::size_t largura) {
    if constexpr (std::endian::native == std::endian::little) {
        // The usual entry amount: ten digits, read eight at a time and written from a number.
        if (texto.size() == 10) {
            std::uint64_t oito = 0;
            std::memcpy(&oito, texto.data(), 8);
            const auto d8 = static_cast<unsigned char>(texto[8] - '0');
            const auto d9 = static_cast<unsigned char>(texto[9] - '0');
            if (saoOitoDigitos(oito) && d8 <= 9 && d9 <= 9) {
                // Filled with blanks on the left up to the width, in one piece.
                char montado[32];
                char* const fim = montado + sizeof montado;
                char* p = montaPositivo(fim, valorDeOitoDigitos(oito) * 100 + d8 * 10u + d9);
                const auto m = static_cast<std::size_t>(fim - p);
                if (m < largura && largura <= sizeof montado) {
                    p -= largura - m;
                    std::memset(p, ' ', largura - m);
                }
                saida.append(p, static_cast<std::size_t>(fim - p));
                return;
            }
        }
    }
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
    const bool negativo = ehNegativo(texto);
    if (n > 20) {
        const std::size_t tamanho = n + (negativo ? 1 : 0);
        if (tamanho < largura) {
            saida.append(largura - tamanho, ' ');
        }
        for (std::size_t i = primeiro; i < texto.size(); ++i) {
            if (texto[i] >= '0' && texto[i] <= '9') {
                saida.push_back(texto[i]);
            }
        }
        if (negativo) {
            saida.push_back('-');
        }
        return;
    }
    // Built from the right: two cents digits, the comma, then the integer digits with a "."
    // before every third one.
    char montado[32];
    char* const fim = montado + sizeof montado;
    char* p = fim;
    if (negativo) {
        *--p = '-';
    }
    for (std::size_t k = 0; k < 2; ++k) {
        *--p = k < n ? digitos[n - 1 - k] : '0';
    }
    *--p = ',';
    if (n <= 2) {
        *--p = '0';
    } else {
        std::size_t grupo = 0;
        for (std::size_t i = n - 2; i-- > 0;) {
            if (grupo == 3) {
                *--p = '.';
                grupo = 0;
            }
            *--p = digitos[i];
            ++grupo;
        }
    }
    const auto m = static_cast<std::size_t>(fim - p);
    if (m < largura) {
        saida.append(largura - m, ' ');
    }
    saida.append(p, m);
}

std::string FormataValor(std::string_view texto) {
    std::string saida;
    acrescentaFormataValor(saida, texto);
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
