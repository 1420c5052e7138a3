#include "reports/corpo.h"

#include "data/descritor.h"
#include "data/gravacao.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace veldra {

namespace {

constexpr std::size_t kLimiteArquivo = std::size_t{1} << 20;

// Sixteen bytes tested at once: whether one of them is below 0x20 or is 0x7F.
#if defined(__SSE2__)
constexpr std::size_t kBloco = 16;

bool temControle(const char* dezesseis) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dezesseis));
    // min(b, 0x1F) == b exactly when b <= 0x1F.
    const __m128i abaixo = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x1F)), bytes);
    const __m128i del = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F));
    return _mm_movemask_epi8(_mm_or_si128(abaixo, del)) != 0;
}
#else
// Elsewhere the compiler turns the lanes into the machine's SIMD instructions, if it has any.
using Bloco = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBloco = sizeof(Bloco);

bool temControle(const char* dezesseis) {
    Bloco bytes;
    std::memcpy(&bytes, dezesseis, sizeof bytes);
    const auto controles = (bytes < 0x20) | (bytes == 0x7F);
    std::uint64_t metades[2];
    std::memcpy(metades, &controles, sizeof metades);
    return (metades[0] | metades[1]) != 0;
}
#endif

} // namespace

void CorpoRelatorio::trocaControles(char* texto, std::size_t tamanho) {
    constexpr std::size_t bloco = kBloco;
    std::size_t i = 0;
    if (tamanho >= bloco) {
        while (i + bloco <= tamanho && !temControle(texto + i)) {
            i += bloco;
        }
        if (i + bloco > tamanho) {
            // The bytes after the last whole block: the last sixteen of the line, tested again.
            i = tamanho - bloco;
            if (!temControle(texto + i)) {
                return;
            }
        }
    }
    for (; i < tamanho; ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7F) {
            texto[i] = ' ';
        }
    }
}

void CorpoRelatorio::cresce(std::size_t bytes) {
    // A line longer than the room left: the buffer grows to hold it (a line of a few megabytes
    // from a data file is cut to its first kLimiteLinha bytes before it gets here).
    const std::size_t capacidade = std::max(m_capacidade * 2, m_usado + bytes + kFolga);
    std::unique_ptr<char[]> dados(new char[capacidade]);
    std::memcpy(dados.get(), m_dados.get(), m_usado);
    m_dados = std::move(dados);
    m_capacidade = capacidade;
}

void CorpoRelatorio::descarrega() {
    if (m_usado == 0) {
        return;
    }
    gravaSemErro(std::string_view(m_dados.get(), m_usado));
    m_usado = 0;
}

void CorpoRelatorio::gravaSemErro(std::string_view bytes) {
    if (!m_erro) {
        auto r = grava(bytes);
        if (!r) {
            m_erro = r.erro();
        }
        m_gravou = true;
    }
}

Resultado<void> CorpoRelatorio::conclui() {
    descarrega();
    if (m_erro) {
        return *m_erro;
    }
    return {};
}

const std::string& CorpoEmTexto::texto() {
    // Nothing can fail here: the bytes only move from the buffer to the text.
    (void)conclui();
    return m_texto;
}

Resultado<void> CorpoEmTexto::grava(std::string_view bytes) {
    m_texto.append(bytes);
    return {};
}

CorpoEmDescritor::~CorpoEmDescritor() {
    if (m_fechaNoFim && m_descritor >= 0) {
        ::close(m_descritor);
    }
}

Resultado<std::unique_ptr<CorpoEmDescritor>>
CorpoEmDescritor::criaArquivo(const std::filesystem::path& arquivo) {
    const int fd = abreCaminho(arquivo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    return std::make_unique<CorpoEmDescritor>(fd, arquivo, kLimiteArquivo, true);
}

Resultado<void> CorpoEmDescritor::grava(std::string_view bytes) {
    if (!gravaNoDescritor(m_descritor, bytes)) {
        return Erro::doSistema(Erro::Tipo::Gravar, m_nome, errno);
    }
    return {};
}

} // namespace veldra
