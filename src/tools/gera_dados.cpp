// veldra9-gera-dados: writes a complete data folder for the benchmarks or the demo.
//
//     veldra9-gera-dados --pasta DIR [--lancamentos N] [--semente S]
//     veldra9-gera-dados --pasta DIR --demo

#include "common/cp1252.h"
#include "common/data.h"
#include "tools/ferramenta_relatorio.h"
#include "tools/gerador.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUso =
    "Uso: veldra9-gera-dados --pasta PASTA [--lancamentos N] [--semente S]\n"
    "     veldra9-gera-dados --pasta PASTA --demo\n"
    "Grava em PASTA um convênio completo: Veldra1.bin (parâmetro 16 = PASTA), clientes,\n"
    "lançamentos, removidos, seguranc/log.txt e uma remessa FEBRABAN 150 em remessa/.\n"
    "--demo grava um convênio pequeno de exemplo, DOCES DA VOVÓ LTDA: treze meses de\n"
    "lançamentos até hoje, uma remessa por mês em remessa/ (a última aguarda o retorno),\n"
    "o retorno da penúltima em retorno/ e o log do seu tratamento em seguranc/log.txt.\n";

// The whole text must be digits. An empty value, a sign, trailing characters or a number too large
// for 64 bits all fail, so "12x" is refused.
bool leNumero(std::string_view texto, std::uint64_t& n) {
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return !texto.empty() && erro == std::errc() && fim == texto.data() + texto.size();
}

int uso(int status) {
    // Help that was asked for goes to standard output with status 0; a wrong command line prints
    // the same text to standard error with status 2.
    std::fputs(std::string(kUso).c_str(), status == 0 ? stdout : stderr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    using namespace veldra;
    gerador::Opcoes opcoes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool temValor = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            return uso(0);
        } else if (a == "--demo") {
            // --demo may come with --lancamentos or --semente, but the demo folder doesn't use
            // them.
            opcoes.demo = true;
        } else if (a == "--pasta" && temValor) {
            opcoes.pasta = argv[++i];
        } else if (a == "--lancamentos" && temValor && leNumero(argv[i + 1], opcoes.lancamentos)) {
            ++i;
        } else if (a == "--semente" && temValor && leNumero(argv[i + 1], opcoes.semente)) {
            ++i;
        } else {
            return uso(2);
        }
    }
    if (opcoes.pasta.empty()) {
        return uso(2);
    }
    // Today comes from agoraDoAmbiente, so a set SOURCE_DATE_EPOCH fixes the demo's dates and
    // hence its bytes.
    const Agora agora = agoraDoAmbiente();
    const auto hoje = lerData(agora.data);
    if (!hoje) {
        std::fputs(("A data de hoje não pôde ser lida: " + agora.data + ".\n").c_str(), stderr);
        return 1;
    }
    opcoes.hoje = *hoje;
    if (auto r = gerador::geraPasta(opcoes); !r) {
        // The program's messages are Windows-1252 and are converted to UTF-8 for the terminal.
        const std::string m = paraUtf8(r.erro().mensagem()) + "\n";
        std::fputs(m.c_str(), stderr);
        return 1;
    }
    return 0;
}
