#include "data/log_acesso.h"

#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"

#include <string>

namespace veldra {

Resultado<void> gravaLogAcesso(const TabelaParametros& tabela, std::string_view linha,
                               const AntesDeRenomear& antesDeRenomear) {
    std::string texto(linha);
    texto.append("\r\n");
    if (auto r = acrescentaAoArquivo(tabela.arquivoDados(kArquivoLog), texto); !r) {
        return r;
    }
    return aparaLogAcesso(tabela, antesDeRenomear);
}

Resultado<void> aparaLogAcesso(const TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear) {
    const std::filesystem::path log = tabela.arquivoDados(kArquivoLog);
    const auto total = contaLinhas(log);
    if (!total) {
        return total.erro();
    }
    if (*total <= kLinhasLog) {
        return {};
    }
    auto leitor = LeitorLinhas::abre(log);
    if (!leitor) {
        return leitor.erro();
    }
    const std::uint64_t primeiraMantida = *total - kLinhasLog + 1;
    std::string conteudo;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (leitor->numeroLinha() >= primeiraMantida) {
            conteudo.append(linha).append("\r\n");
        }
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    return substituiArquivo(log, tabela.pastaDados() / "veldra4.tmp", conteudo, antesDeRenomear);
}

std::string linhaDeAcesso(std::string_view data, std::string_view hora) {
    std::string linha(data);
    linha.append(" ").append(hora).append(": Acesso");
    return linha;
}

} // namespace veldra
