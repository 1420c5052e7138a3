#pragma once

// How far a long read has gone, and the user's wish to stop it: shared between the thread that
// runs a report (an export, a table of a million rows) and the window that shows its progress
// bar and its "Cancelar".

#include <atomic>
#include <cstdint>

namespace veldra {

class Andamento final {
public:
    // The reader's side: the bytes of the file and how many were read.
    void defineTotal(std::uint64_t bytes) { m_total.store(bytes, std::memory_order_relaxed); }
    void defineLidos(std::uint64_t bytes) { m_lidos.store(bytes, std::memory_order_relaxed); }
    bool cancelado() const { return m_cancelado.load(std::memory_order_relaxed); }

    // The window's side.
    void cancela() { m_cancelado.store(true, std::memory_order_relaxed); }
    // From 0 to 1; 0 while the size is not known.
    double fracao() const {
        const std::uint64_t total = m_total.load(std::memory_order_relaxed);
        const std::uint64_t lidos = m_lidos.load(std::memory_order_relaxed);
        return total == 0 ? 0.0
                          : static_cast<double>(lidos < total ? lidos : total) / static_cast<double>(total);
    }

private:
    std::atomic<std::uint64_t> m_total{0};
    std::atomic<std::uint64_t> m_lidos{0};
    std::atomic<bool> m_cancelado{false};
};

} // namespace veldra
