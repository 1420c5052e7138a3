/*
 * Prepares the data folder at start-up in a fixed order. First come the folders named by slots 1
 * to 3, then the empty client, entry and log files, then manual.txt, each made only when absent.
 * Folder creation swallows every error. A failure making a data file or the manual stops
 * preparaPastaDados and is returned. The manual is assembled from linhasManual and written through
 * manual.tmp; an existing manual.txt is returned from before anything is written.
 */
#include "desktop/preparacao.h"

#include "common/cp1252.h"
#include "data/arquivos.h"
#include "data/descritor.h"
#include "data/gravacao.h"
#include "data/registros.h"

#include <string>
#include <system_error>

namespace veldra {

void criaPastasFaltantes(const TabelaParametros& tabela) {
    // The text of each of slots 1 to 3 is turned into a path, and an empty one is skipped.
    for (const int slot : {1, 2, 3}) {
        const std::filesystem::path pasta = pastaDeTexto(tabela[slot]);
        std::error_code erro;
        // (A path with a NUL byte would be created cut short, as another folder.)
        if (!pasta.empty() && !caminhoComNul(pasta) && !std::filesystem::exists(pasta, erro)) {
            std::filesystem::create_directory(pasta, erro);
        }
    }
}

Resultado<void> criaArquivosFaltantes(const TabelaParametros& tabela) {
    // Stops at the first file that cannot be created; the files made before it stay in place.
    for (const auto nome : {kArquivoClientes, kArquivoLancamentos, kArquivoLog}) {
        if (auto r = criaSeAusente(tabela.arquivoDados(nome)); !r) {
            return r;
        }
    }
    return {};
}

const std::vector<std::string_view>& linhasManual() {
    // A function-local static, built on the first call and returned by reference, so every caller
    // shares one vector. Each line begins with a two-digit key: 00 for the general text, and 01 to
    // 06 each carrying the same notice.
    static const std::vector<std::string_view> linhas = {
        "00========================  MANUAL GERAL ========================================",
        "00 Os passos mais comuns de utilização são os seguintes:"_w,
        "00",
        "00 1 - Cadastramento dos clientes ou funcionários(Automático, através de retorno)"_w,
        "00     Opção: [Cadastros], [Clientes] ou [Funcionários]"_w,
        "00 2 - Cadastramento dos valores ( lançados mensalmente )"_w,
        "00     Opção: [Cadastros], [Lançamentos]"_w,
        "00 3 - Conferência dos valores cadastrados ( Antes de transmitir )"_w,
        "00     Opção: [Relatório], [Arquivo a ser gerado - Todos]"_w,
        "00 4 - Gerar o arquivo para o banco ( Após a conferência )"_w,
        "00     Opção: [Conexão],[Remessa],[Gera arquivo de todas as datas para o banco]"_w,
        "00 5 - Transmitir o arquivo para o banco ( Quando for perguntado na geração )"_w,
        "00     Opção: Após gerado, será perguntado se transmite, clique em SIM."_w,
        "00     Se clicar em NÃO, quando quiser trasmitir clique [Conexão],[Transmissão]"_w,
        "00 6 - Capturar arquivo do banco no dia seguinte depois do débito."_w,
        "00     Opção: [Conexão],[Retorno],[Capturar retorno]"_w,
        "00 7 - Tratar o arquivo e verificar o relatório.( Para saber quem tinha saldo )"_w,
        "00     Opção: [Conexão], [Retorno], [Tratar retorno]"_w,
        "00",
        "00 Todas as telas estão adaptadas com botão próprio [?]"_w,
        "00 onde pode-se clicar e verificar uma ajuda para este",
        "00 formulário."_w,
        "01 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
        "02 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
        "03 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
        "04 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
        "05 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
        "06 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!"_w,
    };
    return linhas;
}

Resultado<void> escreveManualSeAusente(const TabelaParametros& tabela) {
    const std::filesystem::path pasta = tabela.pastaDados();
    // Any existing manual.txt is kept as it is, even one the user has edited.
    if (existeArquivo(pasta, "manual.txt")) {
        return {};
    }
    std::string conteudo;
    // Every line, the last included, ends with CR LF.
    for (const auto linha : linhasManual()) {
        conteudo.append(linha).append("\r\n");
    }
    return substituiArquivo(pasta / "manual.txt", pasta / "manual.tmp", conteudo);
}

Resultado<void> preparaPastaDados(const TabelaParametros& tabela) {
    // Folder creation comes first and reports nothing, so its problems never stop the data files
    // or the manual.
    criaPastasFaltantes(tabela);
    if (auto r = criaArquivosFaltantes(tabela); !r) {
        return r;
    }
    return escreveManualSeAusente(tabela);
}

} // namespace veldra
