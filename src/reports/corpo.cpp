#include "reports/corpo.h"

#include "data/descritor.h"
#include "data/gravacao.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace veldra {

namespace {

constexpr std::size_t kLimiteArquivo = std::size_t{1} << 20;

} // namespace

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
