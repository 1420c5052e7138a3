// The table window's work on a report of a data folder, without the window: the report built
// into the rows the window holds, a sort by each kind of column, and the search as a user types
// a name letter by letter and deletes it again. Prints milliseconds.
//
//     veldra9-bench-tabela PASTA RELATORIO [ARGUMENTOS...]   (e.g. todos 01/10/2026 30/11/2026)

#include "data/parametros.h"
#include "desktop/tabela_dados.h"
#include "reports/monta_relatorio.h"
#include "tools/linha_comando.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace veldra;

double ms(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: veldra9-bench-tabela PASTA RELATORIO [ARGUMENTOS...]\n");
        return 2;
    }
    std::vector<std::string> args{"--pasta", argv[1]};
    args.insert(args.end(), argv + 2, argv + argc);
    const auto lida = leLinhaComando(args);
    if (std::holds_alternative<ErroDeUso>(lida)) {
        std::fprintf(stderr, "%s\n", std::get<ErroDeUso>(lida).mensagem.c_str());
        return 2;
    }
    const LinhaComando& linha = std::get<LinhaComando>(lida);
    TabelaParametros tabela;
    if (!carregaParametros(tabela, linha.pasta)) {
        return 1;
    }
    auto inicio = std::chrono::steady_clock::now();
    DadosRelatorio dados;
    const DesfechoRelatorio d = montaRelatorio(linha.pedido, tabela, Agora{"07/12/2026", "14:05:33"}, dados);
    if (!d.completo || dados.quantas() == 0) {
        return 1;
    }
    dados.conclui();
    TabelaDados& t = dados.tabela(0);
    std::printf("%zu linhas\nabrir           %8.1f ms\n", t.total(), ms(inicio));
    for (std::size_t c = 0; c < t.colunas().size(); ++c) {
        inicio = std::chrono::steady_clock::now();
        t.ordena(c, false);
        std::printf("ordenar %-8s%8.1f ms\n", t.colunas()[c].nome.c_str(), ms(inicio));
    }
    // A name typed letter by letter, then deleted letter by letter: the slowest keystroke.
    const std::string nome = "ANTONIO GONC";
    double pior = 0;
    std::size_t achadas = 0;
    for (std::size_t n = 1; n <= nome.size(); ++n) {
        inicio = std::chrono::steady_clock::now();
        t.filtra(nome.substr(0, n));
        pior = std::max(pior, ms(inicio));
        achadas = t.visiveis();
    }
    for (std::size_t n = nome.size(); n-- > 0;) {
        inicio = std::chrono::steady_clock::now();
        t.filtra(nome.substr(0, n));
        pior = std::max(pior, ms(inicio));
    }
    inicio = std::chrono::steady_clock::now();
    t.filtra("1.234");
    const double valor = ms(inicio);
    std::printf("tecla (pior)    %8.1f ms  (\"%s\": %zu linhas)\nbusca \"1.234\"   %8.1f ms\n", pior,
                nome.c_str(), achadas, valor);
    return 0;
}
