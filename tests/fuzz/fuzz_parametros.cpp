// Loading the parameter file and rewriting it (gravaParametros), over any bytes.
//
// Input: the first byte chooses the case.
//   even: the rest is Veldra1.bin. It is loaded, rewritten from the loaded table and loaded
//         again: the same table (with the default lines when slot 18 was empty), the same
//         "9" lines in the same order.
//   odd:  the rest holds the 30 slot values and then the current Veldra1.bin, separated by
//         0x1E: a table as any code could hold it, rewritten and loaded again.
// Slot 16 is always this process's folder, so that nothing is written anywhere else.
// Rules: a load either succeeds or stops with a message; a rewrite either replaces the file
// with one that loads back to the table or leaves the file as it was, and leaves no work
// file behind.

#include "common/texto.h"
#include "data/parametros.h"
#include "suporte_fuzz.h"

#include <array>

namespace {

using namespace veldra;
using veldra::fuzz::visivel;

std::string pasta() {
    return fuzz::pastaDoProcesso().string() + "/";
}

std::filesystem::path arquivo() {
    return fuzz::pastaDoProcesso() / std::string(kArquivoParametros);
}

// The lines the rewrite carries over: those that begin with "9".
std::vector<std::string> linhasNove(std::string_view conteudo) {
    std::vector<std::string> nove;
    for (const auto linha : fuzz::linhasDe(conteudo)) {
        if (linha.starts_with('9')) {
            nove.emplace_back(linha);
        }
    }
    return nove;
}

// Whether a load of this file stops at a line whose number is not a number.
bool temNumeroInvalido(std::string_view conteudo) {
    for (const auto linha : fuzz::linhasDe(conteudo)) {
        if (linha.size() >= 3 && linha[2] == ':') {
            std::string_view n = linha.substr(0, 2);
            while (!n.empty() && n.front() == ' ') {
                n.remove_prefix(1);
            }
            if (!n.empty() && (n.front() == '+' || n.front() == '-')) {
                n.remove_prefix(1);
            }
            if (n.empty() || n.find_first_not_of("0123456789") != std::string_view::npos) {
                return true;
            }
        }
    }
    return false;
}

Resultado<void> carrega(TabelaParametros& tabela) {
    tabela.limpa();
    tabela[16] = pasta();
    return carregaParametros(tabela, fuzz::pastaDoProcesso());
}

std::string descreve(const TabelaParametros& t) {
    std::string s;
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        s += std::to_string(slot) + "=" + t[slot] + "|";
    }
    return s;
}

// What a load of the rewritten file gives: each slot trimmed, the defaults when slot 18 was
// empty.
TabelaParametros esperada(const TabelaParametros& escrita) {
    TabelaParametros t;
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        t[slot] = std::string(Apara(escrita[slot]));
    }
    if (escrita[18].empty()) {
        t[17] = "20916/05/2008";
        t[18] = "25";
        for (int slot = 19; slot <= kTotalSlots; ++slot) {
            t[slot] = "00";
        }
    }
    return t;
}

bool iguais(const TabelaParametros& a, const TabelaParametros& b) {
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        if (a[slot] != b[slot]) {
            return false;
        }
    }
    return true;
}

// Rewrites the table over the file that holds `anterior` and checks the outcome.
void verificaRegravacao(const TabelaParametros& tabela, std::string_view anterior) {
    int preenchidos = 0;
    bool quebraLinha = false;
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        preenchidos += tabela[slot].empty() ? 0 : 1;
        quebraLinha = quebraLinha || tabela[slot].find('\n') != std::string::npos;
    }
    const auto gravado = gravaParametros(tabela);
    VERIFICA(!std::filesystem::exists(fuzz::pastaDoProcesso() / "veldra1.tmp"),
             "arquivo de trabalho deixado");
    const std::string depois = fuzz::leArquivo(arquivo());
    if (!gravado || preenchidos <= 15) {
        VERIFICA(!gravado ? !gravado.erro().mensagem().empty() : true, "erro sem mensagem");
        VERIFICA(depois == anterior, "arquivo alterado sem regravação: " + visivel(depois));
        return;
    }
    // A value holding a line break would add lines of its own to the file.
    VERIFICA(!quebraLinha, "valor com quebra de linha gravado: " + visivel(depois));
    VERIFICA(depois.ends_with("\r\n"), visivel(depois));
    VERIFICA(linhasNove(depois) == linhasNove(anterior), visivel(depois));

    TabelaParametros relida;
    const auto carregado = carrega(relida);
    if (!carregado) {
        // Only a "9" line kept as it was can stop the load, as it stopped the first one.
        VERIFICA(temNumeroInvalido(anterior), carregado.erro().mensagem());
        return;
    }
    VERIFICA(iguais(relida, esperada(tabela)), descreve(relida) + " / " + descreve(esperada(tabela)));
}

void arquivoCarregadoERegravado(std::string_view conteudo) {
    fuzz::gravaArquivo(arquivo(), conteudo);
    TabelaParametros tabela;
    const auto carregado = carrega(tabela);
    if (!carregado) {
        VERIFICA(temNumeroInvalido(conteudo), carregado.erro().mensagem());
        VERIFICA(!carregado.erro().mensagem().empty(), "erro sem mensagem");
        return;
    }
    VERIFICA(!temNumeroInvalido(conteudo), descreve(tabela));
    for (int slot = 1; slot <= kTotalSlots; ++slot) {
        VERIFICA(Apara(tabela[slot]) == tabela[slot], visivel(tabela[slot]));
    }
    tabela[16] = pasta();
    verificaRegravacao(tabela, conteudo);
}

void tabelaRegravada(std::string_view entrada) {
    const auto p = fuzz::partes(entrada, kTotalSlots + 1);
    TabelaParametros tabela;
    for (std::size_t i = 0; i < p.size() && i < static_cast<std::size_t>(kTotalSlots); ++i) {
        tabela[static_cast<int>(i) + 1] = std::string(p[i]);
    }
    tabela[16] = pasta();
    const std::string_view anterior = p.size() > static_cast<std::size_t>(kTotalSlots) ? p.back() : "";
    fuzz::gravaArquivo(arquivo(), anterior);
    verificaRegravacao(tabela, anterior);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    fuzz::esvaziaPasta();
    const std::string_view resto = fuzz::comoTexto(dados + 1, tamanho - 1);
    if (dados[0] % 2 == 0) {
        arquivoCarregadoERegravado(resto);
    } else {
        tabelaRegravada(resto);
    }
    return 0;
}
