/*
 * The main window's rules, with no widget code: its title, the new-version notice, the
 * first-access message, the starting event date and a few file steps. ajustaNomeConvenio cuts an
 * agreement name longer than 20 characters and saves it before the table in memory takes it. The
 * page helpers delete relatorio.html when present and write perguntas.html only when absent.
 */
#include "desktop/regras_janela_principal.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"
#include "desktop/verificacao_data.h"
#include "desktop/versao.h"

namespace veldra {

namespace {

// The longest agreement name kept; ajustaNomeConvenio cuts longer names to this length.
constexpr std::size_t kTamanhoNome = 20;

// Steps 3 to 10 of the first-access text. Steps 1 and 2 are written in mensagemPrimeiroAcesso,
// because step 2 names the agreement.
constexpr std::string_view kPassosPrimeiroAcesso[] = {
    "3. O gerente faz o cadastro no sistema."_w,
    "4. No dia seguinte o usuário clica em:"_w,
    "   [CONEXÃO], [RETORNO], [CAPTURAR RETORNO]"_w,
    "   Se não receber retorno é porque o gerente"_w,
    "   ainda não cadastrou a conta. Ligue para ele."_w,
    "   Se receber retorno, siga para o próximo passo."_w,
    "5. Clique em [CONEXÃO], [RETORNO], [TRATAR RETORNO]"_w,
    "6. Verifique o relatório e veja as informações."_w,
    "7. Caso tenha sido cadastrado, clique em:"_w,
    "   [CADASTROS], [CLIENTES]"_w,
    "8. Verifique que o cliente foi cadastrado"_w,
    "9. Agora é só lançar os valores."_w,
    "10. Não esqueça de clicar em AJUDA e baixar o manual"_w,
};

} // namespace

std::string tituloJanelaPrincipal() {
    return std::string("VELDRA 9 - Convênio de débito  Versão "_w) + std::string(VersaoPrograma);
}

bool novaVersaoDisponivel(const Data& hoje) {
    // A notice date that cannot be read means no notice. Otherwise the notice shows only from the
    // day after that date.
    const auto aviso = lerData(DataAvisoVersao);
    return aviso && hoje > *aviso;
}

std::string_view avisoNovaVersao() {
    return "Está disponível nova versão deste aplicativo. Clique aqui para baixar."_w;
}

std::string nomeConvenioCentralizado(const TabelaParametros& tabela) {
    return Centraliza(tabela.nomeConvenio(), 25);
}

std::string dataEventoInicial(std::string_view dataEvento, const Data& hoje, std::string_view padraoData) {
    // A date of exactly ten characters is kept as typed. Anything else is replaced by today in the
    // given pattern, completed with the current year.
    if (dataEvento.size() == 10) {
        return std::string(dataEvento);
    }
    return CompletaData(formataDataPadrao(hoje, padraoData), hoje.ano);
}

Resultado<bool> existemClientes(const TabelaParametros& tabela) {
    const auto linhas = contaLinhas(tabela.arquivoDados(kArquivoClientes));
    if (!linhas) {
        return linhas.erro();
    }
    // An empty client file, zero lines, means there are no clients. An error from the count is
    // passed on.
    return *linhas > 0;
}

std::optional<std::string> mensagemPrimeiroAcesso(const TabelaParametros& tabela) {
    // An agreement for which servicoDeDebitoAutomatico is false gets no message.
    if (!tabela.servicoDeDebitoAutomatico()) {
        return std::nullopt;
    }
    std::string texto("Este é provavelmente o primeiro acesso.\rNão existem ainda clientes cadastrados.\r"
                      "O cadastro dos clientes ocorrem da seguinte forma:\r"
                      "1. O cliente assina a autorização no formulário padrão\r2. "_w);
    texto.append(tabela.nomeConvenio()).append(" leva até a CAIXA e entrega ao gerente."_w);
    for (const std::string_view passo : kPassosPrimeiroAcesso) {
        // Each step is joined by a bare carriage return, as in the opening text.
        texto.append("\r").append(passo);
    }
    return texto;
}

Resultado<void> ajustaNomeConvenio(TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear) {
    // A name of 20 characters or fewer is left alone, and nothing is written.
    if (tabela.nomeConvenio().size() <= kTamanhoNome) {
        return {};
    }
    // The table takes the cut name only when gravaParametros succeeds: after a failure both
    // keep the long name, and the next activation tries again. A table of 15 filled slots or
    // fewer is a success that writes nothing: the table takes the cut name while the file keeps
    // the long one.
    TabelaParametros cortada = tabela;
    cortada.defineNomeConvenio(tabela.nomeConvenio().substr(0, kTamanhoNome));
    if (auto r = gravaParametros(cortada, antesDeRenomear); !r) {
        return r;
    }
    tabela.defineNomeConvenio(cortada.nomeConvenio());
    return {};
}

Resultado<void> apagaPaginaRelatorio(const std::filesystem::path& pastaPrograma) {
    if (!existeArquivo(pastaPrograma, "relatorio.html")) {
        return {};
    }
    // A missing page is not an error: the early return above gives success without deleting
    // anything.
    return apagaArquivo(localizaArquivo(pastaPrograma, "relatorio.html"));
}

Resultado<std::filesystem::path> paginaPerguntas(const std::filesystem::path& pastaPrograma,
                                                 std::string_view conteudo) {
    const std::filesystem::path pagina = localizaArquivo(pastaPrograma, "perguntas.html");
    // An existing perguntas.html is kept and its path returned; only a missing one is written with
    // conteudo.
    if (!existeArquivo(pastaPrograma, "perguntas.html")) {
        if (auto r = substituiArquivo(pagina, pastaPrograma / "perguntas.tmp", conteudo); !r) {
            return r.erro();
        }
    }
    return pagina;
}

} // namespace veldra
