#include "reports/listagens.h"

#include "common/texto.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

namespace veldra {

namespace {

using namespace pecas;

constexpr std::string_view kCabecalhoA =
    "NOME DO CLIENTE                        CONTA                VALOR    DATA";
constexpr std::string_view kCabecalhoB =
    "NOME DO CLIENTE                      CONTA                VALOR    DATA";

struct Membro {
    std::string_view arquivo;
    std::string_view titulo; // followed by the agreement name
    std::string_view cabecalho;
};

Membro membro(Listagem listagem) {
    switch (listagem) {
    case Listagem::Todos:
        return {kArquivoLancamentos, "VELDRA 9  - TODOS LANÇAMENTOS DE "_w, kCabecalhoA};
    case Listagem::Removidos:
        return {kArquivoRemovidos, "VELDRA 9  - TODOS LANÇAMENTOS DE "_w, kCabecalhoA};
    case Listagem::Concluidos:
        return {kArquivoLancamentos, "VELDRA 9 - LANÇAMENTOS CONCLUÍDOS DE "_w, kCabecalhoB};
    case Listagem::Rejeitados:
        return {kArquivoLancamentos, "VELDRA 9 - LANÇAMENTOS REJEITADOS DE "_w, kCabecalhoB};
    case Listagem::Pendentes:
        break;
    }
    return {kArquivoLancamentos, "VELDRA 9  - LANÇAMENTOS PENDENTES "_w, kCabecalhoB};
}

// Whether the member lists an entry of this return code. Lines it passes over never reach
// the date test. The status is worked out only by the members that select by it: Todos and
// Removidos take every line, of whatever status.
bool seleciona(Listagem listagem, std::string_view codigoRetorno) {
    switch (listagem) {
    case Listagem::Concluidos:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Concluido;
    case Listagem::Rejeitados:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Rejeitado;
    case Listagem::Pendentes:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Pendente;
    case Listagem::Todos:
    case Listagem::Removidos:
        break;
    }
    return true;
}

} // namespace

Resultado<ResultadoRelatorio> relatorioListagem(const TabelaParametros& parametros, Listagem listagem,
                                                const Periodo& periodo, ModoConvenio modo,
                                                CorpoRelatorio& corpo) {
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        return ResultadoRelatorio::semPagina(kSemPeriodo);
    }
    const Membro m = membro(listagem);
    ResultadoRelatorio resultado;
    resultado.titulo = std::string(m.titulo).append(parametros.nomeConvenio());
    auto leitor = abreDados(parametros, m.arquivo);
    if (!leitor) {
        return leitor.erro();
    }
    corpo.linha(m.cabecalho);
    corpo.linha(regua('_', 80));
    std::uint64_t contagem = 0;
    Centavos total = 0;
    std::string linhaSaida;
    linhaSaida.reserve(160);
    LeitorDeDatas datas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (!seleciona(listagem, RegLancamento::kCodigoRetorno.de(linha))) {
            continue;
        }
        const std::string_view data = RegLancamento::kData.de(linha);
        const auto chave = datas.chave(data);
        if (!chave) {
            return erroDeData(*leitor, data);
        }
        if (!intervalo->contem(*chave)) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        linhaSaida.clear();
        acrescentaAlinhaEsquerda(linhaSaida, reg.nome, 30);
        reg.acrescentaContaFormatada(linhaSaida);
        linhaSaida.append("  ");
        acrescentaFormataValor(linhaSaida, reg.valor, 11);
        linhaSaida.push_back(' ');
        linhaSaida.append(reg.data);
        if (listagem == Listagem::Rejeitados) {
            linhaSaida.push_back(' ');
            acrescentaMensagemRetorno(linhaSaida, reg.codigoRetorno, modo);
        }
        corpo.linha(linhaSaida);
        ++contagem;
        total = somaSaturada(total, reg.centavos());
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    escreveFechamentoDeListagem(corpo, contagem, total, regua('_', 80), "Total  R$ ");
    return resultado;
}

} // namespace veldra
