#include "data/leitor_linhas.h"

#include <cerrno>
#include <cstring>

namespace veldra {

namespace {

constexpr std::size_t kTamanhoInicial = std::size_t{1} << 18;

std::string_view semCr(const char* inicio, std::size_t tamanho) {
    if (tamanho > 0 && inicio[tamanho - 1] == '\r') {
        --tamanho;
    }
    return {inicio, tamanho};
}

} // namespace

LeitorLinhas::LeitorLinhas(std::filesystem::path arquivo, std::FILE* f)
    : m_arquivo(std::move(arquivo)), m_arq(f), m_buffer(kTamanhoInicial) {}

Resultado<LeitorLinhas> LeitorLinhas::abre(const std::filesystem::path& arquivo) {
    errno = 0;
    std::FILE* f = std::fopen(arquivo.c_str(), "rb");
    if (f == nullptr) {
        return Erro::doSistema(Erro::Tipo::Abrir, arquivo, errno);
    }
    std::setvbuf(f, nullptr, _IONBF, 0);
    return LeitorLinhas(arquivo, f);
}

Erro LeitorLinhas::erro() const {
    return Erro::doSistema(Erro::Tipo::Ler, m_arquivo, m_codigoErro);
}

bool LeitorLinhas::enche() {
    if (m_inicio > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_inicio, m_fim - m_inicio);
        m_procurado -= m_inicio;
        m_fim -= m_inicio;
        m_inicio = 0;
    }
    if (m_fim == m_buffer.size()) {
        m_buffer.resize(m_buffer.size() * 2);
    }
    errno = 0;
    const std::size_t lidos = std::fread(m_buffer.data() + m_fim, 1, m_buffer.size() - m_fim, m_arq.get());
    if (lidos == 0) {
        if (std::ferror(m_arq.get()) != 0) {
            m_falhou = true;
            m_codigoErro = errno != 0 ? errno : EIO;
        }
        m_acabou = true;
        return false;
    }
    m_fim += lidos;
    return true;
}

bool LeitorLinhas::proxima(std::string_view& linha) {
    for (;;) {
        if (m_procurado < m_inicio) {
            m_procurado = m_inicio;
        }
        const char* base = m_buffer.data();
        const void* lf = std::memchr(base + m_procurado, '\n', m_fim - m_procurado);
        if (lf != nullptr) {
            const auto pos = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
            linha = semCr(base + m_inicio, pos - m_inicio);
            m_inicio = pos + 1;
            m_procurado = m_inicio;
            ++m_numeroLinha;
            return true;
        }
        m_procurado = m_fim;
        if (m_acabou || !enche()) {
            if (m_falhou || m_inicio == m_fim) {
                return false;
            }
            linha = semCr(m_buffer.data() + m_inicio, m_fim - m_inicio);
            m_inicio = m_fim;
            ++m_numeroLinha;
            return true;
        }
    }
}

Resultado<std::vector<char>> leArquivoInteiro(const std::filesystem::path& arquivo) {
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(arquivo.c_str(), "rb"), &std::fclose);
    if (!f) {
        return Erro::doSistema(Erro::Tipo::Abrir, arquivo, errno);
    }
    std::vector<char> dados;
    std::error_code ec;
    const auto tamanho = std::filesystem::file_size(arquivo, ec);
    dados.reserve(ec ? kTamanhoInicial : static_cast<std::size_t>(tamanho) + 1);
    std::size_t usado = 0;
    for (;;) {
        if (usado == dados.size()) {
            dados.resize(std::max(dados.capacity(), usado + kTamanhoInicial));
        }
        const std::size_t lidos = std::fread(dados.data() + usado, 1, dados.size() - usado, f.get());
        usado += lidos;
        if (lidos == 0) {
            break;
        }
    }
    if (std::ferror(f.get()) != 0) {
        return Erro::doSistema(Erro::Tipo::Ler, arquivo, errno != 0 ? errno : EIO);
    }
    dados.resize(usado);
    return dados;
}

Resultado<std::uint64_t> contaLinhas(const std::filesystem::path& arquivo) {
    auto leitor = LeitorLinhas::abre(arquivo);
    if (!leitor) {
        return leitor.erro();
    }
    std::string_view linha;
    while (leitor->proxima(linha)) {
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    return leitor->numeroLinha();
}

} // namespace veldra
