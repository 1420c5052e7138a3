// pico_memoria SAIDA PROGRAMA ARGS...: runs the program with its standard output to
// /dev/null and writes to SAIDA its exit status and its peak resident memory in KiB
// ("0 18432"). The figure must come from a small process: a child's peak counts the memory
// its parent had when it forked, so a large test process would measure itself.

#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        return 2;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nada = ::open("/dev/null", O_WRONLY);
        ::dup2(nada, STDOUT_FILENO);
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int estado = 0;
    rusage uso{};
    if (pid < 0 || ::wait4(pid, &estado, 0, &uso) != pid) {
        return 1;
    }
    FILE* saida = std::fopen(argv[1], "w");
    if (saida == nullptr) {
        return 1;
    }
    std::fprintf(saida, "%d %ld\n", WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, uso.ru_maxrss);
    std::fclose(saida);
    return 0;
}
