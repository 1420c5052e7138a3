// The program killed (SIGKILL) at random moments while it rewrites the parameter file and the
// access log, 200 times: afterwards each file is whole, the old one or the new one, never
// missing, half-written or mixed; and the next run works.

#include "data/parametros.h"
#include "pasta_teste.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

// The parameter file whose slot 06 reads "NOME n".
std::string parametros(const std::string& pasta, unsigned long n) {
    std::string s;
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        const std::string valor = slot == 6 ? "NOME " + std::to_string(n) : slot == 16 ? pasta : "00";
        s.append(linhaSlot(slot, valor)).append("\r\n");
    }
    return s + "98:0001AGENCIA CENTRO\r\n99:GRUPO01   CLIENTES BONS\r\n";
}

// The log after n accesses: the last 20 of "inicial 1".."inicial 20", "acesso 1".."acesso n".
std::string log(unsigned long n) {
    std::vector<std::string> linhas;
    for (int i = 1; i <= 20; ++i) {
        linhas.push_back("inicial " + std::to_string(i));
    }
    for (unsigned long i = 1; i <= n; ++i) {
        linhas.push_back("acesso " + std::to_string(i));
    }
    std::string s;
    for (std::size_t i = linhas.size() - 20; i < linhas.size(); ++i) {
        s.append(linhas[i]).append("\r\n");
    }
    return s;
}

// The number at the end of the line that begins with `inicio`, or of the last line.
unsigned long numero(const std::string& texto, std::string_view inicio) {
    const std::size_t p = inicio.empty() ? texto.rfind(' ') : texto.find(inicio);
    return p == std::string::npos ? 0 : std::stoul(texto.substr(inicio.empty() ? p + 1 : p + inicio.size()));
}

pid_t inicia(const std::vector<std::string>& argumentos) {
    const pid_t pid = ::fork();
    if (pid == 0) {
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

TEST(Interrupcao, KilledWhileRewritingEachFileIsOldOrNew) {
    testes::PastaTeste pasta("interrupcao");
    pasta.escreve("Veldra1.bin", parametros(pasta.texto(), 0));
    pasta.escreve("Veldra4.bin", log(0));
    const unsigned semente = std::random_device{}();
    std::mt19937 aleatorio(semente);
    SCOPED_TRACE("seed " + std::to_string(semente));
    // The kills fall anywhere in the time one run takes to start and make three rounds of
    // rewrites, whatever the build (under the sanitizers the start alone takes longer).
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t medida = inicia({VELDRA_REGRAVADOR, pasta.caminho().string(), "3"});
    int estadoMedida = 0;
    ASSERT_EQ(::waitpid(medida, &estadoMedida, 0), medida);
    ASSERT_TRUE(WIFEXITED(estadoMedida) && WEXITSTATUS(estadoMedida) == 0);
    const auto duracao =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio);
    std::uniform_int_distribution<long> espera(0, duracao.count());
    unsigned long nomeAnterior = 3;
    unsigned long acessoAnterior = 3;
    int sobrasDeTrabalho = 0;
    for (int vez = 0; vez < 200; ++vez) {
        // Every other run starts with the log, so that kills fall in both rewrites.
        const pid_t pid =
            inicia({VELDRA_REGRAVADOR, pasta.caminho().string(), "0", vez % 2 ? "log" : "param"});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(espera(aleatorio)));
        ::kill(pid, SIGKILL);
        int estado = 0;
        ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(estado))
            << "the program stopped by itself (status " << WEXITSTATUS(estado) << ") at kill " << vez;

        ASSERT_TRUE(pasta.existe("Veldra1.bin")) << "kill " << vez;
        ASSERT_TRUE(pasta.existe("Veldra4.bin")) << "kill " << vez;
        const std::string p = pasta.le("Veldra1.bin");
        const unsigned long nome = numero(p, "06:NOME ");
        ASSERT_EQ(p, parametros(pasta.texto(), nome)) << "kill " << vez;
        ASSERT_GE(nome, nomeAnterior);
        const std::string l = pasta.le("Veldra4.bin");
        const unsigned long acesso =
            l.ends_with("inicial 20\r\n") ? 0 : numero(l.substr(0, l.size() - 2), "");
        ASSERT_EQ(l, log(acesso)) << "kill " << vez;
        ASSERT_GE(acesso, acessoAnterior);
        sobrasDeTrabalho += pasta.existe("veldra1.tmp") || pasta.existe("veldra4.tmp");
        nomeAnterior = nome;
        acessoAnterior = acesso;
    }
    // The kills reached the program at work: it made progress between them.
    EXPECT_GT(nomeAnterior, 20u);
    EXPECT_GT(acessoAnterior, 20u);
    std::printf("200 kills: %lu parameter rewrites, %lu access lines, %d times a work file was left\n",
                nomeAnterior, acessoAnterior, sobrasDeTrabalho);

    // A work file left by a kill is no obstacle to the next run.
    const pid_t pid = inicia({VELDRA_REGRAVADOR, pasta.caminho().string(), "3"});
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(pasta.le("Veldra1.bin"), parametros(pasta.texto(), nomeAnterior + 3));
    EXPECT_EQ(pasta.le("Veldra4.bin"), log(acessoAnterior + 3));
    EXPECT_FALSE(pasta.existe("veldra1.tmp"));
    EXPECT_FALSE(pasta.existe("veldra4.tmp"));
}

} // namespace
} // namespace veldra
