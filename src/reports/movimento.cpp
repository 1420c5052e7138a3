#include "reports/movimento.h"

#include "common/texto.h"
#include "reports/pecas.h"

namespace veldra {

using namespace pecas;

Resultado<ResultadoRelatorio> relatorioMovimento(const TabelaParametros& parametros, std::string_view data,
                                                 CorpoRelatorio& corpo) {
    ResultadoRelatorio resultado;
    resultado.titulo = std::string(kTituloLancamentosPara).append(data);
    resultado.dataEvento = std::string(data);
    auto leitor = abreDados(parametros, kArquivoLancamentos);
    if (!leitor) {
        return leitor.erro();
    }
    escreveCabecalhoDeConvenio(corpo, parametros, kCabecalhoDoDia);
    const char letra = letraNatureza(parametros);
    // Only a debit agreement adds the day's amounts up; a credit one shows a total of 0,00.
    const bool soma = parametros.movimentoDeDebito();
    std::uint64_t contagem = 0;
    Centavos total = 0;
    std::string linhaSaida;
    linhaSaida.reserve(128);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (RegLancamento::kData.de(linha) != data) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        linhaSaida.clear();
        acrescentaDetalheDoDia(linhaSaida, reg, letra);
        corpo.linha(linhaSaida);
        ++contagem;
        if (soma) {
            total = somaSaturada(total, reg.centavos());
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    if (contagem == 0) {
        corpo.linha(std::string("Não existem lançamentos para "_w).append(data));
        return resultado;
    }
    corpo.linha(regua('_', 80));
    corpo.linha(linhaConvenio(parametros));
    corpo.linha("RESUMO DO RELATORIO DE " + parametros.servico());
    std::string movimento = "Movimento de " + std::string(data) + "  ";
    acrescentaNumero(movimento, contagem);
    movimento.append(kLancamentosPonto);
    corpo.linha(movimento);
    corpo.linha(linhaTotal("Total  R$ ", total));
    return resultado;
}

} // namespace veldra
