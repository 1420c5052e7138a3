/*
 * Applies the import file to the parameter file in three passes. First it reads the import lines
 * into a map keyed by their first two characters. Then it checks each slot line's path, read the
 * way the load reads it. Last it rebuilds the parameter file line by line, taking the map's line
 * wherever a key matches. The new text goes out in one call to substituiArquivo, the table is
 * loaded again with carregaParametros, and the import file is deleted only after both succeed.
 * esvaziaClientesELancamentos stands apart: it writes empty content over the client and entry
 * files.
 */
#include "desktop/importacao.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"

#include <map>
#include <string>

namespace veldra {

std::string_view perguntaExcluirDados() {
    return "Posso Excluir os lançamentos e clientes ?"_w;
}

bool existeImportacao(const TabelaParametros& tabela) {
    return existeArquivo(tabela.pastaDados(), kArquivoImportacao);
}

Resultado<void> importaParametros(TabelaParametros& tabela, const std::filesystem::path& pastaPrograma,
                                  const AntesDeRenomear& antesDeRenomear) {
    const std::filesystem::path pasta = tabela.pastaDados();
    const std::filesystem::path importacao = localizaArquivo(pasta, kArquivoImportacao);
    const std::filesystem::path alvo = localizaArquivo(pasta, kArquivoParametros);

    // Applying the lines one after another gives each parameter line the last import line
    // that begins with its two characters.
    std::map<std::string, std::string, std::less<>> substitutas;
    {
        auto leitor = LeitorLinhas::abre(importacao);
        if (!leitor) {
            return leitor.erro();
        }
        std::string_view linha;
        while (leitor->proxima(linha)) {
            // A later import line with the same two-character key overwrites an earlier one. A
            // line shorter than two characters is keyed by what it has, so an empty line gets the
            // empty key.
            substitutas[std::string(linha.substr(0, 2))] = std::string(linha);
        }
        if (leitor->falhou()) {
            return leitor->erro();
        }
    }
    // A path that the next load would refuse is refused here, before Veldra1.bin changes.
    // Read as the load will read them, so that " 3:" is slot 3 here too.
    for (const auto& [numero, linha] : substitutas) {
        const LinhaParametro lida = leLinhaParametro(linha);
        if (lida.tipo != LinhaParametro::Tipo::Slot) {
            continue;
        }
        if (auto recusa = recusaCaminho(lida.slot, lida.valor)) {
            // The refusal and the correction message are joined by a carriage return, and the
            // message names the import file.
            return Erro::deConteudo(*recusa + "\r" +
                                    mensagemCorrecao(lida.slot, nomeParaMensagem(importacao)));
        }
    }

    std::string conteudo;
    {
        auto leitor = LeitorLinhas::abre(alvo);
        if (!leitor) {
            return leitor.erro();
        }
        std::string_view linha;
        while (leitor->proxima(linha)) {
            // A parameter line whose key has no import line passes through unchanged. An import
            // line whose key matches no parameter line is never written, because the map is only
            // searched, not copied out.
            const auto it = substitutas.find(linha.substr(0, 2));
            // Every line written is ended with CR LF.
            conteudo.append(it != substitutas.end() ? std::string_view(it->second) : linha).append("\r\n");
        }
        if (leitor->falhou()) {
            return leitor->erro();
        }
    }

    // The table is reloaded only after the replacement succeeds. A failed reload returns before
    // the delete, so the import file stays in place.
    if (auto r = substituiArquivo(alvo, pasta / "temp.tmp", conteudo, antesDeRenomear); !r) {
        return r;
    }
    if (auto r = carregaParametros(tabela, pastaPrograma); !r) {
        return r;
    }
    return apagaArquivo(importacao);
}

Resultado<void> esvaziaClientesELancamentos(const TabelaParametros& tabela) {
    for (const auto nome : {kArquivoClientes, kArquivoLancamentos}) {
        const std::filesystem::path arquivo = tabela.arquivoDados(nome);
        // Each file is replaced by empty content through temp.tmp in the data folder. A failure on
        // the client file returns before the entry file is touched.
        if (auto r = substituiArquivo(arquivo, tabela.pastaDados() / "temp.tmp", {}); !r) {
            return r;
        }
    }
    return {};
}

} // namespace veldra
