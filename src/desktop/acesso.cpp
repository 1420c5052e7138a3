/*
 * Checks the access screen's login against a fixed user name and the password held in the
 * parameter table. It also builds the screen's messages, version text and date-time text, and
 * appends each access to the access log through gravaLogAcesso. None of these functions keeps
 * state.
 */
#include "desktop/acesso.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/log_acesso.h"
#include "desktop/verificacao_data.h"
#include "desktop/versao.h"

namespace veldra {

ResultadoLogin verificaLogin(std::string_view usuario, std::string_view senha,
                             const TabelaParametros& tabela) {
    // The name is checked before the password, so a wrong name is reported as not registered
    // whatever password was typed.
    if (usuario != kUsuarioUnico) {
        return ResultadoLogin::UsuarioNaoCadastrado;
    }
    return senha == tabela.senha() ? ResultadoLogin::Aceito : ResultadoLogin::SenhaInvalida;
}

std::string_view mensagemLogin(ResultadoLogin resultado) {
    switch (resultado) {
    case ResultadoLogin::UsuarioNaoCadastrado:
        return "Usuário não cadastrado !!!"_w;
    case ResultadoLogin::SenhaInvalida:
        return "Senha inválida !!!"_w;
    case ResultadoLogin::Aceito:
        break;
    }
    // Aceito, and any value outside the three enumerators, falls through to an empty view.
    return {};
}

bool codigoConvenioCompleto(const TabelaParametros& tabela) {
    // Counts the characters left after trimming: a code such as "1234  " gives 4, not 6.
    return Apara(tabela.codigoConvenioCurto()).size() == 6;
}

std::string textoVersao() {
    return std::string("Versão: "_w) + std::string(VersaoPrograma);
}

std::string textoDataHora(const Data& hoje, std::string_view padraoData, std::string_view hora) {
    std::string texto = formataDataPadrao(hoje, padraoData);
    texto.append(" ").append(hora);
    return texto;
}

Resultado<void> registraAcesso(const TabelaParametros& tabela, const Data& hoje, std::string_view hora,
                               const AntesDeRenomear& antesDeRenomear) {
    // The date comes from formataData, not from the regional pattern that textoDataHora takes.
    return gravaLogAcesso(tabela, linhaDeAcesso(formataData(hoje), hora), antesDeRenomear);
}

} // namespace veldra
