// veldra9-relatorio: see tools/ferramenta_relatorio.h.

#include "reports/corpo.h"
#include "tools/ferramenta_relatorio.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace veldra;
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    // The body is held back up to 8 MiB, so a report that stops early leaves nothing on the
    // standard output; a longer body is written as it grows.
    CorpoEmDescritor saida(STDOUT_FILENO, "(saída padrão)", std::size_t{8} << 20);
    const SaidaFerramenta s = executaFerramenta(argumentos, agoraDoAmbiente(), saida);
    if (!s.ajuda.empty()) {
        std::fwrite(s.ajuda.data(), 1, s.ajuda.size(), stdout);
        std::fflush(stdout);
    }
    if (!s.erros.empty()) {
        std::fwrite(s.erros.data(), 1, s.erros.size(), stderr);
    }
    return s.status;
}
