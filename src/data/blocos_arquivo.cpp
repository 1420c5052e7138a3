/*
 * Reads files in blocks behind the BlocosArquivo interface. abre gives a non-empty regular file to
 * BlocosMapeados, which maps one page-rounded window at a time; anything else, or the case where
 * no protected slot is free, goes to BlocosLidos, which reuses a single buffer with read().
 * MapaArquivo::mapeia maps a whole file once and hands out pieces as BlocosDeMapa, and all of them
 * share its slot. Every mapping records its address range in one of the global slots, which the
 * SIGBUS handler scans to put zero pages in place and set that slot's alterado flag.
 */
#include "data/blocos_arquivo.h"

#include "data/descritor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A mapped file that another program truncates while it is read makes the pages beyond its
// new end fault with SIGBUS. The handler below maps zero pages over the window that faulted,
// so the interrupted read finishes, and marks the reader, which then reports the file as
// changed instead of the process dying.

namespace veldra {

namespace {

// Caps how many mappings can be protected at once. Past that, abre falls back to read() and mapeia
// returns nullptr.
constexpr int kJanelasProtegidas = 32;

// One slot of the table the signal handler reads. Every field is atomic, so the handler and the
// reader threads share it without locks.
struct JanelaProtegida {
    std::atomic<bool> ocupada{false};
    std::atomic<char*> inicio{nullptr};
    std::atomic<std::size_t> tamanho{0};
    std::atomic<bool> alterado{false};
};

JanelaProtegida g_janelas[kJanelasProtegidas];
// The handler that was in place before ours, kept so faults outside our windows go where they went
// before.
struct sigaction g_tratadorAnterior {};
std::atomic<bool> g_tratadorInstalado{false};

// Runs on the faulting thread. MAP_FIXED replaces the window's missing file pages with zero-filled
// ones, so when the handler returns the read is retried and succeeds; the flag then makes the
// reader stop.
void trataSigbus(int sinal, siginfo_t* info, void* contexto) {
    char* endereco = static_cast<char*>(info->si_addr);
    for (auto& janela : g_janelas) {
        char* inicio = janela.inicio.load();
        const std::size_t tamanho = janela.tamanho.load();
        if (inicio != nullptr && endereco >= inicio && endereco < inicio + tamanho &&
            ::mmap(inicio, tamanho, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
                MAP_FAILED) {
            janela.alterado.store(true);
            return;
        }
    }
    // Not one of ours: what would have happened without this handler.
    if ((g_tratadorAnterior.sa_flags & SA_SIGINFO) != 0 && g_tratadorAnterior.sa_sigaction != nullptr) {
        g_tratadorAnterior.sa_sigaction(sinal, info, contexto);
        return;
    }
    if (g_tratadorAnterior.sa_handler != SIG_DFL && g_tratadorAnterior.sa_handler != SIG_IGN) {
        g_tratadorAnterior.sa_handler(sinal);
        return;
    }
    ::signal(SIGBUS, SIG_DFL); // the fault repeats and ends the process
}

bool instalaTratador() {
    // Only the first call installs the handler; every later call sees true and returns at once.
    if (g_tratadorInstalado.exchange(true)) {
        return true;
    }
    struct sigaction acao {};
    acao.sa_sigaction = &trataSigbus;
    acao.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&acao.sa_mask);
    if (::sigaction(SIGBUS, &acao, &g_tratadorAnterior) != 0) {
        // On failure the flag is cleared so a later call can try again, and meanwhile callers fall
        // back to reading.
        g_tratadorInstalado.store(false);
        return false;
    }
    return true;
}

JanelaProtegida* reservaJanela() {
    if (!instalaTratador()) {
        return nullptr;
    }
    for (auto& janela : g_janelas) {
        // exchange claims a slot atomically, so two threads never get the same one. alterado is
        // reset because a previous owner may have left it set.
        if (!janela.ocupada.exchange(true)) {
            janela.alterado.store(false);
            return &janela;
        }
    }
    return nullptr;
}

// A regular file mapped one window at a time; only the current window is resident.
class BlocosMapeados final : public BlocosArquivo {
public:
    BlocosMapeados(int fd, std::size_t tamanhoArquivo, std::size_t tamanhoJanela, JanelaProtegida* protecao)
        : m_fd(fd), m_tamanhoArquivo(tamanhoArquivo), m_tamanhoJanela(tamanhoJanela), m_protecao(protecao) {}
    ~BlocosMapeados() override {
        desmapeia();
        // The slot is released only after the window has been unregistered and unmapped.
        m_protecao->ocupada.store(false);
    }

