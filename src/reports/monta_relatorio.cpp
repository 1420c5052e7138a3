/*
 * Checks a report request, describes it and hands it to the builder of its type. montaRelatorio
 * runs recusaRelatorio first, so a refused request never starts the output. infoRelatorio then
 * fills the description every output carries, and a Construcao bundles the parameter table, its
 * agreement mode, the output, that description and the progress for montaAceito, which picks the
 * builder by the request's type.
 */
#include "reports/monta_relatorio.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/registros.h"
#include "reports/a_gerar.h"
#include "reports/arquivo_gerado.h"
#include "reports/arquivo_retorno.h"
#include "reports/cadastros.h"
#include "reports/extrato_cliente.h"
#include "reports/listagens.h"
#include "reports/lucro.h"
#include "reports/movimento.h"
#include "reports/rejeicoes.h"
#include "reports/resumo.h"
#include "reports/retorno.h"

namespace veldra {

namespace {

// The report's builder, no refusal asked.
DesfechoRelatorio montaAceito(const PedidoRelatorio& p, const Agora& agora, Construcao& c) {
    // Built for every type, though only the listings, the rejection reasons and the profit report
    // take it.
    const Periodo periodo{p.de, p.ate};
    switch (p.tipo) {
    case TipoRelatorio::AGerarData:
        return montaAGerarPorData(c, p.data, anoDe(agora));
    case TipoRelatorio::AGerarTodos:
        // An empty event date means today's date.
        return montaAGerarTodos(c, p.dataEvento.empty() ? agora.data : p.dataEvento);
    case TipoRelatorio::Movimento:
        return montaMovimento(c, p.data);
    case TipoRelatorio::Pendentes:
        return montaListagem(c, Listagem::Pendentes, periodo);
    case TipoRelatorio::Todos:
        return montaListagem(c, Listagem::Todos, periodo);
    case TipoRelatorio::Removidos:
        return montaListagem(c, Listagem::Removidos, periodo);
    case TipoRelatorio::Concluidos:
        return montaListagem(c, Listagem::Concluidos, periodo);
    case TipoRelatorio::Rejeitados:
        return montaListagem(c, Listagem::Rejeitados, periodo);
    case TipoRelatorio::Motivos:
        return montaRejeicoes(c, periodo);
    case TipoRelatorio::Cliente:
        return montaExtratoCliente(c, p.cliente, p.removidos);
    case TipoRelatorio::Clientes:
        return montaCadastro(c, Cadastro::Clientes);
    case TipoRelatorio::Agencias:
        return montaCadastro(c, Cadastro::Agencias);
    case TipoRelatorio::Grupos:
        return montaCadastro(c, Cadastro::Grupos);
    case TipoRelatorio::ArquivoGerado:
        return montaArquivoGerado(c, p.arquivo);
    case TipoRelatorio::ArquivoRetorno:
        return montaArquivoRetorno(c, p.arquivo);
    case TipoRelatorio::Log:
        return montaLogRetorno(c);
    case TipoRelatorio::Resumo:
        // An unreadable current date falls back to day 1, month 1, year 1.
        return montaResumo(c, lerData(agora.data).value_or(Data{1, 1, 1}));
    // Lucro, and any value the switch does not list, reaches montaLucro after the switch.
    case TipoRelatorio::Lucro:
        break;
    }
    return montaLucro(c, periodo);
}

} // namespace

std::optional<std::string> recusaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela) {
    // Removed entries are read by the removed listing and by a client statement asked for removed
    // entries only.
    const bool usaRemovidos = pedido.tipo == TipoRelatorio::Removidos ||
                              (pedido.tipo == TipoRelatorio::Cliente && pedido.removidos);
    // Checked before the client's existence, so a missing file is the refusal even when the client
    // is also unknown.
    if (usaRemovidos && !existeArquivo(tabela.pastaDados(), kArquivoRemovidos)) {
        return std::string("Não existem lançamentos removidos: o arquivo Veldra5.bin não existe."_w);
    }
    if (pedido.tipo != TipoRelatorio::Cliente) {
        return std::nullopt;
    }
    // A failure while looking the client up turns its error message into the refusal.
    const auto achou = existeCliente(tabela, pedido.cliente);
    if (!achou) {
        return achou.erro().mensagem();
    }
    // The name is shown as Apara returns it, between quotes.
    if (!*achou) {
        return std::string("Não há cliente cadastrado com o nome \""_w)
            .append(Apara(pedido.cliente))
            .append("\".");
    }
    return std::nullopt;
}

InfoRelatorio infoRelatorio(const PedidoRelatorio& p, const TabelaParametros& tabela, const Agora& agora) {
    InfoRelatorio info;
    info.codigoConvenio = std::string(tabela.codigoConvenioCurto());
    info.nomeConvenio = tabela.nomeConvenio();
    info.agora = agora;
    auto& e = info.entradas;
    // The entries mirror each builder's inputs; the period ones fall to the default branch, and
    // only types usaPeriodo accepts show it.
    switch (p.tipo) {
    case TipoRelatorio::AGerarData:
        e.push_back({"Data", CompletaData(p.data, anoDe(agora))});
        break;
    case TipoRelatorio::AGerarTodos:
        e.push_back({"Movimento de", p.dataEvento.empty() ? agora.data : p.dataEvento});
        break;
    case TipoRelatorio::Movimento:
        e.push_back({"Data", p.data});
        break;
    case TipoRelatorio::Cliente:
        e.push_back({"Cliente", std::string(Apara(p.cliente))});
        e.push_back({std::string("Só os removidos"_w), p.removidos ? "Sim" : std::string("Não"_w)});
        break;
    case TipoRelatorio::ArquivoGerado:
    case TipoRelatorio::ArquivoRetorno:
        e.push_back({"Arquivo", nomeParaMensagem(p.arquivo)});
        break;
    case TipoRelatorio::Resumo:
        e.push_back({"Data", agora.data});
        break;
    default:
        if (usaPeriodo(p.tipo)) {
            e.push_back({std::string("Período"_w), p.de + " a " + p.ate});
        }
        break;
    }
    return info;
}

DesfechoRelatorio montaRelatorio(const PedidoRelatorio& pedido, const TabelaParametros& tabela,
                                 const Agora& agora, SaidaRelatorio& saida, Andamento* andamento) {
    // A refusal becomes an interrupted outcome; no builder runs and nothing is written to `saida`.
    if (auto recusa = recusaRelatorio(pedido, tabela)) {
        return DesfechoRelatorio::interrompido(std::move(*recusa));
    }
    InfoRelatorio info = infoRelatorio(pedido, tabela, agora);
    Construcao c{tabela, modoConvenio(tabela), saida, info, andamento};
    return montaAceito(pedido, agora, c);
}

} // namespace veldra
