/*
 * Writes a generated text file through a buffer; a short write is remembered and reported when the
 * file is closed.
 */
#include "tools/arquivo_texto.h"

#include <cerrno>

namespace veldra::gerador {

Resultado<ArquivoTexto> ArquivoTexto::cria(const std::filesystem::path& arquivo) {
    std::FILE* f = std::fopen(arquivo.c_str(), "wb");
    if (f == nullptr) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    return ArquivoTexto(arquivo, f);
}

Resultado<void> ArquivoTexto::fecha() {
    descarrega();
    // After a failed write, fclose is skipped and the deleter closes the file; otherwise release
    // hands it to fclose, so it is never closed twice.
    const bool ok = !m_falhou && std::fclose(m_arq.release()) == 0;
    if (!ok) {
        // EIO when errno is unset.
        return Erro::doSistema(Erro::Tipo::Gravar, m_arquivo, errno != 0 ? errno : EIO);
    }
    return {};
}

void ArquivoTexto::descarrega() {
    if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_arq.get()) != m_buffer.size()) {
        m_falhou = true;
    }
    m_buffer.clear();
}

Resultado<void> gravaLinhas(const std::filesystem::path& arquivo, const std::vector<std::string>& linhas) {
    auto saida = ArquivoTexto::cria(arquivo);
    if (!saida) {
        return saida.erro();
    }
    for (const auto& l : linhas) {
        saida->linha(l);
    }
    return saida->fecha();
}

} // namespace veldra::gerador
