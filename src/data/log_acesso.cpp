#include "data/log_acesso.h"

#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"

#include <optional>
#include <string>

namespace veldra {

namespace {

// The log as it will be: its lines, then `nova` when given, the last 20 kept, each ended by
// CR LF. `total`: the lines of the log without `nova`. A line dropped may be of any length; one
// kept over kLimiteLinha (a log that is no log, without line ends) is refused with a message
// that names the log, which then stays as it was.
Resultado<std::string> ultimasLinhas(const std::filesystem::path& log, std::uint64_t total,
                                     std::optional<std::string_view> nova) {
    const std::uint64_t todas = total + (nova ? 1 : 0);
    const std::uint64_t primeiraMantida = todas > kLinhasLog ? todas - kLinhasLog + 1 : 1;
    auto leitor = LeitorLinhas::abre(log);
    if (!leitor) {
        return leitor.erro();
    }
    leitor->limitaLinhas(kLimiteLinha);
    std::string conteudo;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (leitor->numeroLinha() >= primeiraMantida) {
            if (leitor->linhaCortada()) {
                return leitor->erroLinhaCortada();
            }
            conteudo.append(linha).append("\r\n");
        }
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    if (nova) {
        conteudo.append(*nova).append("\r\n");
    }
    return conteudo;
}

} // namespace

// The new line and the trim are one rewrite through veldra4.tmp: whatever happens on the way
// (a full disk, the program killed), the log is the old one or the new one, never a line
// half-written or a log of 21 lines.
Resultado<void> gravaLogAcesso(const TabelaParametros& tabela, std::string_view linha,
                               const AntesDeRenomear& antesDeRenomear) {
    const std::filesystem::path log = tabela.arquivoDados(kArquivoLog);
    const auto total = contaLinhas(log);
    if (!total) {
        return total.erro();
    }
    const auto conteudo = ultimasLinhas(log, *total, linha);
    if (!conteudo) {
        return conteudo.erro();
    }
    return substituiArquivo(log, tabela.pastaDados() / "veldra4.tmp", *conteudo, antesDeRenomear);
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
    const auto conteudo = ultimasLinhas(log, *total, std::nullopt);
    if (!conteudo) {
        return conteudo.erro();
    }
    return substituiArquivo(log, tabela.pastaDados() / "veldra4.tmp", *conteudo, antesDeRenomear);
}

std::string linhaDeAcesso(std::string_view data, std::string_view hora) {
    std::string linha(data);
    linha.append(" ").append(hora).append(": Acesso");
    return linha;
}

} // namespace veldra
