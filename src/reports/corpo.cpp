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

// Whether one of the eight bytes is below 0x20 or is 0x7F (exact as a yes or no: a borrow
// only crosses from a byte that is itself below 0x20).
bool temControle(std::uint64_t oito) {
    constexpr std::uint64_t uns = 0x0101010101010101u;
    constexpr std::uint64_t altos = 0x8080808080808080u;
    const std::uint64_t del = oito ^ (uns * 0x7F);
    return ((((oito - uns * 0x20) & ~oito) | ((del - uns) & ~del)) & altos) != 0;
}

} // namespace

void CorpoRelatorio::trocaControles(char* texto, std::size_t tamanho) {
    std::size_t i = 0;
    for (; i + 8 <= tamanho; i += 8) {
        std::uint64_t oito;
        std::memcpy(&oito, texto + i, 8);
        if (temControle(oito)) {
            break;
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
