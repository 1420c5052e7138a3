#pragma once

// The lines of one data file, read in pieces on several threads when the report's one output
// writes its rows as lines (SaidaPorPartes: the fixed-width body of the batch tool and of the
// program's page, the CSV): each piece's rows are written into lines of their own, and the
// pieces' lines handed to the output's body in the file's order. The output comes out byte for
// byte as one pass over the file would write it, and an error names the same line.
//
// A report that sums the file up before it writes anything reads in pieces whatever its output.
//
// A report gives what it does with the lines of a reader, and what it adds up over them (a
// count, a total: `Soma`, joined piece after piece in the file's order with `junta`). Anything
// else (rows to write to an output that does not write them as lines, a progress to tell, a
// file that is not a regular one, a small file, no thread to be had) reads the file in one
// pass on the calling thread, with the same code.

#include "common/dinheiro.h"
#include "common/erro.h"
#include "data/leitor_linhas.h"
#include "reports/construcao.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace veldra {

// The sum most listings keep: how many rows, and their total.
struct ContagemETotal {
    std::uint64_t contagem = 0;
    Centavos total = 0;

    void junta(const ContagemETotal& depois) {
        contagem += depois.contagem;
        total = somaSaturada(total, depois.total);
    }
};

namespace detail {

struct TarefaEmPartes {
    // The rows are written to the output as the lines are read (else the output is told
    // nothing while the file is read: a report that sums the file up first).
    bool comLinhas = true;
    // How many pieces are in hand at once (each in a "vaga" of its own), before any is read.
    std::function<void(std::size_t vagas)> preparaVagas;
    // Reads every line of the reader, giving rows to the output and adding up into the vaga's
    // sum; an error stops it.
    std::function<Resultado<void>(std::size_t vaga, LeitorLinhas&, SaidaRelatorio&)> leParte;
    // The vaga's piece is the next one in the file's order: its sum joins the whole.
    std::function<void(std::size_t vaga)> juntaVaga;
};

// Reads `arquivo` in pieces, when it can: nothing when it cannot (the caller reads it in one
// pass), else the outcome.
std::optional<Resultado<void>> leEmPartes(const Construcao& c, const std::filesystem::path& arquivo,
                                          const TarefaEmPartes& tarefa);

template <class Soma, class LeLinhas>
Resultado<Soma> leArquivo(Construcao& c, LeitorLinhas& leitor, bool comLinhas, LeLinhas& leLinhas) {
    Soma soma{};
    std::vector<Soma> somas;
    detail::TarefaEmPartes tarefa;
    tarefa.comLinhas = comLinhas;
    tarefa.preparaVagas = [&somas](std::size_t n) { somas.resize(n); };
    tarefa.leParte = [&somas, &leLinhas](std::size_t vaga, LeitorLinhas& l, SaidaRelatorio& saida) {
        // Summed apart and stored once: the sums of neighbouring vagas share a cache line, which
        // two threads writing on every line would hand back and forth.
        Soma parte{};
        auto r = leLinhas(l, saida, parte);
        somas[vaga] = std::move(parte);
        return r;
    };
    tarefa.juntaVaga = [&somas, &soma](std::size_t vaga) {
        soma.junta(std::move(somas[vaga]));
        somas[vaga] = Soma{};
    };
    if (auto emPartes = leEmPartes(c, leitor.arquivo(), tarefa)) {
        if (!*emPartes) {
            return emPartes->erro();
        }
        return soma;
    }
    // A sum that keeps what its piece read for the pieces before it to be added up first adds
    // up as it reads in one pass.
    if constexpr (requires { soma.leEmUmaPassada(); }) {
        soma.leEmUmaPassada();
    }
    if (auto r = leLinhas(leitor, c.saida, soma); !r) {
        return r.erro();
    }
    return soma;
}

} // namespace detail

// Reads every line of the file `leitor` was opened on through `leLinhas(LeitorLinhas&,
// SaidaRelatorio&, Soma&) -> Resultado<void>`, which gives rows to the output as it goes: in
// pieces when it can (`Soma::junta(Soma&&)` then joins the pieces' sums in the file's order),
// else with `leitor` itself. The sum of the whole file, or the first error in the file's order.
template <class Soma, class LeLinhas>
Resultado<Soma> leLinhasDoArquivo(Construcao& c, LeitorLinhas& leitor, LeLinhas leLinhas) {
    return detail::leArquivo<Soma>(c, leitor, true, leLinhas);
}

// The same for a report that sums the file up before it writes anything: `leLinhas` gives no
// rows, whatever the output.
template <class Soma, class LeLinhas>
Resultado<Soma> somaLinhasDoArquivo(Construcao& c, LeitorLinhas& leitor, LeLinhas leLinhas) {
    return detail::leArquivo<Soma>(c, leitor, false, leLinhas);
}

} // namespace veldra