    bool proximo(const char*& inicio, const char*& fim) override {
        // The previous window is unmapped first, so the pointers returned by the last call become
        // invalid here.
        desmapeia();
        // Once a truncation has been caught, no further windows are mapped and codigoErro stays 0;
        // callers tell the two cases apart with alterado.
        if (m_deslocamento >= m_tamanhoArquivo || alterado()) {
            return false;
        }
        // The last window may be shorter: a 10 MiB file with 4 MiB windows gives 4, 4 and 2 MiB.
        // Windows are whole pages, so each offset stays page-aligned as mmap requires.
        const std::size_t tamanho = std::min(m_tamanhoJanela, m_tamanhoArquivo - m_deslocamento);
        void* mapa =
            ::mmap(nullptr, tamanho, PROT_READ, MAP_PRIVATE, m_fd.get(), static_cast<off_t>(m_deslocamento));
        if (mapa == MAP_FAILED) {
            m_codigoErro = errno;
            return false;
        }
        ::madvise(mapa, tamanho, MADV_SEQUENTIAL);
        m_janela = static_cast<char*>(mapa);
        m_tamanho = tamanho;
        // The size is stored before the start. The handler skips a slot whose start is null, so it
        // never pairs a new start with an old size.
        m_protecao->tamanho.store(tamanho);
        m_protecao->inicio.store(m_janela);
        m_deslocamento += tamanho;
        inicio = m_janela;
        fim = m_janela + tamanho;
        return true;
    }

    bool alterado() const override { return m_protecao->alterado.load(std::memory_order_relaxed); }
    const std::atomic<bool>* sinalAlterado() const override { return &m_protecao->alterado; }
    int codigoErro() const override { return m_codigoErro; }

private:
    void desmapeia() {
        if (m_janela != nullptr) {
            // The start is cleared before munmap so the handler cannot map over a range that no
            // longer belongs to this reader.
            m_protecao->inicio.store(nullptr);
            ::munmap(m_janela, m_tamanho);
            m_janela = nullptr;
        }
    }

    Descritor m_fd;
    std::size_t m_tamanhoArquivo;
    std::size_t m_tamanhoJanela;
    JanelaProtegida* m_protecao;
    std::size_t m_deslocamento = 0;
    char* m_janela = nullptr;
    std::size_t m_tamanho = 0;
    int m_codigoErro = 0;
};

// Anything that cannot be mapped (pipes, devices, an empty file), read into one buffer.
class BlocosLidos final : public BlocosArquivo {
public:
    BlocosLidos(int fd, std::size_t tamanhoBloco) : m_fd(fd), m_buffer(tamanhoBloco) {}

    bool proximo(const char*& inicio, const char*& fim) override {
        for (;;) {
            // EINTR is retried and 0 means end of input. Each call reuses the buffer, overwriting
            // the block handed out before.
            const ssize_t lidos = ::read(m_fd.get(), m_buffer.data(), m_buffer.size());
            if (lidos < 0 && errno == EINTR) {
                continue;
            }
            if (lidos < 0) {
                m_codigoErro = errno;
                return false;
            }
            if (lidos == 0) {
                return false;
            }
            inicio = m_buffer.data();
            fim = m_buffer.data() + lidos;
            return true;
        }
    }

    int codigoErro() const override { return m_codigoErro; }

private:
    Descritor m_fd;
    std::vector<char> m_buffer;
    int m_codigoErro = 0;
};

// One piece of a file mapped whole: a single block. Its pages are let go when it is done
// with; a page it shares with the next piece is read back in by that piece's reader, should
// it still need it.
class BlocosDeMapa final : public BlocosArquivo {
public:
    BlocosDeMapa(const char* inicio, const char* fim, JanelaProtegida* protecao)
        : m_inicio(inicio), m_fim(fim), m_protecao(protecao) {}
    // Rounds the piece outward to whole pages, because madvise needs a page-aligned start. With
    // 4096-byte pages, bytes 5000 to 9000 release the range 4096 to 12288.
    ~BlocosDeMapa() override {
        const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto de = reinterpret_cast<std::uintptr_t>(m_inicio) / pagina * pagina;
        const auto ate = (reinterpret_cast<std::uintptr_t>(m_fim) + pagina - 1) / pagina * pagina;
        ::madvise(reinterpret_cast<void*>(de), ate - de, MADV_DONTNEED);
    }

