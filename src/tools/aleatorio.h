#pragma once

// The generator's random numbers: splitmix64, small, fast and the same on every platform, so
// that a seed always gives the same folder.

#include <cstdint>

namespace veldra::gerador {

class Aleatorio final {
public:
    explicit Aleatorio(std::uint64_t semente) : m_estado(semente) {}
    std::uint64_t proximo() {
        std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::uint64_t ate(std::uint64_t n) { return proximo() % n; }
    bool chance(unsigned porCento) { return ate(100) < porCento; }

private:
    std::uint64_t m_estado;
};

} // namespace veldra::gerador
