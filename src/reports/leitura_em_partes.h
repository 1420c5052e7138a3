#pragma once

// The lines of one data file, read in pieces on several threads when the report's one output
// writes its rows as lines (SaidaPorPartes: the fixed-width body of the batch tool and of the
// program's page, the CSV): each piece's rows are written into lines of their own, and the
// pieces' lines handed to the output's body in the file's order. The output comes out byte for
// byte as one pass over the file would write it, and an error names the same line.
//
// A report gives what it does with the lines of a reader, and what it adds up over them (a
// count, a total: `Soma`, joined piece after piece in the file's order with `junta`). Anything
// else (several outputs, a progress to tell, a file that is not a regular one, a small file)
// reads the file in one pass on the calling thread, with the same code.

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

namespace detail {

// Reads every line of the reader it is given, giving rows to the output it is given; an error
// stops it. The index is the piece's.
using LeituraDeParte = std::function<Resultado<void>(std::size_t parte, LeitorLinhas&, SaidaRelatorio&)>;

// Reads `arquivo` in pieces, when it can: nothing when it cannot (the caller reads it in one
// pass), else the outcome. `preparaPartes(n)` is told the number of pieces before any is read.
std::optional<Resultado<void>> leEmPartes(const Construcao& c, const std::filesystem::path& arquivo,
                                          const std::function<void(std::size_t)>& preparaPartes,
                                          const LeituraDeParte& leParte);

} // namespace detail

// Reads every line of the file `leitor` was opened on through `leLinhas(LeitorLinhas&,
// SaidaRelatorio&, Soma&) -> Resultado<void>`: in pieces when it can, else with `leitor` itself.
// The sum of the whole file, or the first error in the file's order.
template <class Soma, class LeLinhas>
Resultado<Soma> leLinhasDoArquivo(Construcao& c, LeitorLinhas& leitor, LeLinhas leLinhas) {
    std::vector<Soma> somas;
    auto emPartes = detail::leEmPartes(
        c, leitor.arquivo(), [&somas](std::size_t n) { somas.assign(n, Soma{}); },
        [&somas, &leLinhas](std::size_t parte, LeitorLinhas& l, SaidaRelatorio& saida) {
            // Summed apart and stored once: the sums of neighbouring pieces share a cache line,
            // which two threads writing on every line would hand back and forth.
            Soma soma{};
            auto r = leLinhas(l, saida, soma);
            somas[parte] = soma;
            return r;
        });
    Soma soma{};
    if (emPartes) {
        if (!*emPartes) {
            return emPartes->erro();
        }
        for (const Soma& s : somas) {
            soma.junta(s);
        }
        return soma;
    }
    if (auto r = leLinhas(leitor, c.saida, soma); !r) {
        return r.erro();
    }
    return soma;
}

} // namespace veldra
