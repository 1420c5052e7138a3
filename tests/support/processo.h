#pragma once

// Runs a program of the project as its own process and gathers what it did: exit status,
// standard output and standard error. Options make a fault the process meets by itself: run
// as the user "nobody" (so that permissions apply to it as root), a limit on the size of the
// files it writes, standard output to /dev/full.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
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

inline SaidaProcesso executaProcesso(const std::vector<std::string>& argumentos,
                                     const OpcoesProcesso& opcoes) {
    // Standard output to a file (a report may be long); standard error through a pipe, which
    // a limit on the size of files does not reach.
    const std::filesystem::path saida = opcoes.pastaSaidas / "processo.saida";
    int tubo[2];
    if (::pipe(tubo) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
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
        if (opcoes.comoNinguem && ::geteuid() == 0) {
            constexpr uid_t ninguem = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(ninguem) != 0 || ::setuid(ninguem) != 0) {
                ::_exit(126);
            }
        }
        std::vector<char*> argv;
        for (const auto& a : argumentos) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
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
    int estado = 0;
    if (pid > 0 && ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado)) {
        s.status = WEXITSTATUS(estado);
    }
    s.saida = leArquivoProcesso(saida);
    std::filesystem::remove(saida);
    return s;
}

} // namespace veldra::testes
