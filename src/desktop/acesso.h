#pragma once

// The login of the access screen: one fixed user and the password of slot 15.

#include "common/data.h"
#include "common/erro.h"
#include "data/gravacao.h"
#include "data/parametros.h"

#include <string>
#include <string_view>

namespace veldra {

inline constexpr std::string_view kUsuarioUnico = "KORVEN";

enum class ResultadoLogin { UsuarioNaoCadastrado, SenhaInvalida, Aceito };

// The user name must be "KORVEN" and the password slot 15, both exactly (case and length).
ResultadoLogin verificaLogin(std::string_view usuario, std::string_view senha,
                             const TabelaParametros& tabela);

// "Usuário não cadastrado !!!" or "Senha inválida !!!" (Windows-1252); empty when accepted.
std::string_view mensagemLogin(ResultadoLogin resultado);

// "Acessar" may be enabled: the first 6 characters of the agreement code (slot 05), without
// blanks at both ends, are still 6 characters.
bool codigoConvenioCompleto(const TabelaParametros& tabela);

// "Versão: 2.8"
std::string textoVersao();

// Today in the regional short-date pattern, one blank and the time: "07/12/2026 14:05:33".
std::string textoDataHora(const Data& hoje, std::string_view padraoData, std::string_view hora);

// Appends "07/12/2026 14:05:33: Acesso" to the access log and trims it. The date is always
// written dd/mm/yyyy, whatever the regional pattern: the log is read as day first.
Resultado<void> registraAcesso(const TabelaParametros& tabela, const Data& hoje, std::string_view hora,
                               const AntesDeRenomear& antesDeRenomear = {});

} // namespace veldra
