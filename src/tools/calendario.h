#pragma once

// Day arithmetic for the generated folders: a date as a number of days and back, and the
// date as the FEBRABAN records write it.

#include "common/data.h"

#include <cstdint>

namespace veldra::gerador {

// Days since 01/01/1970 (proleptic Gregorian calendar), and back.
long diasDe(const Data& data);
Data dataDe(long dias);

inline Data somaDias(const Data& data, long dias) {
    return dataDe(diasDe(data) + dias);
}

// yyyymmdd as a number.
inline std::uint64_t dataNumerica(const Data& data) {
    return static_cast<std::uint64_t>(data.ano * 10000 + data.mes * 100 + data.dia);
}

} // namespace veldra::gerador
