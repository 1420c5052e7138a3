#pragma once

// Parameter files (Veldra1.bin) for the tests: the slot lines, and a whole agreement whose
// every slot is filled.

#include "data/parametros.h"

#include <filesystem>
#include <map>
#include <string>

namespace veldra::testes {

// The lines "01:..." to "NN:..." (NN = `ultimo`), CR LF after each, with the values
// `valor(slot)` gives; slot `sem` left out (0: none).
template <class Valor>
std::string linhasSlots(int ultimo, Valor valor, int sem = 0) {
    std::string s;
    for (int slot = 1; slot <= ultimo; ++slot) {
        if (slot != sem) {
            s.append(linhaSlot(slot, valor(slot))).append("\r\n");
        }
    }
    return s;
}

// A parameter file with all 30 slots for the data folder `pasta`: 03 its "seguranc/"
// subfolder, 06 "EMPRESA", 16 the folder itself (ending in "/"), every other slot "00";
// `trocas` gives other values to some slots.
inline std::string parametrosCompletos(const std::filesystem::path& pasta,
                                       const std::map<int, std::string>& trocas = {}) {
    const std::string p = pasta.string() + "/";
    return linhasSlots(kTotalSlots, [&](int slot) -> std::string {
        if (const auto it = trocas.find(slot); it != trocas.end()) {
            return it->second;
        }
        return slot == 3 ? p + "seguranc/" : slot == 6 ? "EMPRESA" : slot == 16 ? p : "00";
    });
}

} // namespace veldra::testes
