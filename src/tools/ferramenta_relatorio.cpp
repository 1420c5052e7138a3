#include "tools/ferramenta_relatorio.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/registros.h"
#include "reports/a_gerar.h"
#include "reports/arquivo_gerado.h"
#include "reports/cadastros.h"
#include "reports/extrato_cliente.h"
#include "reports/listagens.h"
#include "reports/lucro.h"
#include "reports/movimento.h"
#include "reports/pagina.h"
#include "reports/retorno.h"
#include "tools/pedido.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace veldra {

namespace {

// A message of the program (Windows-1252, "\r" between lines) as the terminal shows it.
std::string paraTerminal(std::string_view mensagem) {
    std::string texto = paraUtf8(mensagem);
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    texto.push_back('\n');
    return texto;
}

SaidaFerramenta semPagina(std::string_view mensagem) {
    return SaidaFerramenta{1, paraTerminal(mensagem), {}};
}

int anoDe(const Agora& agora) {
    int ano = 0;
    const std::string_view t = Campo(agora.data, 7, 4);
    std::from_chars(t.data(), t.data() + t.size(), ano);
    return ano;
}

Resultado<ResultadoRelatorio> roda(const Pedido& p, const TabelaParametros& tabela, const Agora& agora,
                                   CorpoRelatorio& corpo) {
    const ModoConvenio modo = modoConvenio(tabela);
    const Periodo periodo{p.de, p.ate};
    switch (p.tipo) {
    case TipoRelatorio::AGerarData:
        return relatorioAGerarPorData(tabela, p.data, anoDe(agora), corpo);
    case TipoRelatorio::AGerarTodos:
        return relatorioAGerarTodos(tabela, p.dataEvento.value_or(agora.data), corpo);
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
        return relatorioExtratoCliente(tabela, p.nome, p.removidos, modo, corpo);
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
    case TipoRelatorio::Lucro:
        break;
    }
    return relatorioLucro(tabela, periodo, corpo);
}

// What the desktop program refuses before a report starts: the removed entries without their
// file (its menu item and tick box are disabled then) and a name that is not in the client
// list. A message, or nothing.
std::optional<std::string> recusa(const Pedido& p, const TabelaParametros& tabela) {
    const bool usaRemovidos =
        p.tipo == TipoRelatorio::Removidos || (p.tipo == TipoRelatorio::Cliente && p.removidos);
    if (usaRemovidos && !existeArquivo(tabela.pastaDados(), kArquivoRemovidos)) {
        return std::string("Não existem lançamentos removidos: o arquivo Veldra5.bin não existe."_w);
    }
    if (p.tipo != TipoRelatorio::Cliente) {
        return std::nullopt;
    }
    auto nomes = nomesDosClientes(tabela);
    if (!nomes) {
        return nomes.erro().mensagem();
    }
    const bool achou = std::any_of(nomes->begin(), nomes->end(),
                                   [&](const std::string& item) { return mesmoCliente(item, p.nome); });
    if (!achou) {
        return std::string("Não há cliente cadastrado com o nome \""_w).append(Apara(p.nome)).append("\".");
    }
    return std::nullopt;
}

SaidaFerramenta executaPedido(const Pedido& p, const Agora& agora, CorpoRelatorio& saidaPadrao) {
    TabelaParametros tabela;
    if (auto carga = carregaParametros(tabela, p.pasta); !carga) {
        return semPagina(carga.erro().mensagem());
    }
    if (const auto mensagem = recusa(p, tabela)) {
        return semPagina(*mensagem);
    }
    // With --html the body goes to a work file beside the page, as relatorio.tmp does for the
    // desktop program, and the page is built from it.
    std::unique_ptr<CorpoEmDescritor> arquivoCorpo;
    std::filesystem::path caminhoCorpo;
    CorpoRelatorio* corpo = &saidaPadrao;
    if (p.html) {
        caminhoCorpo = *p.html;
        caminhoCorpo += ".corpo.tmp";
        auto criado = CorpoEmDescritor::criaArquivo(caminhoCorpo);
        if (!criado) {
            return semPagina(criado.erro().mensagem());
        }
        arquivoCorpo = std::move(*criado);
        corpo = arquivoCorpo.get();
    }
    const auto falha = [&](std::string erros) {
        corpo->descarta();
        arquivoCorpo.reset();
        if (p.html) {
            (void)apagaArquivo(caminhoCorpo);
        }
        return SaidaFerramenta{1, std::move(erros), {}};
    };

    const auto resultado = roda(p, tabela, agora, *corpo);
    if (!resultado) {
        return falha(paraTerminal(resultado.erro().mensagem()));
    }
    std::string erros = resultado->mensagem.empty() ? std::string() : paraTerminal(resultado->mensagem);
    if (!resultado->pagina) {
        return falha(std::move(erros));
    }
    if (auto gravado = corpo->conclui(); !gravado) {
        return falha(erros + paraTerminal(gravado.erro().mensagem()));
    }
    if (p.html) {
        arquivoCorpo.reset();
        const auto variante =
            p.tipo == TipoRelatorio::Cliente ? VariantePagina::Extrato : VariantePagina::JanelaPrincipal;
        if (auto pagina = montaPagina(caminhoCorpo, *p.html, resultado->titulo, agora, variante); !pagina) {
            return falha(erros + paraTerminal(pagina.erro().mensagem()));
        }
    }
    return SaidaFerramenta{0, std::move(erros), {}};
}

} // namespace

Agora agoraDoAmbiente() {
    std::time_t instante = std::time(nullptr);
    if (const char* sde = std::getenv("SOURCE_DATE_EPOCH"); sde != nullptr) {
        const std::string_view t(sde);
        long long segundos = 0;
        const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), segundos);
        if (!t.empty() && erro == std::errc() && fim == t.data() + t.size()) {
            instante = static_cast<std::time_t>(segundos);
        }
    }
    std::tm local{};
    localtime_r(&instante, &local);
    char data[16];
    char hora[16];
    std::strftime(data, sizeof data, "%d/%m/%Y", &local);
    std::strftime(hora, sizeof hora, "%H:%M:%S", &local);
    return Agora{data, hora};
}

SaidaFerramenta executaFerramenta(const std::vector<std::string>& argumentos, const Agora& agora,
                                  CorpoRelatorio& corpo) {
    auto pedido = lePedido(argumentos);
    if (const auto* erro = std::get_if<ErroDeUso>(&pedido)) {
        return SaidaFerramenta{
            2, erro->mensagem + "\nUse veldra9-relatorio --help para ver os relatórios e as opções.\n", {}};
    }
    const Pedido& p = std::get<Pedido>(pedido);
    if (p.ajuda) {
        return SaidaFerramenta{0, {}, std::string(kAjudaFerramenta)};
    }
    return executaPedido(p, agora, corpo);
}

} // namespace veldra
