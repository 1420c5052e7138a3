#include "data/partes_arquivo.h"

#include "data/descritor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldra {

namespace {

// Where the first line that begins at or after `alvo` begins: just after the first line end
// at or after `alvo - 1`; `tamanho` when there is none. Nothing when the file cannot be read.
std::optional<std::uint64_t> inicioDeLinha(int fd, std::uint64_t alvo, std::uint64_t tamanho) {
    char bloco[4096];
    std::uint64_t pos = alvo - 1;
    while (pos < tamanho) {
        const ssize_t lidos = ::pread(fd, bloco, sizeof bloco, static_cast<off_t>(pos));
        if (lidos < 0 && errno == EINTR) {
            continue;
        }
        if (lidos <= 0) {
            return std::nullopt;
        }
        if (const void* lf = std::memchr(bloco, '\n', static_cast<std::size_t>(lidos))) {
            return pos + static_cast<std::uint64_t>(static_cast<const char*>(lf) - bloco) + 1;
        }
        pos += static_cast<std::uint64_t>(lidos);
    }
    return tamanho;
}

} // namespace

std::optional<PartesArquivo> PartesArquivo::divide(const std::filesystem::path& arquivo,
                                                   std::uint64_t tamanhoParte) {
    // Not waiting for a writer, should the name be a FIFO: it is read the usual way.
    const int fd = abreCaminho(arquivo, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    const Descritor descritor(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 || tamanhoParte == 0) {
        return std::nullopt;
    }
    const auto tamanho = static_cast<std::uint64_t>(info.st_size);
    std::vector<std::uint64_t> fronteiras{0};
    while (tamanho - fronteiras.back() > tamanhoParte) {
        const auto proxima = inicioDeLinha(fd, fronteiras.back() + tamanhoParte, tamanho);
        if (!proxima) {
            return std::nullopt;
        }
        if (*proxima >= tamanho) {
            break;
        }
        fronteiras.push_back(*proxima);
    }
    fronteiras.push_back(tamanho);
    std::shared_ptr<const MapaArquivo> mapa = MapaArquivo::mapeia(fd, tamanho);
    if (!mapa) {
        return std::nullopt;
    }
    return PartesArquivo(arquivo, std::move(mapa), std::move(fronteiras));
}

LeitorLinhas PartesArquivo::leitor(std::size_t k, std::uint64_t primeiraLinha) const {
    auto leitor = LeitorLinhas::deTrecho(m_arquivo, m_mapa->trecho(m_fronteiras[k], m_fronteiras[k + 1]),
                                         primeiraLinha);
    leitor.limitaLinhas(kLimiteLinha);
    return leitor;
}

} // namespace veldra
