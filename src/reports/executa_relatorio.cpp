/*
 * The reports' entry point. recusaRelatorio checks the request first. escreveCorpo picks the
 * report writer by type. escreveAceito turns the writer's result into a DesfechoRelatorio and
 * either concludes or drops the body. geraRelatorio adds the files: it creates the body file,
 * builds the page from it once the body is whole, and deletes the body file. Every failure becomes
 * one more message in the outcome.
 */
#include "reports/executa_relatorio.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/registros.h"
#include "reports/a_gerar.h"
#include "reports/arquivo_gerado.h"
#include "reports/cadastros.h"
#include "reports/extrato_cliente.h"
#include "reports/listagens.h"
#include "reports/lucro.h"
#include "reports/movimento.h"
#include "reports/retorno.h"

#include <memory>

namespace veldra {

namespace {

// The report body of the request, no refusal asked.
Resultado<ResultadoRelatorio> escreveCorpo(const PedidoRelatorio& p, const TabelaParametros& tabela,
                                           const Agora& agora, CorpoRelatorio& corpo) {
    // The mode and period are worked out once for every case, though only the listings, the
    // statement and Lucro use them.
    const ModoConvenio modo = modoConvenio(tabela);
    const Periodo periodo{p.de, p.ate};
    switch (p.tipo) {
    case TipoRelatorio::AGerarData:
        return relatorioAGerarPorData(tabela, p.data, anoDe(agora), corpo);
    case TipoRelatorio::AGerarTodos:
        // An empty DataEvento in the request falls back to today's date from `agora`.
        return relatorioAGerarTodos(tabela, p.dataEvento.empty() ? agora.data : p.dataEvento, corpo);
    case TipoRelatorio::Movimento:
        return relatorioMovimento(tabela, p.data, corpo);
    case TipoRelatorio::Pendentes:
        return relatorioListagem(tabela, Listagem::Pendentes, periodo, modo, corpo);
    case TipoRelatorio::Todos:
        return relatorioListagem(tabela, Listagem::Todos, periodo, modo, corpo);
    case TipoRelatorio::Removidos:
        return relatorioListagem(tabela, Listagem::Removidos, periodo, modo, corpo);
    case TipoRelatorio::Concluidos:
        return relatorioListagem(tabela, Listagem::Concluidos, periodo, modo, corpo);
    case TipoRelatorio::Rejeitados:
        return relatorioListagem(tabela, Listagem::Rejeitados, periodo, modo, corpo);
    case TipoRelatorio::Cliente:
        return relatorioExtratoCliente(tabela, p.cliente, p.removidos, modo, corpo);
    case TipoRelatorio::Clientes:
        return relatorioCadastro(tabela, Cadastro::Clientes, corpo);
    case TipoRelatorio::Agencias:
        return relatorioCadastro(tabela, Cadastro::Agencias, corpo);
    case TipoRelatorio::Grupos:
        return relatorioCadastro(tabela, Cadastro::Grupos, corpo);
    case TipoRelatorio::ArquivoGerado:
        return relatorioArquivoGerado(p.arquivo, corpo);
    case TipoRelatorio::Log:
        return relatorioLogRetorno(tabela, corpo);
    // Lucro leaves the switch, so the return after it serves Lucro and any value the cases do not
    // list.
    case TipoRelatorio::Lucro:
        break;
    }
    return relatorioLucro(tabela, periodo, corpo);
}

// An outcome carrying one message and no page (pagina stays false).
DesfechoRelatorio semPagina(std::string mensagem) {
    DesfechoRelatorio d;
    d.mensagens.push_back(std::move(mensagem));
    return d;
}

// escreveRelatorio once the request has passed the refusal.
DesfechoRelatorio escreveAceito(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                const Agora& agora, CorpoRelatorio& corpo) {
    const auto resultado = escreveCorpo(pedido, tabela, agora, corpo);
    // A writer error leaves no title or page; the partial body is dropped.
    if (!resultado) {
        corpo.descarta();
        return semPagina(resultado.erro().mensagem());
    }
    DesfechoRelatorio d;
    d.titulo = resultado->titulo;
    d.dataEvento = resultado->dataEvento;
    // The report's own message comes first, ahead of any later file error, matching the order the
    // messages are shown in.
    if (!resultado->mensagem.empty()) {
        d.mensagens.push_back(resultado->mensagem);
    }
    // A report may give a message but no page, such as an empty listing; its body is dropped and
    // pagina stays false.
    if (!resultado->pagina) {
        corpo.descarta();
        return d;
    }
    // If handing over the body fails, its message is added and pagina stays false.
    if (auto gravado = corpo.conclui(); !gravado) {
        d.mensagens.push_back(gravado.erro().mensagem());
        return d;
    }
    d.pagina = true;
    return d;
}

} // namespace

std::optional<std::string> recusaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela) {
    // Removed entries are read by the Removidos listing and by the client statement when its
    // removidos box is ticked.
    const bool usaRemovidos = pedido.tipo == TipoRelatorio::Removidos ||
                              (pedido.tipo == TipoRelatorio::Cliente && pedido.removidos);
    if (usaRemovidos && !existeArquivo(tabela.pastaDados(), kArquivoRemovidos)) {
        return std::string("Não existem lançamentos removidos: o arquivo Veldra5.bin não existe."_w);
    }
    // Only the client statement needs the name check.
    if (pedido.tipo != TipoRelatorio::Cliente) {
        return std::nullopt;
    }
    const auto achou = existeCliente(tabela, pedido.cliente);
    if (!achou) {
        // A read error of the client file becomes the refusal's text.
        return achou.erro().mensagem();
    }
    if (!*achou) {
        // The name is quoted trimmed, matching the trimmed comparison in existeCliente.
        return std::string("Não há cliente cadastrado com o nome \""_w)
            .append(Apara(pedido.cliente))
            .append("\".");
    }
    return std::nullopt;
}

