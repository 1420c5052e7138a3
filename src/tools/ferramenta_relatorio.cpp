#include "tools/ferramenta_relatorio.h"

#include "common/cp1252.h"
#include "common/data.h"
#include "data/parametros.h"
#include "reports/escreve_relatorio.h"
#include "reports/monta_relatorio.h"
#include "tools/linha_comando.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

namespace veldra {

namespace {

constexpr std::string_view kVejaAjuda = "Use veldra9-relatorio --help para ver os relatórios e as opções.\n";

// A message of the program (Windows-1252, "\r" between lines) as the terminal shows it,
// without a line end.
std::string paraTerminal(std::string_view mensagem) {
    std::string texto = paraUtf8(mensagem);
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    return texto;
}

SaidaFerramenta saida(const DesfechoRelatorio& d) {
    SaidaFerramenta s{d.completo ? 0 : 1, {}, {}};
    for (const auto& mensagem : d.mensagens) {
        s.erros.append(paraTerminal(mensagem)).push_back('\n');
    }
    return s;
}

// Opens the outputs the command line asks for ("-": `saidaPadrao`); the body to `saidaPadrao`
// when it asks for none.
Resultado<std::vector<std::unique_ptr<SaidaEmArquivo>>> abreSaidas(const LinhaComando& linha,
                                                                   CorpoRelatorio& saidaPadrao) {
    std::vector<std::unique_ptr<SaidaEmArquivo>> saidas;
    if (linha.html) {
        // The body goes to a work file beside the page, as relatorio.tmp does for the desktop
        // program.
        std::filesystem::path corpo = *linha.html;
        corpo += ".corpo.tmp";
        auto pagina = criaSaidaPagina({corpo, *linha.html}, variantePagina(linha.pedido.tipo));
        if (!pagina) {
            return pagina.erro();
        }
        saidas.push_back(std::move(*pagina));
    }
    if (linha.texto) {
        if (*linha.texto == "-") {
            saidas.push_back(saidaTextoEm(saidaPadrao));
        } else if (auto t = criaSaidaTexto(*linha.texto); t) {
            saidas.push_back(std::move(*t));
        } else {
            return t.erro();
        }
    }
    if (linha.csv) {
        if (*linha.csv == "-") {
            saidas.push_back(saidaCsvEm(saidaPadrao));
        } else if (auto c = criaSaidaCsv(*linha.csv); c) {
            saidas.push_back(std::move(*c));
        } else {
            return c.erro();
        }
    }
    if (linha.xlsx) {
        auto x = *linha.xlsx == "-" ? saidaXlsxEm(saidaPadrao) : criaSaidaXlsx(*linha.xlsx);
        if (!x) {
            return x.erro();
        }
        saidas.push_back(std::move(*x));
    }
    if (saidas.empty()) {
        saidas.push_back(saidaTextoEm(saidaPadrao));
    }
    return saidas;
}

SaidaFerramenta executaPedido(const LinhaComando& linha, const Agora& agora, CorpoRelatorio& saidaPadrao) {
    TabelaParametros tabela;
    if (auto carga = carregaParametros(tabela, linha.pasta); !carga) {
        return SaidaFerramenta{1, paraTerminal(carga.erro().mensagem()) + "\n", {}};
    }
    if (auto recusa = recusaRelatorio(linha.pedido, tabela)) {
        return saida(DesfechoRelatorio::interrompido(std::move(*recusa)));
    }
    auto saidas = abreSaidas(linha, saidaPadrao);
    if (!saidas) {
        return saida(DesfechoRelatorio::interrompido(saidas.erro().mensagem()));
    }
    std::vector<SaidaEmArquivo*> todas;
    for (const auto& s : *saidas) {
        todas.push_back(s.get());
    }
    const DesfechoRelatorio d = escreveSaidas(linha.pedido, tabela, agora, todas);
    if (!d.completo) {
        // What went to the standard output stops where the report stopped.
        saidaPadrao.descarta();
    }
    return saida(d);
}

// The local date and time of an instant, when it falls on a date the program can read (years
// 1 to 9999).
std::optional<Agora> agoraDe(std::time_t instante) {
    std::tm local{};
    if (localtime_r(&instante, &local) == nullptr || local.tm_year < 1 - 1900 ||
        local.tm_year > 9999 - 1900) {
        return std::nullopt;
    }
    char hora[16];
    std::strftime(hora, sizeof hora, "%H:%M:%S", &local);
    // Not strftime's %Y, which writes year 999 with three digits.
    return Agora{formataData(Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}), hora};
}

} // namespace

Agora agoraDoAmbiente() {
    // A SOURCE_DATE_EPOCH that is no number, or an instant no calendar date of the program
    // can show, is ignored: the clock is used, as when it is not set.
    if (const char* sde = std::getenv("SOURCE_DATE_EPOCH"); sde != nullptr) {
        const std::string_view t(sde);
        std::time_t segundos = 0;
        const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), segundos);
        if (!t.empty() && erro == std::errc() && fim == t.data() + t.size()) {
            if (auto agora = agoraDe(segundos)) {
                return *agora;
            }
        }
    }
    if (auto agora = agoraDe(std::time(nullptr))) {
        return *agora;
    }
    // A clock outside years 1 to 9999: the first day the program can show.
    return Agora{"01/01/0001", "00:00:00"};
}

SaidaFerramenta executaFerramenta(const std::vector<std::string>& argumentos, const Agora& agora,
                                  CorpoRelatorio& corpo) {
    auto lida = leLinhaComando(argumentos);
    if (const auto* erro = std::get_if<ErroDeUso>(&lida)) {
        return SaidaFerramenta{2, erro->mensagem + "\n" + std::string(kVejaAjuda), {}};
    }
    const LinhaComando& linha = std::get<LinhaComando>(lida);
    if (linha.ajuda) {
        return SaidaFerramenta{0, {}, std::string(kAjudaFerramenta)};
    }
    if (const auto erro = erroNasDatas(linha.pedido, agora)) {
        return SaidaFerramenta{2, paraTerminal(*erro) + "\n" + std::string(kVejaAjuda), {}};
    }
    return executaPedido(linha, agora, corpo);
}

} // namespace veldra
