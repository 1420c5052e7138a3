#include "reports/a_gerar.h"

#include "common/data.h"
#include "common/texto.h"
#include "reports/pecas.h"
#include "reports/pedido_relatorio.h"

namespace veldra {

namespace {

using namespace pecas;

// The two members differ in the date test, the detail line, the title, the head and the
// message for no entries.
Resultado<ResultadoRelatorio> aSerGerado(const TabelaParametros& parametros, std::string_view dataEvento,
                                         bool porData, CorpoRelatorio& corpo) {
    ResultadoRelatorio resultado;
    if (porData) {
        resultado.titulo = std::string(kTituloLancamentosPara).append(dataEvento);
        resultado.dataEvento = std::string(dataEvento);
    } else {
        resultado.titulo = std::string("VELDRA 9  - LANÇAMENTOS PENDENTES "_w);
    }
    auto leitor = abreDados(parametros, kArquivoLancamentos);
    if (!leitor) {
        return leitor.erro();
    }
    escreveCabecalhoDeConvenio(
        corpo, parametros,
        porData ? kCabecalhoDoDia
                : "NOME DO CLIENTE               CONTA               DATA                 VALOR");
    const char letra = letraNatureza(parametros);
    std::uint64_t contagem = 0;
    Centavos total = 0;
    std::string linhaSaida;
    linhaSaida.reserve(128);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (porData && RegLancamento::kData.de(linha) != dataEvento) {
            continue;
        }
        if (!RegLancamento::nsaEmBranco(RegLancamento::kNsaRemessa.de(linha))) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        linhaSaida.clear();
        if (porData) {
            acrescentaDetalheDoDia(linhaSaida, reg, letra);
        } else {
            acrescentaAlinhaEsquerda(linhaSaida, reg.nome, 30);
            reg.acrescentaContaFormatada(linhaSaida);
            linhaSaida.push_back(' ');
            acrescentaZerosEsquerda(linhaSaida, reg.data, 10);
            linhaSaida.push_back(' ');
            acrescentaFormataValor(linhaSaida, reg.valor, 15);
            linhaSaida.push_back(' ');
            linhaSaida.push_back(letra);
        }
        corpo.linha(linhaSaida);
        ++contagem;
        if (reg.entraNaSoma()) {
            total = somaSaturada(total, reg.centavos());
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    if (contagem == 0) {
        resultado.mensagem = porData ? std::string("Não existem lançamentos para "_w).append(dataEvento)
                                     : std::string("Não existem lançamentos pendentes."_w);
        return resultado;
    }
    corpo.linha(regua('_', 80));
    corpo.linha(linhaConvenio(parametros));
    corpo.linha("RESUMO DO RELATORIO DE " + parametros.servico());
    corpo.linha("A SER GERADO EM " + parametros.pastaRemessa());
    std::string movimento = "Movimento de " + std::string(dataEvento) + "  com ";
    acrescentaNumero(movimento, contagem);
    movimento.append(kLancamentosPonto);
    corpo.linha(movimento);
    corpo.linha(linhaTotal("Total  R$ ", total));
    corpo.linha(std::string("O Último Nsa foi = "_w)
                    .append(parametros.ultimoNsa())
                    .append(" gerado em ")
                    .append(parametros.dataUltimoNsa()));
    corpo.linha(std::string("Será transmitido pelo programa "_w).append(parametros.programaTransmissao()));
    return resultado;
}

} // namespace

Resultado<ResultadoRelatorio> relatorioAGerarPorData(const TabelaParametros& parametros,
                                                     std::string_view dataDigitada, int anoAtual,
                                                     CorpoRelatorio& corpo) {
    const std::string data = CompletaData(dataDigitada, anoAtual);
    if (dataCompletaInvalida(data)) {
        return ResultadoRelatorio::semPagina(kMensagemDataInvalidaTenteNovamente);
    }
    return aSerGerado(parametros, data, true, corpo);
}

Resultado<ResultadoRelatorio> relatorioAGerarTodos(const TabelaParametros& parametros,
                                                   std::string_view dataEvento, CorpoRelatorio& corpo) {
    return aSerGerado(parametros, dataEvento, false, corpo);
}

} // namespace veldra
