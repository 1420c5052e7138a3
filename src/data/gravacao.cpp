#include "data/gravacao.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX: the work file and its folder are flushed with fsync before and after the rename.

namespace veldra {

namespace {

testes::GanchoAntesDeRenomear g_ganchoAntesDeRenomear = nullptr;

class Descritor final {
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    ~Descritor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    int fecha() {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

bool gravaTudo(int fd, std::string_view dados) {
    while (!dados.empty()) {
        const ssize_t n = ::write(fd, dados.data(), dados.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        dados.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void sincronizaPasta(const std::filesystem::path& pasta) {
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace testes {

void defineGanchoAntesDeRenomear(GanchoAntesDeRenomear gancho) {
    g_ganchoAntesDeRenomear = gancho;
}

} // namespace testes

Resultado<void> substituiArquivo(const std::filesystem::path& alvo, const std::filesystem::path& trabalho,
                                 std::string_view conteudo) {
    mode_t modo = 0666;
    struct stat atual {};
    const bool alvoExiste = ::stat(alvo.c_str(), &atual) == 0;
    if (alvoExiste) {
        modo = atual.st_mode & 07777;
    }
    Descritor fd(::open(trabalho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, trabalho, errno);
    }
    const auto falha = [&](Erro::Tipo tipo, const std::filesystem::path& arquivo) {
        const int codigo = errno;
        ::unlink(trabalho.c_str());
        return Erro::doSistema(tipo, arquivo, codigo);
    };
    if (alvoExiste) {
        ::fchmod(fd.get(), modo);
    }
    if (!gravaTudo(fd.get(), conteudo) || ::fsync(fd.get()) != 0 || fd.fecha() != 0) {
        return falha(Erro::Tipo::Gravar, trabalho);
    }
    if (g_ganchoAntesDeRenomear != nullptr && !g_ganchoAntesDeRenomear(trabalho)) {
        errno = EIO;
        return falha(Erro::Tipo::Substituir, alvo);
    }
    if (::rename(trabalho.c_str(), alvo.c_str()) != 0) {
        return falha(Erro::Tipo::Substituir, alvo);
    }
    sincronizaPasta(alvo.parent_path());
    return {};
}

Resultado<void> criaSeAusente(const std::filesystem::path& arquivo) {
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) {
            return {};
        }
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    ::close(fd);
    return {};
}

Resultado<void> acrescentaAoArquivo(const std::filesystem::path& arquivo, std::string_view texto) {
    Descritor fd(::open(arquivo.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (fd.get() < 0) {
        return Erro::doSistema(Erro::Tipo::Abrir, arquivo, errno);
    }
    if (!gravaTudo(fd.get(), texto) || ::fsync(fd.get()) != 0 || fd.fecha() != 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    return {};
}

Resultado<void> apagaArquivo(const std::filesystem::path& arquivo) {
    if (::unlink(arquivo.c_str()) != 0 && errno != ENOENT) {
        return Erro::doSistema(Erro::Tipo::Apagar, arquivo, errno);
    }
    return {};
}

} // namespace veldra
