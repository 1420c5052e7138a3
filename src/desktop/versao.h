#pragma once

#include <string_view>

namespace veldra {

// Set by `carga` once the parameters are loaded.
inline constexpr std::string_view VersaoPrograma = "2.8";
inline constexpr std::string_view DataAvisoVersao = "30/12/2030";

} // namespace veldra
