/*
 * Deflates text into a file on a worker thread while the caller fills the next block. The caller
 * writes into m_texto; entrega waits until the thread is free (m_ocupado false), then swaps
 * m_texto with m_entregue under the mutex. The thread compresses m_entregue and writes it out.
 * terminaFluxo and erro wait the same way before reading m_fluxo and m_erro, which only the thread
 * touches. When no thread starts, entrega compresses in the caller.
 */
#include "reports/deflate_em_arquivo.h"

#include "data/gravacao.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace veldra {

DeflateEmArquivo::DeflateEmArquivo(int descritor) : m_descritor(descritor) {
    m_texto.reserve(kBloco + kBloco / 4);
    try {
        // Capturing `this` works because m_thread is the last member: everything the thread uses
        // is built before it starts.
        m_thread = std::thread([this] { trabalha(); });
    } catch (const std::system_error&) {
        // Compressed where it is handed over instead.
    }
}

DeflateEmArquivo::~DeflateEmArquivo() {
    if (m_thread.joinable()) {
        {
            const std::lock_guard trava(m_mutex);
            // Set under the lock so the thread's wait predicate sees it and returns from trabalha.
            m_parar = true;
        }
        m_mudou.notify_all();
        m_thread.join();
    }
}

void DeflateEmArquivo::entrega(Deflate::Fim fim) {
    if (!m_thread.joinable()) {
        comprime(m_texto, fim);
        m_texto.clear();
        return;
    }
    std::unique_lock trava(m_mutex);
    m_mudou.wait(trava, [this] { return !m_ocupado; });
    // The block the thread is done with comes back, emptied, for the next text.
    m_entregue.swap(m_texto);
    m_texto.clear();
    m_fimEntregue = fim;
    m_ocupado = true;
    trava.unlock();
    m_mudou.notify_all();
}

FluxoComprimido DeflateEmArquivo::terminaFluxo() {
    entrega(Deflate::Fim::Alinha);
    std::unique_lock trava(m_mutex);
    m_mudou.wait(trava, [this] { return !m_ocupado; });
    const FluxoComprimido fluxo = m_fluxo;
    // The next stream starts at the current file offset, with zero counts and a zero CRC.
    m_fluxo = FluxoComprimido{m_posicao, 0, 0, 0};
    return fluxo;
}

int DeflateEmArquivo::erro() {
    std::unique_lock trava(m_mutex);
    m_mudou.wait(trava, [this] { return !m_ocupado; });
    return m_erro;
}

void DeflateEmArquivo::trabalha() {
    std::unique_lock trava(m_mutex);
    for (;;) {
        m_mudou.wait(trava, [this] { return m_ocupado || m_parar; });
        if (m_parar) {
            return;
        }
        trava.unlock();
        try {
            comprime(m_entregue, m_fimEntregue);
        } catch (const std::bad_alloc&) {
            m_erro = ENOMEM;
        }
        trava.lock();
        m_ocupado = false;
        m_mudou.notify_all();
    }
}

void DeflateEmArquivo::comprime(std::string_view texto, Deflate::Fim fim) {
    // After the first failure, every later block is skipped, so m_erro keeps the first errno and
    // the file gets nothing more.
    if (m_erro != 0) {
        return;
    }
    m_fluxo.crc = crc32(m_fluxo.crc, texto);
    m_fluxo.original += texto.size();
    m_saida.clear();
    if (!m_deflate.comprime(texto, fim, m_saida)) {
        m_erro = EIO;
        return;
    }
    if (!gravaNoDescritor(m_descritor, m_saida)) {
        // errno may be 0 when gravaNoDescritor fails, so EIO stands in.
        m_erro = errno != 0 ? errno : EIO;
        return;
    }
    m_fluxo.comprimido += m_saida.size();
    m_posicao += m_saida.size();
}

} // namespace veldra
