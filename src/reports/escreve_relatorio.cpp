#include "reports/escreve_relatorio.h"

#include "data/arquivos.h"
#include "reports/formato_texto.h"
#include "reports/monta_relatorio.h"

#include <memory>

namespace veldra {

VariantePagina variantePagina(TipoRelatorio tipo) {
    return tipo == TipoRelatorio::Cliente ? VariantePagina::Extrato : VariantePagina::JanelaPrincipal;
}

DesfechoRelatorio escreveCorpo(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                               const Agora& agora, CorpoRelatorio& corpo) {
    FormatoTexto texto(corpo);
    DesfechoRelatorio d = montaRelatorio(pedido, tabela, agora, texto);
    if (!d.completo) {
        corpo.descarta();
        return d;
    }
    if (auto gravado = corpo.conclui(); !gravado) {
        d.mensagens.push_back(gravado.erro().mensagem());
        d.completo = false;
    }
    return d;
}

ArquivosRelatorio ArquivosRelatorio::daPasta(const std::filesystem::path& pastaPrograma) {
    return {localizaArquivo(pastaPrograma, "relatorio.tmp"),
            localizaArquivo(pastaPrograma, "Relatorio.html")};
}

DesfechoRelatorio escreveRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                   const Agora& agora, const ArquivosRelatorio& arquivos,
                                   const AntesDeRenomear& antesDeRenomear) {
    if (auto recusa = recusaRelatorio(pedido, tabela)) {
        return DesfechoRelatorio::interrompido(std::move(*recusa));
    }
    auto corpo = CorpoEmDescritor::criaArquivo(arquivos.corpo);
    if (!corpo) {
        return DesfechoRelatorio::interrompido(corpo.erro().mensagem());
    }
    DesfechoRelatorio d = escreveCorpo(pedido, tabela, agora, **corpo);
    corpo->reset(); // closes the body file
    if (d.completo) {
        if (auto pagina = escrevePagina(arquivos.corpo, arquivos.pagina, d.titulo, agora,
                                        variantePagina(pedido.tipo), antesDeRenomear);
            !pagina) {
            d.mensagens.push_back(pagina.erro().mensagem());
            d.completo = false;
        } else {
            d.arquivoPagina = arquivos.pagina;
        }
    }
    // escrevePagina has deleted it after a whole page; after anything else it goes here.
    (void)apagaArquivo(arquivos.corpo);
    return d;
}

DesfechoRelatorio escreveRelatorioNaPasta(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                          const Agora& agora, const std::filesystem::path& pastaPrograma,
                                          const AntesDeRenomear& antesDeRenomear) {
    return escreveRelatorio(pedido, tabela, agora, ArquivosRelatorio::daPasta(pastaPrograma),
                            antesDeRenomear);
}

} // namespace veldra
