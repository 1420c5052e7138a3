/*
 * Formats and reads amounts held as texts of centavos. A ten-digit entry amount goes through
 * dezDigitos and montaCentavos, which fills a small buffer from the right using a table of
 * three-digit groups. Any other text has its significant digits gathered and the 1.234,56 form
 * built right to left, with a trailing '-' when negative. acrescentaFormataValor grows the output
 * string to the bound escreveFormataValor needs, writes in place and cuts the string back.
 * valorEmCentavos reads the same texts into 64 bits, and somaSaturada adds two amounts without
 * overflow.
 */
#include "common/dinheiro.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace veldra {

namespace {

bool ehNegativo(std::string_view texto) {
    // An empty text is not negative; a '-' at either end makes the text negative.
    return !texto.empty() && (texto.front() == '-' || texto.back() == '-');
}

// The three digits of each number below 1000.
constexpr auto kTresDigitos = [] {
    // Built at compile time: number n occupies entries 3n to 3n+2, so 42 is "042".
    std::array<char, 3000> t{};
    for (int n = 0; n < 1000; ++n) {
        t[static_cast<std::size_t>(n * 3)] = static_cast<char>('0' + n / 100);
        t[static_cast<std::size_t>(n * 3 + 1)] = static_cast<char>('0' + n / 10 % 10);
        t[static_cast<std::size_t>(n * 3 + 2)] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

} // namespace

char* montaCentavos(char* fim, std::uint64_t valor) {
    // Trace of 123456: "056" is written and its '0' becomes ',', then reais 1234 writes ".234",
    // and reais 1 writes "001" with two zeros blanked, returning "1.234,56".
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
    // The first group without its leading zeros: three digits written, the zeros made blanks.
    p -= 3;
    std::memcpy(p, kTresDigitos.data() + reais * 3, 3);
    // Only the first group loses its leading zeros; the groups after a '.' keep all three digits.
    const std::size_t zeros = reais >= 100 ? 0 : reais >= 10 ? 1 : 2;
    for (std::size_t k = 0; k < zeros; ++k) {
        p[k] = ' ';
    }
    return p + zeros;
}

namespace {} // namespace

char* escreveFormataValor(char* destino, std::string_view texto, std::size_t largura) {
    // What a text of `tamanho` bytes becomes at `destino`: filled with blanks up to `largura`.
    const auto copia = [&](const char* montado, std::size_t tamanho) {
        if (tamanho < largura) {
            std::memset(destino, ' ', largura - tamanho);
            destino += largura - tamanho;
        }
        std::memcpy(destino, montado, tamanho);
        return destino + tamanho;
    };
    // The usual entry amount: ten digits, written from their number.
    if (std::uint64_t valor = 0; dezDigitos(texto, valor)) {
        char montado[16];
        char* const fim = montado + sizeof montado;
        const char* p = montaCentavos(fim, valor);
        return copia(p, static_cast<std::size_t>(fim - p));
    }
    // The digits of the amount, leading zeros dropped wherever they stand; more than 20 of
    // them are shown as they are.
    char digitos[21];
    std::size_t n = 0;
    std::size_t primeiro = texto.size();
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto d = static_cast<unsigned>(static_cast<unsigned char>(texto[i])) - '0';
        // A zero is skipped until the first nonzero digit, wherever it stands, so "00.12" yields
        // the digits 12.
        if (d >= 10 || (n == 0 && d == 0)) {
            continue;
        }
        if (n == 0) {
            primeiro = i;
        }
        // Digits past the buffer are still counted, so a long text reaches the n > 20 branch,
        // which reads its digits again from `texto`.
        if (n < sizeof digitos) {
            digitos[n] = texto[i];
        }
        ++n;
    }
    const bool negativo = ehNegativo(texto);
    if (n > 20) {
        const std::size_t tamanho = n + (negativo ? 1 : 0);
        if (tamanho < largura) {
            std::memset(destino, ' ', largura - tamanho);
            destino += largura - tamanho;
        }
        for (std::size_t i = primeiro; i < texto.size(); ++i) {
            if (texto[i] >= '0' && texto[i] <= '9') {
                *destino++ = texto[i];
            }
        }
        if (negativo) {
            *destino++ = '-';
        }
        return destino;
    }
    // Built from the right: two cents digits, the comma, then the integer digits with a "."
    // before every third one.
    char montado[32];
    char* const fim = montado + sizeof montado;
    char* p = fim;
    if (negativo) {
        *--p = '-';
    }
    // Fewer than two digits are padded with zeros: one digit 5 gives ",05".
    for (std::size_t k = 0; k < 2; ++k) {
        *--p = k < n ? digitos[n - 1 - k] : '0';
    }
    *--p = ',';
    if (n <= 2) {
        *--p = '0';
    } else {
        std::size_t grupo = 0;
        // Walks the integer digits right to left and puts a '.' before every fourth one counted
        // from the comma.
        for (std::size_t i = n - 2; i-- > 0;) {
            if (grupo == 3) {
                *--p = '.';
                grupo = 0;
            }
            *--p = digitos[i];
            ++grupo;
        }
    }
    return copia(p, static_cast<std::size_t>(fim - p));
}

void acrescentaFormataValor(std::string& saida, std::string_view texto, std::size_t largura) {
    const std::size_t antes = saida.size();
    // Grown to the room escreveFormataValor may use, then cut back to where its writing ended.
    saida.resize(antes + largura + 2 * texto.size() + 8);
    char* fim = escreveFormataValor(saida.data() + antes, texto, largura);
    saida.resize(static_cast<std::size_t>(fim - saida.data()));
}

std::string FormataValor(std::string_view texto) {
    std::string saida;
    acrescentaFormataValor(saida, texto);
    return saida;
}

Centavos valorEmCentavos(std::string_view texto) {
    std::uint64_t valor = 0;
    // Neither fast path accepts a sign or a separator, so their values are never negative.
    if (dezDigitos(texto, valor) || quinzeDigitos(texto, valor)) {
        return static_cast<Centavos>(valor);
    }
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
                // Once the next digit would pass the 64-bit maximum, the value stays at the
                // maximum.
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
    // The limit is compared before adding, so the signed sum itself never overflows.
    if (b > 0 && a > maximo - b) {
        return maximo;
    }
    if (b < 0 && a < minimo - b) {
        return minimo;
    }
    return a + b;
}

} // namespace veldra
