#include "reports/lucro.h"

#include "common/texto.h"
#include "reports/pecas.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

namespace veldra {

using namespace pecas;

namespace {

struct Totais {
    Centavos devedor = 0;
    Centavos pago = 0;
    Centavos rejeitado = 0;

    void soma(const Totais& outro) {
        devedor = somaSaturada(devedor, outro.devedor);
        pago = somaSaturada(pago, outro.pago);
        rejeitado = somaSaturada(rejeitado, outro.rejeitado);
    }
};

struct HashNome {
    using is_transparent = void;
    std::size_t operator()(std::string_view nome) const { return std::hash<std::string_view>{}(nome); }
};

using TotaisPorNome = std::unordered_map<std::string, Totais, HashNome, std::equal_to<>>;

// The name (40 characters as stored) followed by the four money columns.
void escreveLinha(std::string_view nome, const Totais& t, std::string& saida, CorpoRelatorio& corpo) {
    saida.assign(nome);
    acrescentaTotal(saida, t.devedor, 15);
    acrescentaTotal(saida, t.pago, 15);
    acrescentaTotal(saida, t.rejeitado, 15);
    // What is still owed: the pending and the rejected amounts.
    const Centavos menosPago =
        t.pago == std::numeric_limits<Centavos>::min() ? std::numeric_limits<Centavos>::max() : -t.pago;
    acrescentaTotal(saida, somaSaturada(t.devedor, menosPago), 15);
    corpo.linha(saida);
}

} // namespace

// Lines of one name stand together when the file is in byte order, and a client's totals do
// not depend on the order of its lines: the totals are gathered by name in one pass and the
// names alone are put in byte order.
Resultado<ResultadoRelatorio> relatorioLucro(const TabelaParametros& parametros, const Periodo& periodo,
                                             CorpoRelatorio& corpo) {
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        return ResultadoRelatorio::semPagina(kSemPeriodo);
    }
    ResultadoRelatorio resultado;
    resultado.titulo = std::string("VELDRA 9 - Relatório de lucro de "_w).append(parametros[6]);
    auto leitor = abreDados(parametros, kArquivoLancamentos);
    if (!leitor) {
        return leitor.erro();
    }
    TotaisPorNome porNome;
    std::string ultimoNome;
    Totais* ultimo = nullptr;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const std::string_view data = Campo(linha, 41, 10);
        const auto chave = chaveDaData(data);
        if (!chave) {
            return erroDeData(*leitor, data);
        }
        if (!intervalo->contem(*chave)) {
            continue;
        }
        const std::string_view nome = Campo(linha, 1, 40);
        if (ultimo == nullptr || nome != ultimoNome) {
            auto it = porNome.find(nome);
            if (it == porNome.end()) {
                it = porNome.emplace(std::string(nome), Totais{}).first;
            }
            ultimo = &it->second;
            ultimoNome.assign(nome);
        }
        const Centavos valor = valorEmCentavos(Campo(linha, 67, 10));
        const std::string_view codigoRetorno = Campo(linha, 104, 2);
        ultimo->devedor = somaSaturada(ultimo->devedor, valor);
        if (codigoRetorno == "00") {
            ultimo->pago = somaSaturada(ultimo->pago, valor);
        } else if (codigoRetorno != "  ") {
            ultimo->rejeitado = somaSaturada(ultimo->rejeitado, valor);
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    const std::uint64_t linhas = leitor->numeroLinha();

    std::vector<const TotaisPorNome::value_type*> clientes;
    clientes.reserve(porNome.size());
    for (const auto& par : porNome) {
        clientes.push_back(&par);
    }
    std::sort(clientes.begin(), clientes.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });

    corpo.linha("NOME DO CLIENTE                             Tot Devedor       Tot Pago  Tot Rejeitado   Tot "
                "Pendente");
    corpo.linha(regua('_', 80));
    std::string saida;
    Totais pesquisa;
    for (const auto* cliente : clientes) {
        escreveLinha(cliente->first, cliente->second, saida, corpo);
        pesquisa.soma(cliente->second);
    }
    corpo.linha(regua('_', 80));
    escreveLinha(AlinhaEsquerda("Total da pesquisa:", 40), pesquisa, saida, corpo);
    corpo.linha(regua('_', 80));
    if (linhas == 0) {
        corpo.linha("Não existem lançamentos cadastrados para o período"_w);
        return resultado;
    }
    corpo.linha(regua('_', 80));
    std::string fechamento(" Banco de dados com ");
    acrescentaNumero(fechamento, linhas);
    fechamento.append(kLancamentosPonto);
    corpo.linha(fechamento);
    return resultado;
}

} // namespace veldra
