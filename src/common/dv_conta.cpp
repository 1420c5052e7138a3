/*
 * Sums each digit among the first 15 characters times its weight, skipping any other characters.
 * Example: fourteen zeros and then 1 give a sum of 2, and 20 mod 11 gives the digit 9.
 */
#include "common/dv_conta.h"

namespace veldra {

std::string DvConta(std::string_view quinzeDigitos) {
    static constexpr int pesos[15] = {8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (std::size_t i = 0; i < 15 && i < quinzeDigitos.size(); ++i) {
        const char c = quinzeDigitos[i];
        if (c >= '0' && c <= '9') {
            soma += (c - '0') * pesos[i];
        }
    }
    const int resto = (10 * soma) % 11;
    return std::string(1, static_cast<char>('0' + (resto == 10 ? 0 : resto)));
}

} // namespace veldra