VariantePagina variantePagina(TipoRelatorio tipo) {
    return tipo == TipoRelatorio::Cliente ? VariantePagina::Extrato : VariantePagina::JanelaPrincipal;
}

DesfechoRelatorio escreveRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                   const Agora& agora, CorpoRelatorio& corpo) {
    if (auto recusa = recusaRelatorio(pedido, tabela)) {
        return semPagina(std::move(*recusa));
    }
    return escreveAceito(pedido, tabela, agora, corpo);
}

ArquivosRelatorio ArquivosRelatorio::daPasta(const std::filesystem::path& pastaPrograma) {
    return {localizaArquivo(pastaPrograma, "relatorio.tmp"),
            localizaArquivo(pastaPrograma, "Relatorio.html")};
}

DesfechoRelatorio geraRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                const Agora& agora, const ArquivosRelatorio& arquivos,
                                const AntesDeRenomear& antesDeRenomear) {
    if (auto recusa = recusaRelatorio(pedido, tabela)) {
        return semPagina(std::move(*recusa));
    }
    // The body file is created only after the refusal check, so a refused run touches no file.
    auto corpo = CorpoEmDescritor::criaArquivo(arquivos.corpo);
    if (!corpo) {
        return semPagina(corpo.erro().mensagem());
    }
    DesfechoRelatorio d = escreveAceito(pedido, tabela, agora, **corpo);
    // The body file must be closed before montaPagina reads it back.
    corpo->reset(); // closes the body file
    if (d.pagina) {
        // The page is built only when escreveAceito kept a whole body. On failure, the message is
        // added and pagina is cleared, so the caller opens nothing.
        if (auto pagina = montaPagina(arquivos.corpo, arquivos.pagina, d.titulo, agora,
                                      variantePagina(pedido.tipo), antesDeRenomear);
            !pagina) {
            d.mensagens.push_back(pagina.erro().mensagem());
            d.pagina = false;
        } else {
            d.arquivoPagina = arquivos.pagina;
        }
    }
    // montaPagina has deleted it after a whole page; after anything else it goes here.
    (void)apagaArquivo(arquivos.corpo);
    return d;
}

DesfechoRelatorio geraRelatorioNaPasta(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                       const Agora& agora, const std::filesystem::path& pastaPrograma,
                                       const AntesDeRenomear& antesDeRenomear) {
    return geraRelatorio(pedido, tabela, agora, ArquivosRelatorio::daPasta(pastaPrograma), antesDeRenomear);
}

} // namespace veldra
