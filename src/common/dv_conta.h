#pragma once

#include <string>
#include <string_view>

namespace veldra {

// Check digit of a CAIXA account from its first 15 digits (agency, operation, number):
// weights 8..2, 9..2 over the digits, then (10 * sum) mod 11, 10 giving 0.
std::string DvConta(std::string_view quinzeDigitos);

} // namespace veldra
