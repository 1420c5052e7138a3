#pragma once

// Where the line reader takes its bytes from: a file handed out in large blocks, either
// mapped into memory a window at a time (regular files on POSIX systems: no copy) or read
// into one buffer (anything else).

#include "common/erro.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace veldra {

class BlocosArquivo {
public:
    virtual ~BlocosArquivo() = default;

    // The next block of the file; false at its end or on a failure. A block stays valid until
    // the next call.
    virtual bool proximo(const char*& inicio, const char*& fim) = 0;

    // Whether the file was cut short by another program while it was being read: the bytes
    // read since then are zeros and must not be used.
    virtual bool alterado() const { return false; }
    // The flag behind alterado(), for a reader that tests it on every line without a call;
    // nothing when the file cannot be cut short under the reader.
    virtual const std::atomic<bool>* sinalAlterado() const { return nullptr; }

    // The system error of a failed read, 0 when none.
    virtual int codigoErro() const = 0;

    // Blocks of `tamanhoBloco` bytes (rounded up to the page size for mapped files).
    static Resultado<std::unique_ptr<BlocosArquivo>> abre(const std::filesystem::path& arquivo,
                                                          std::size_t tamanhoBloco);
};

// A regular file mapped whole, once, for several threads to read pieces of at the same time
// (data/partes_arquivo.h): mapping a window for each piece would make each thread wait for the
// others' mappings. A piece's pages are let go once it has been read, so that only the pieces
// being read are resident.
class MapaArquivo {
public:
    virtual ~MapaArquivo() = default;

    // The first `tamanho` bytes of the regular file open as `fd` (which stays the caller's);
    // nothing when they cannot be mapped, or the mapping cannot be guarded against the file
    // being cut short.
    static std::unique_ptr<MapaArquivo> mapeia(int fd, std::uint64_t tamanho);

    // The bytes [inicio, fim) as one block. Cut short by another program, the file reads as
    // changed (alterado()) in every piece.
    virtual std::unique_ptr<BlocosArquivo> trecho(std::uint64_t inicio, std::uint64_t fim) const = 0;
};

} // namespace veldra
