#pragma once

// Writes a complete data folder of an agreement: the parameter file (slot 16 = the folder),
// clients, entries, removed entries, the return log and FEBRABAN 150 remittance files. Used
// for the benchmarks (many entries, reproducible from a seed, the same bytes on any day) and
// for the demo folder of the desktop program (a small agreement that tells one story up to
// today: tools/convenio_demo.h).

#include "common/data.h"
#include "common/erro.h"

#include <cstdint>
#include <filesystem>

namespace veldra::gerador {

struct Opcoes {
    std::filesystem::path pasta;
    std::uint64_t lancamentos = 1000;
    std::uint64_t semente = 1;
    bool demo = false;
    Data hoje; // the demo's last day; the benchmark's folder does not depend on it
};

Resultado<void> geraPasta(const Opcoes& opcoes);

} // namespace veldra::gerador