    bool proximo(const char*& inicio, const char*& fim) override {
        // A piece yields at most one block, and an empty piece yields none.
        if (m_entregue || m_inicio == m_fim || alterado()) {
            return false;
        }
        m_entregue = true;
        inicio = m_inicio;
        fim = m_fim;
        return true;
    }
    bool alterado() const override { return m_protecao->alterado.load(std::memory_order_relaxed); }
    const std::atomic<bool>* sinalAlterado() const override { return &m_protecao->alterado; }
    int codigoErro() const override { return 0; }

private:
    const char* m_inicio;
    const char* m_fim;
    JanelaProtegida* m_protecao;
    bool m_entregue = false;
};

// Owns the whole-file mapping and its slot: it registers the range on construction and unregisters
// it before unmapping. Pieces hold raw pointers into the mapping, so they must be destroyed first.
class MapaInteiro final : public MapaArquivo {
public:
    MapaInteiro(char* dados, std::size_t tamanho, JanelaProtegida* protecao)
        : m_dados(dados), m_tamanho(tamanho), m_protecao(protecao) {
        m_protecao->tamanho.store(tamanho);
        m_protecao->inicio.store(m_dados);
    }
    ~MapaInteiro() override {
        m_protecao->inicio.store(nullptr);
        ::munmap(m_dados, m_tamanho);
        m_protecao->ocupada.store(false);
    }
    MapaInteiro(const MapaInteiro&) = delete;
    MapaInteiro& operator=(const MapaInteiro&) = delete;

    // Precondition: both offsets lie within the file and fim is not below inicio.
    std::unique_ptr<BlocosArquivo> trecho(std::uint64_t inicio, std::uint64_t fim) const override {
        return std::make_unique<BlocosDeMapa>(m_dados + inicio, m_dados + fim, m_protecao);
    }

private:
    char* m_dados;
    std::size_t m_tamanho;
    JanelaProtegida* m_protecao;
};

} // namespace

std::unique_ptr<MapaArquivo> MapaArquivo::mapeia(int fd, std::uint64_t tamanho) {
    // An empty file cannot be mapped, and a size beyond size_t cannot be addressed; nullptr tells
    // the caller to read the file another way.
    if (tamanho == 0 || tamanho > std::numeric_limits<std::size_t>::max()) {
        return nullptr;
    }
    JanelaProtegida* protecao = reservaJanela();
    if (protecao == nullptr) {
        return nullptr;
    }
    const auto bytes = static_cast<std::size_t>(tamanho);
    void* mapa = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapa == MAP_FAILED) {
        // Frees the slot on failure so it is not lost.
        protecao->ocupada.store(false);
        return nullptr;
    }
    return std::make_unique<MapaInteiro>(static_cast<char*>(mapa), bytes, protecao);
}

Resultado<std::unique_ptr<BlocosArquivo>> BlocosArquivo::abre(const std::filesystem::path& arquivo,
                                                              std::size_t tamanhoBloco) {
    const int fd = abreCaminho(arquivo, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Abrir, arquivo, errno);
    }
    struct stat info {};
    // If fstat fails, or the file is not regular or is empty, it is read with read() instead.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        if (JanelaProtegida* protecao = reservaJanela()) {
            const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            // The window is rounded up to whole pages, which keeps every window offset
            // page-aligned: with 4096-byte pages, a block of 10000 bytes gives 12288.
            const std::size_t janela = (tamanhoBloco + pagina - 1) / pagina * pagina;
            return std::unique_ptr<BlocosArquivo>(
                new BlocosMapeados(fd, static_cast<std::size_t>(info.st_size), janela, protecao));
        }
    }
    // Reads need no more than a few hundred kilobytes at a time to run at full speed.
    constexpr std::size_t kMaiorLeitura = std::size_t{256} << 10;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // Blocks are capped at 256 KiB, so a request for 1 MiB still reads 256 KiB at a time.
    return std::unique_ptr<BlocosArquivo>(new BlocosLidos(fd, std::min(tamanhoBloco, kMaiorLeitura)));
}

} // namespace veldra
