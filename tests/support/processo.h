#pragma once

// Runs a program of the project as its own process and gathers what it did: exit status,
// standard output and standard error. Options make a fault the process meets by itself: run
// as the user "nobody" (so that permissions apply to it as root), a limit on the size of the
// files it writes, standard output to /dev/full. And the smaller steps: start a process, wait
// for it.

#include "ninguem.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace veldra::testes {

struct SaidaProcesso {
    int status = -1; // exit status; -1 when the process did not exit normally
    std::string saida;
    std::string erros;
};

struct OpcoesProcesso {
    bool comoNinguem = false;          // as root: run as the user "nobody"
    long limiteArquivo = -1;           // bytes, RLIMIT_FSIZE; -1: none
    bool saidaDiscoCheio = false;      // standard output to /dev/full
    std::filesystem::path pastaSaidas; // where the output files go; a temporary folder
};

inline std::string leArquivoProcesso(const std::filesystem::path& arquivo) {
    std::string texto;
    if (FILE* f = std::fopen(arquivo.c_str(), "rb")) {
        char bloco[4096];
        std::size_t n;
        while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0) {
            texto.append(bloco, n);
        }
        std::fclose(f);
    }
    return texto;
}

// Starts the program argumentos[0] with the arguments, from a fork; `preparaFilho` runs in
// the child just before the program takes its place (redirections, limits). The child ends
// with status 127 when the program cannot be run. The process id; -1 when fork failed.
template <class Preparo>
pid_t iniciaProcesso(const std::vector<std::string>& argumentos, Preparo preparaFilho) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        preparaFilho();
        std::vector<char*> argv;
        for (const auto& a : argumentos) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

inline pid_t iniciaProcesso(const std::vector<std::string>& argumentos) {
    return iniciaProcesso(argumentos, [] {});
}

// Waits for the process to end: its wait status (WIFEXITED, WTERMSIG...), -1 when it could
// not be waited for.
inline int esperaProcesso(pid_t pid) {
    int estado = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &estado, 0);
        if (r == pid) {
            return estado;
        }
        if (r < 0 && errno != EINTR) {
            return -1;
        }
    }
}

// Runs the program to its end: its exit status, -1 when it did not exit normally (killed by
// a signal) or could not be run at all.
inline int rodaProcesso(const std::vector<std::string>& argumentos) {
    const pid_t pid = iniciaProcesso(argumentos);
    const int estado = pid > 0 ? esperaProcesso(pid) : -1;
    return estado != -1 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

inline SaidaProcesso executaProcesso(const std::vector<std::string>& argumentos,
                                     const OpcoesProcesso& opcoes) {
    // Standard output to a file (a report may be long); standard error through a pipe, which
    // a limit on the size of files does not reach.
    const std::filesystem::path saida = opcoes.pastaSaidas / "processo.saida";
    int tubo[2];
    if (::pipe(tubo) != 0) {
        return {};
    }
    const pid_t pid = iniciaProcesso(argumentos, [&] {
        const int fdSaida =
            ::open(opcoes.saidaDiscoCheio ? "/dev/full" : saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fdSaida < 0) {
            ::_exit(127);
        }
        ::dup2(fdSaida, STDOUT_FILENO);
        ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[0]);
        if (opcoes.limiteArquivo >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{static_cast<rlim_t>(opcoes.limiteArquivo),
                                static_cast<rlim_t>(opcoes.limiteArquivo)};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        }
        if (opcoes.comoNinguem && !tornaSeNinguem()) {
            ::_exit(126);
        }
    });
    SaidaProcesso s;
    ::close(tubo[1]);
    char bloco[4096];
    for (;;) {
        const ssize_t n = ::read(tubo[0], bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        s.erros.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(tubo[0]);
    const int estado = pid > 0 ? esperaProcesso(pid) : -1;
    if (estado != -1 && WIFEXITED(estado)) {
        s.status = WEXITSTATUS(estado);
    }
    s.saida = leArquivoProcesso(saida);
    std::filesystem::remove(saida);
    return s;
}

// A copy of a program in a folder of its own, mode 0755 under the system's temporary folder,
// removed with the object. The user "nobody" may not reach the build folder (a clone under
// /root, mode 0700): run as "nobody", a program is run from such a copy.
class CopiaDePrograma final {
public:
    explicit CopiaDePrograma(const std::filesystem::path& programa) {
        std::string modelo = (std::filesystem::temp_directory_path() / "veldra-programa-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) {
            std::abort();
        }
        m_pasta = modelo;
        m_programa = m_pasta / programa.filename();
        namespace fs = std::filesystem;
        fs::copy_file(programa, m_programa);
        constexpr auto rwxrxrx = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(m_pasta, rwxrxrx);
        fs::permissions(m_programa, rwxrxrx);
    }
    CopiaDePrograma(const CopiaDePrograma&) = delete;
    CopiaDePrograma& operator=(const CopiaDePrograma&) = delete;
    ~CopiaDePrograma() {
        std::error_code erro;
        std::filesystem::remove_all(m_pasta, erro);
    }

    const std::filesystem::path& caminho() const { return m_programa; }

private:
    std::filesystem::path m_pasta;
    std::filesystem::path m_programa;
};

} // namespace veldra::testes
