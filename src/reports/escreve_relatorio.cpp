/*
 * Builds a report into file outputs. escreveCorpo formats the report as text into a CorpoRelatorio
 * through FormatoTexto. escreveSaidas builds it once into one or more SaidaEmArquivo and then
 * concludes each. escreveRelatorio checks the refusal, creates the page output from the report
 * type, and runs escreveSaidas on it. Nothing is concluded unless montaRelatorio reports the
 * outcome as complete.
 */
#include "reports/escreve_relatorio.h"

#include "reports/formato_texto.h"
#include "reports/monta_relatorio.h"

namespace veldra {

VariantePagina variantePagina(TipoRelatorio tipo) {
    return tipo == TipoRelatorio::Cliente ? VariantePagina::Extrato : VariantePagina::JanelaPrincipal;
}

DesfechoRelatorio escreveCorpo(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                               const Agora& agora, CorpoRelatorio& corpo) {
    FormatoTexto texto(corpo);
    DesfechoRelatorio d = montaRelatorio(pedido, tabela, agora, texto);
    // On an incomplete run, the held-back body is discarded and the outcome is returned with its
    // messages as they stand.
    if (!d.completo) {
        corpo.descarta();
        return d;
    }
    // A failure while handing over the body adds its message and makes the run incomplete.
    if (auto gravado = corpo.conclui(); !gravado) {
        d.mensagens.push_back(gravado.erro().mensagem());
        d.completo = false;
    }
    return d;
}

DesfechoRelatorio escreveSaidas(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                const Agora& agora, std::span<SaidaEmArquivo* const> saidas,
                                Andamento* andamento) {
    // The fan-out is built even for a single output; it only becomes the destination when there
    // are several.
    SaidasRelatorio todas(std::vector<SaidaRelatorio*>(saidas.begin(), saidas.end()));
    // One output takes the rows straight, without the call of the fan-out per row.
    SaidaRelatorio& destino = saidas.size() == 1 ? static_cast<SaidaRelatorio&>(*saidas[0]) : todas;
    DesfechoRelatorio d = montaRelatorio(pedido, tabela, agora, destino, andamento);
    // An incomplete build returns before any output is concluded.
    if (!d.completo) {
        return d;
    }
    // Every output is concluded even after an earlier one failed, so each failure adds its own
    // message.
    for (SaidaEmArquivo* saida : saidas) {
        if (auto r = saida->conclui(); !r) {
            d.mensagens.push_back(r.erro().mensagem());
            d.completo = false;
        }
    }
    return d;
}

DesfechoRelatorio escreveRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                   const Agora& agora, const ArquivosRelatorio& arquivos,
                                   const AntesDeRenomear& antesDeRenomear) {
    if (auto recusa = recusaRelatorio(pedido, tabela)) {
        return DesfechoRelatorio::interrompido(std::move(*recusa));
    }
    auto pagina = criaSaidaPagina(arquivos, variantePagina(pedido.tipo), antesDeRenomear);
    if (!pagina) {
        // A page output that cannot be created ends the run before any building.
        return DesfechoRelatorio::interrompido(pagina.erro().mensagem());
    }
    SaidaEmArquivo* const saidas[] = {pagina->get()};
    DesfechoRelatorio d = escreveSaidas(pedido, tabela, agora, saidas);
    // The page path is reported only for a complete run.
    if (d.completo) {
        d.arquivoPagina = arquivos.pagina;
    }
    return d;
}

DesfechoRelatorio escreveRelatorioNaPasta(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                          const Agora& agora, const std::filesystem::path& pastaPrograma,
                                          const AntesDeRenomear& antesDeRenomear) {
    return escreveRelatorio(pedido, tabela, agora, ArquivosRelatorio::daPasta(pastaPrograma),
                            antesDeRenomear);
}

} // namespace veldra
