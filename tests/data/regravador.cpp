// regravador PASTA [VEZES [log|param [FD]]]: rewrites the parameter file and the access log of
// the data folder PASTA over and over with the program's own functions, as the main window and
// "Acessar" do, until it is killed (or VEZES times; 0: no end). Each round puts the next number
// in slot 06 ("NOME 12") and appends the next access line ("acesso 12") to the log, the log
// first when "log" is given. With FD, once both files are read and the rewrites are about to
// start it writes one byte to that file descriptor and closes it. For the test that kills it
// at random moments.

#include "data/log_acesso.h"
#include "data/parametros.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// The number at the end of a text ("NOME 12" -> 12), 0 when there is none.
unsigned long numeroNoFim(std::string_view texto) {
    const std::size_t espaco = texto.rfind(' ');
    unsigned long n = 0;
    if (espaco != std::string_view::npos) {
        std::from_chars(texto.data() + espaco + 1, texto.data() + texto.size(), n);
    }
    return n;
}

int falha(const veldra::Erro& erro) {
    std::fprintf(stderr, "%s\n", erro.mensagem().c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace veldra;
    if (argc < 2) {
        return 2;
    }
    const std::filesystem::path pasta = argv[1];
    unsigned long vezes = 0;
    if (argc > 2) {
        std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), vezes);
    }
    TabelaParametros tabela;
    tabela[16] = pasta.string() + "/";
    if (auto r = carregaParametros(tabela, pasta); !r) {
        return falha(r.erro());
    }
    unsigned long nome = numeroNoFim(tabela[6]);
    FILE* f = std::fopen((pasta / "Veldra4.bin").c_str(), "rb");
    if (f == nullptr) {
        return 1;
    }
    std::string log;
    char bloco[4096];
    for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, f)) > 0;) {
        log.append(bloco, n);
    }
    std::fclose(f);
    while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) {
        log.pop_back();
    }
    unsigned long acesso = log.ends_with("inicial 20") ? 0 : numeroNoFim(log);

    const bool logPrimeiro = argc > 3 && std::string_view(argv[3]) == "log";
    if (argc > 4) {
        int pronto = -1;
        std::from_chars(argv[4], argv[4] + std::string_view(argv[4]).size(), pronto);
        const char byte = 1;
        if (pronto < 0 || ::write(pronto, &byte, 1) != 1) {
            return 1;
        }
        ::close(pronto);
    }
    const auto gravaLog = [&] { return gravaLogAcesso(tabela, "acesso " + std::to_string(++acesso)); };
    for (unsigned long i = 0; vezes == 0 || i < vezes; ++i) {
        if (logPrimeiro) {
            if (auto r = gravaLog(); !r) {
                return falha(r.erro());
            }
        }
        tabela[6] = "NOME " + std::to_string(++nome);
        if (auto r = gravaParametros(tabela); !r) {
            return falha(r.erro());
        }
        if (!logPrimeiro) {
            if (auto r = gravaLog(); !r) {
                return falha(r.erro());
            }
        }
    }
    return 0;
}
