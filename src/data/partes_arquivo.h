#pragma once

// A regular file read as pieces of whole lines, each piece with a reader of its own, so that
// several threads may read it at once. The file is opened once and its size taken then: every
// piece reads that same file, up to that size, whatever happens to its name meanwhile.

#include "common/erro.h"
#include "data/blocos_arquivo.h"
#include "data/leitor_linhas.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace veldra {

class PartesArquivo final {
public:
    // Pieces of about `tamanhoParte` bytes, each ending just after a line end (the last one at
    // the end of the file). Nothing when the file cannot be opened, is not a regular file, or
    // is empty: it is then read whole, the usual way, which tells what went wrong.
    static std::optional<PartesArquivo> divide(const std::filesystem::path& arquivo,
                                               std::uint64_t tamanhoParte);

    std::size_t quantidade() const { return m_fronteiras.size() - 1; }
    // The reader of piece `k`, its lines numbered from `primeiraLinha` and cut at kLimiteLinha as
    // the reports cut them.
    LeitorLinhas leitor(std::size_t k, std::uint64_t primeiraLinha) const;

private:
    PartesArquivo(std::filesystem::path arquivo, std::shared_ptr<const MapaArquivo> mapa,
                  std::vector<std::uint64_t> fronteiras)
        : m_arquivo(std::move(arquivo)), m_mapa(std::move(mapa)), m_fronteiras(std::move(fronteiras)) {}

    std::filesystem::path m_arquivo;
    std::shared_ptr<const MapaArquivo> m_mapa;
    std::vector<std::uint64_t> m_fronteiras; // where each piece begins, then the file's size
};

} // namespace veldra
