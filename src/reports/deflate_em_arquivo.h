#pragma once

// Text deflated on a thread of its own into a file, while the caller writes the next block:
// the rows of a worksheet, a few hundred megabytes for a million rows, cost the report little
// more than writing them out. The file holds one stream after the other; each is told where it
// stands once it has ended.

#include "reports/deflate.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace veldra {

// A stream's deflated bytes in the file, and what they hold.
struct FluxoComprimido {
    std::uint64_t inicio = 0;     // where its deflated bytes start in the file
    std::uint64_t comprimido = 0; // how many they are
    std::uint64_t original = 0;   // how many bytes they hold
    std::uint32_t crc = 0;        // the CRC-32 of those bytes
};

class DeflateEmArquivo final {
public:
    // How much text is handed over at a time.
    static constexpr std::size_t kBloco = std::size_t{1} << 20;

    // Writes into `descritor` (left open), an empty file: the streams' offsets are the file's.
    explicit DeflateEmArquivo(int descritor);
    ~DeflateEmArquivo();
    DeflateEmArquivo(const DeflateEmArquivo&) = delete;
    DeflateEmArquivo& operator=(const DeflateEmArquivo&) = delete;

    // Where the caller appends the stream's text; `entregaSeCheio` hands it over once it holds a
    // block.
    std::string& texto() { return m_texto; }
    void entregaSeCheio() {
        if (m_texto.size() >= kBloco) {
            entrega(Deflate::Fim::Continua);
        }
    }

    // Ends the stream (in a sync flush: another stream may follow it in the same zip entry) and
    // says where it stands, once all of it is in the file. The next text starts a new stream.
    FluxoComprimido terminaFluxo();

    // The first errno of a write that failed (ENOMEM, EIO where memory or the compression
    // failed), or 0, once the block handed over is written. After a failure nothing more is
    // written.
    int erro();

private:
    void entrega(Deflate::Fim fim);
    void trabalha();
    void comprime(std::string_view texto, Deflate::Fim fim);

    int m_descritor;
    std::string m_texto;

    // What the thread works on; the caller waits for it to be free before it hands more.
    std::mutex m_mutex;
    std::condition_variable m_mudou;
    std::string m_entregue;
    Deflate::Fim m_fimEntregue = Deflate::Fim::Continua;
    bool m_ocupado = false;
    bool m_parar = false;

    // The thread's own.
    Deflate m_deflate;
    std::string m_saida;
    FluxoComprimido m_fluxo;
    std::uint64_t m_posicao = 0;
    int m_erro = 0;

    std::thread m_thread; // none where no thread could be started: the caller compresses
};

} // namespace veldra
