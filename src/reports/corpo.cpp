#include "reports/corpo.h"

#include "data/descritor.h"
#include "data/gravacao.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace veldra {

namespace {

constexpr std::size_t kLimiteArquivo = std::size_t{1} << 20;

// Sixteen bytes tested at once (the compiler turns the lanes into SIMD instructions where the
// machine has them): whether one of them is below 0x20 or is 0x7F.
using Bloco = unsigned char __attribute__((vector_size(16)));

bool temControle(const char* dezesseis) {
    Bloco bytes;
    std::memcpy(&bytes, dezesseis, sizeof bytes);
    const auto controles = (bytes < 0x20) | (bytes == 0x7F);
    std::uint64_t metades[2];
    std::memcpy(metades, &controles, sizeof metades);
    return (metades[0] | metades[1]) != 0;
}

} // namespace

void CorpoRelatorio::trocaControles(char* texto, std::size_t tamanho) {
    constexpr std::size_t bloco = sizeof(Bloco);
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

void CorpoRelatorio::descarrega() {
    if (m_buffer.empty()) {
        return;
    }
    if (!m_erro) {
        auto r = grava(m_buffer);
        if (!r) {
            m_erro = r.erro();
        }
        m_gravou = true;
    }
    m_buffer.clear();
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
