// The program killed (SIGKILL) at random moments while it rewrites the parameter file and the
// access log, 200 times: afterwards each file is whole, the old one or the new one, never
// missing, half-written or mixed; and the next run works.

#include "parametros_teste.h"
#include "pasta_teste.h"
#include "processo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

// The parameter file whose slot 06 reads "NOME n".
std::string parametros(const fs::path& pasta, unsigned long n) {
    return testes::parametrosCompletos(pasta, {{6, "NOME " + std::to_string(n)}}) +
           "98:0001AGENCIA CENTRO\r\n99:GRUPO01   CLIENTES BONS\r\n";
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

// The rewriter on the folder, started: `vezes` rounds (0: until killed), the log first or
// not. Returns once it has read both files and is about to rewrite them (it says so through a
// pipe); -1 when it ended before that.
pid_t iniciaRegravador(const fs::path& pasta, unsigned long vezes, bool logPrimeiro) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t pid = testes::iniciaProcesso({VELDRA_REGRAVADOR, pasta.string(), std::to_string(vezes),
                                              logPrimeiro ? "log" : "param", std::to_string(tubo[1])},
                                             [&] { ::fcntl(tubo[1], F_SETFD, 0); });
    ::close(tubo[1]);
    char byte = 0;
    ssize_t lido;
    do {
        lido = ::read(tubo[0], &byte, 1);
    } while (lido < 0 && errno == EINTR);
    ::close(tubo[0]);
    if (pid > 0 && lido != 1) {
        testes::esperaProcesso(pid);
        return -1;
    }
    return pid;
}

// The time of one round of both rewrites on this machine, now: the median of a few runs of
// ten rounds, timed from the moment each is ready to rewrite.
std::chrono::microseconds tempoDeUmaRodada(const fs::path& pasta) {
    std::vector<long> medidas;
    for (int i = 0; i < 5; ++i) {
        const pid_t pid = iniciaRegravador(pasta, 10, i % 2 != 0);
        EXPECT_GT(pid, 0);
        if (pid <= 0) {
            break;
        }
        const auto inicio = std::chrono::steady_clock::now();
        const int estado = testes::esperaProcesso(pid);
        EXPECT_TRUE(estado != -1 && WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        medidas.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio)
                .count() /
            10);
    }
    if (medidas.empty()) {
        return std::chrono::microseconds(1000);
    }
    std::nth_element(medidas.begin(), medidas.begin() + static_cast<long>(medidas.size() / 2), medidas.end());
    return std::chrono::microseconds(std::max(1L, medidas[medidas.size() / 2]));
}

TEST(Interrupcao, KilledWhileRewritingEachFileIsOldOrNew) {
    testes::PastaTeste pasta("interrupcao");
    pasta.escreve("Veldra1.bin", parametros(pasta.caminho(), 0));
    pasta.escreve("Veldra4.bin", log(0));
    const unsigned semente = std::random_device{}();
    std::mt19937 aleatorio(semente);
    SCOPED_TRACE("seed " + std::to_string(semente));
    // Each kill falls anywhere in the first three rounds after the program is ready to
    // rewrite, whatever the build (under the sanitizers a round takes longer) and however long
    // the program took to start.
    const auto rodada = tempoDeUmaRodada(pasta.caminho());
    ASSERT_FALSE(::testing::Test::HasFailure());
    std::uniform_int_distribution<long> espera(0, 3 * rodada.count());
    // The timing runs made ten rounds each.
    unsigned long nomeAnterior = 50;
    unsigned long acessoAnterior = 50;
    ASSERT_EQ(pasta.le("Veldra1.bin"), parametros(pasta.caminho(), nomeAnterior));
    ASSERT_EQ(pasta.le("Veldra4.bin"), log(acessoAnterior));
    // How often each file was found as it was before the run (killed before its rewrite) and
    // rewritten (killed after at least one).
    int nomeVelho = 0;
    int nomeNovo = 0;
    int acessoVelho = 0;
    int acessoNovo = 0;
    const unsigned long nomeInicial = nomeAnterior;
    const unsigned long acessoInicial = acessoAnterior;
    int sobrasDeTrabalho = 0;
    for (int vez = 0; vez < 200; ++vez) {
        // Every other run starts with the log, so that kills fall in both rewrites.
        const pid_t pid = iniciaRegravador(pasta.caminho(), 0, vez % 2 != 0);
        ASSERT_GT(pid, 0) << "the program did not get ready to rewrite at kill " << vez;
        std::this_thread::sleep_for(std::chrono::microseconds(espera(aleatorio)));
        ::kill(pid, SIGKILL);
        const int estado = testes::esperaProcesso(pid);
        ASSERT_NE(estado, -1);
        ASSERT_TRUE(WIFSIGNALED(estado))
            << "the program stopped by itself (status " << WEXITSTATUS(estado) << ") at kill " << vez;

        ASSERT_TRUE(pasta.existe("Veldra1.bin")) << "kill " << vez;
        ASSERT_TRUE(pasta.existe("Veldra4.bin")) << "kill " << vez;
        const std::string p = pasta.le("Veldra1.bin");
        const unsigned long nome = numero(p, "06:NOME ");
        ASSERT_EQ(p, parametros(pasta.caminho(), nome)) << "kill " << vez;
        ASSERT_GE(nome, nomeAnterior);
        const std::string l = pasta.le("Veldra4.bin");
        const unsigned long acesso =
            l.ends_with("inicial 20\r\n") ? 0 : numero(l.substr(0, l.size() - 2), "");
        ASSERT_EQ(l, log(acesso)) << "kill " << vez;
        ASSERT_GE(acesso, acessoAnterior);
        (nome == nomeAnterior ? nomeVelho : nomeNovo) += 1;
        (acesso == acessoAnterior ? acessoVelho : acessoNovo) += 1;
        sobrasDeTrabalho += pasta.existe("veldra1.tmp") || pasta.existe("veldra4.tmp");
        nomeAnterior = nome;
        acessoAnterior = acesso;
    }
    std::printf("200 kills, %ld us a round: %lu parameter rewrites (old file %d times, new %d), %lu access "
                "lines (old %d, new %d), %d times a work file was left\n",
                static_cast<long>(rodada.count()), nomeAnterior - nomeInicial, nomeVelho, nomeNovo,
                acessoAnterior - acessoInicial, acessoVelho, acessoNovo, sobrasDeTrabalho);
    // The kills reached the program at work: each file was found both as it was and rewritten.
    EXPECT_GT(nomeAnterior, nomeInicial);
    EXPECT_GT(acessoAnterior, acessoInicial);
    EXPECT_GT(nomeVelho, 0);
    EXPECT_GT(nomeNovo, 0);
    EXPECT_GT(acessoVelho, 0);
    EXPECT_GT(acessoNovo, 0);

    // A work file left by a kill is no obstacle to the next run.
    ASSERT_EQ(testes::rodaProcesso({VELDRA_REGRAVADOR, pasta.caminho().string(), "3"}), 0);
    EXPECT_EQ(pasta.le("Veldra1.bin"), parametros(pasta.caminho(), nomeAnterior + 3));
    EXPECT_EQ(pasta.le("Veldra4.bin"), log(acessoAnterior + 3));
    EXPECT_FALSE(pasta.existe("veldra1.tmp"));
    EXPECT_FALSE(pasta.existe("veldra4.tmp"));
}

} // namespace
} // namespace veldra
