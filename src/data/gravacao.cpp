/*
 * Rewrites a file through a work file. inicia creates and truncates the work file, giving it the
 * target's permission bits when the target exists; grava appends to it; conclui flushes, closes,
 * runs the optional seam, renames it over the target and flushes the folder. Every failure goes
 * through falha, which closes the descriptor and removes the work file, so the target keeps its
 * old contents. An m_descritor of -1 marks a replacement that has ended, in success or failure,
 * and grava and conclui then refuse with EBADF.
 */
#include "data/gravacao.h"

#include "data/descritor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// POSIX: the work file and its folder are flushed with fsync before and after the rename.

namespace veldra {

namespace {

// Flushes the folder's entries so that the rename is on disk too. An empty parent (a bare file
// name) means the current folder. A folder that cannot be opened is passed over, since the rename
// has already succeeded.
void sincronizaPasta(const std::filesystem::path& pasta) {
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool gravaNoDescritor(int descritor, std::string_view dados) {
    while (!dados.empty()) {
        // write may take fewer bytes than asked. The written prefix is dropped and the rest is
        // written again: 10 bytes written of 25 leaves 15 for the next call.
        const ssize_t n = ::write(descritor, dados.data(), dados.size());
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

SubstituicaoArquivo::SubstituicaoArquivo(std::filesystem::path alvo, std::filesystem::path trabalho,
                                         int descritor, AntesDeRenomear antesDeRenomear)
    : m_alvo(std::move(alvo)), m_trabalho(std::move(trabalho)), m_descritor(descritor),
      m_antesDeRenomear(std::move(antesDeRenomear)) {}

SubstituicaoArquivo::SubstituicaoArquivo(SubstituicaoArquivo&& outro) noexcept
    : m_alvo(std::move(outro.m_alvo)), m_trabalho(std::move(outro.m_trabalho)),
      m_descritor(outro.m_descritor), m_antesDeRenomear(std::move(outro.m_antesDeRenomear)) {
    // The moved-from object gives up the descriptor, so its destructor neither closes it nor
    // removes the work file the new object owns.
    outro.m_descritor = -1;
}

SubstituicaoArquivo::~SubstituicaoArquivo() {
    // An open descriptor means neither conclui nor falha has run to its end, so the unfinished
    // work file is removed. After a success the descriptor is -1 and the renamed file stays.
    if (m_descritor >= 0) {
        ::close(m_descritor);
        ::unlink(m_trabalho.c_str());
    }
}

Resultado<SubstituicaoArquivo> SubstituicaoArquivo::inicia(const std::filesystem::path& alvo,
                                                           const std::filesystem::path& trabalho,
                                                           AntesDeRenomear antesDeRenomear) {
    if (caminhoComNul(alvo)) {
        return Erro::doSistema(Erro::Tipo::Gravar, alvo, EINVAL);
    }
    struct stat atual {};
    // The target's mode is read before the work file is created. Without a target, the work file
    // keeps 0666 less the umask.
    const bool alvoExiste = ::stat(alvo.c_str(), &atual) == 0;
    const int fd = abreCaminho(trabalho, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        // The user knows the file, not its work file: the message names the file.
        return Erro::doSistema(Erro::Tipo::Gravar, alvo, errno);
    }
    // Only the permission bits are copied (07777), and fchmod is not reduced by the umask.
    if (alvoExiste) {
        ::fchmod(fd, atual.st_mode & 07777);
    }
    return SubstituicaoArquivo(alvo, trabalho, fd, std::move(antesDeRenomear));
}

Erro SubstituicaoArquivo::falha(Erro::Tipo tipo, const std::filesystem::path& arquivo) {
    // errno is saved first, because close and unlink below may overwrite the code of the call that
    // failed.
    const int codigo = errno;
    if (m_descritor >= 0) {
        ::close(m_descritor);
        m_descritor = -1;
    }
    ::unlink(m_trabalho.c_str());
    return Erro::doSistema(tipo, arquivo, codigo);
}

Resultado<void> SubstituicaoArquivo::grava(std::string_view dados) {
    if (m_descritor < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, m_alvo, EBADF);
    }
    if (!gravaNoDescritor(m_descritor, dados)) {
        return falha(Erro::Tipo::Gravar, m_alvo);
    }
    return {};
}

Resultado<void> SubstituicaoArquivo::conclui() {
    if (m_descritor < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, m_alvo, EBADF);
    }
    if (::fsync(m_descritor) != 0) {
        return falha(Erro::Tipo::Gravar, m_alvo);
    }
    const int fd = m_descritor;
    // The descriptor is cleared before close, so that neither falha nor the destructor closes it a
    // second time when close fails.
    m_descritor = -1;
    if (::close(fd) != 0) {
        return falha(Erro::Tipo::Gravar, m_alvo);
    }
    // A seam that refuses may say why through errno (ENOSPC: the disk filled up); else EIO.
    errno = 0;
    const bool segue = !m_antesDeRenomear || m_antesDeRenomear(m_trabalho);
    if (!segue) {
        if (errno == 0) {
            errno = EIO;
        }
        return falha(Erro::Tipo::Substituir, m_alvo);
    }
    // Until this rename succeeds the target keeps its old contents. A refused rename leaves the
    // closed work file for falha to remove.
    if (::rename(m_trabalho.c_str(), m_alvo.c_str()) != 0) {
        return falha(Erro::Tipo::Substituir, m_alvo);
    }
    sincronizaPasta(m_alvo.parent_path());
    return {};
}

Resultado<void> concluiSubstituicao(const std::filesystem::path& alvo, const std::filesystem::path& trabalho,
                                    const AntesDeRenomear& antesDeRenomear) {
    const int fd = abreCaminho(trabalho, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, alvo, errno);
    }
    // The work file is handed to the replacement, which flushes, renames or removes it.
    SubstituicaoArquivo substituicao(alvo, trabalho, fd, antesDeRenomear);
    return substituicao.conclui();
}

std::filesystem::path trabalhoAoLado(const std::filesystem::path& alvo) {
    std::filesystem::path trabalho = alvo.parent_path();
    // /dados/log.txt gives /dados/.log.txt.tmp, and a bare log.txt gives .log.txt.tmp.
    return trabalho / ("." + alvo.filename().string() + ".tmp");
}

Resultado<void> substituiArquivo(const std::filesystem::path& alvo, const std::filesystem::path& trabalho,
                                 std::string_view conteudo, const AntesDeRenomear& antesDeRenomear) {
    auto substituicao = SubstituicaoArquivo::inicia(alvo, trabalho, antesDeRenomear);
    if (!substituicao) {
        return substituicao.erro();
    }
    // A failed grava has already removed the work file through falha.
    if (auto r = substituicao->grava(conteudo); !r) {
        return r;
    }
    return substituicao->conclui();
}

Resultado<void> criaSeAusente(const std::filesystem::path& arquivo) {
    // With O_EXCL, the test and the creation are one step: EEXIST means the file exists and is
    // left untouched.
    const int fd = abreCaminho(arquivo, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) {
            return {};
        }
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    ::close(fd);
    return {};
}

Resultado<void> apagaArquivo(const std::filesystem::path& arquivo) {
    if (caminhoComNul(arquivo)) {
        return Erro::doSistema(Erro::Tipo::Apagar, arquivo, EINVAL);
    }
    // ENOENT means the file is already gone, which counts as success.
    if (::unlink(arquivo.c_str()) != 0 && errno != ENOENT) {
        return Erro::doSistema(Erro::Tipo::Apagar, arquivo, errno);
    }
    return {};
}

} // namespace veldra
