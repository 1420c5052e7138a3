#pragma once

// What the main window shows and changes each time it becomes active: caption, agreement
// name, the new-version notice, the event date, the first-access guidance, the
// agreement name kept to 20 characters, and its own files in the program's folder.

#include "common/data.h"
#include "common/erro.h"
#include "data/gravacao.h"
#include "data/parametros.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// "VELDRA 9 - Convênio de débito  Versão 2.8"
std::string tituloJanelaPrincipal();

// Today is later than DataAvisoVersao.
bool novaVersaoDisponivel(const Data& hoje);
std::string_view avisoNovaVersao();

// Slot 06 centred in 25 characters.
std::string nomeConvenioCentralizado(const TabelaParametros& tabela);

// The event date offered by the date dialog: kept when it is a 10-character text, else
// today in the regional short-date pattern, completed to dd/mm/yyyy.
std::string dataEventoInicial(std::string_view dataEvento, const Data& hoje, std::string_view padraoData);

// Whether the client file holds at least one line.
Resultado<bool> existemClientes(const TabelaParametros& tabela);

// The guidance shown while there are no clients, for a debit agreement (slot 10 begins
// with "D"); nothing for any other agreement.
std::optional<std::string> mensagemPrimeiroAcesso(const TabelaParametros& tabela);

// Cuts an agreement name (slot 06) longer than 20 characters and rewrites the parameter
// file with gravaParametros; a shorter name changes nothing. When the rewrite fails the
// table keeps the long name too.
Resultado<void> ajustaNomeConvenio(TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear = {});

// Removes the report page relatorio.html (any letter case) from the program's folder.
Resultado<void> apagaPaginaRelatorio(const std::filesystem::path& pastaPrograma);

// The questions page perguntas.html of the program's folder, written from `conteudo`
// when it is missing.
Resultado<std::filesystem::path> paginaPerguntas(const std::filesystem::path& pastaPrograma,
                                                 std::string_view conteudo);

} // namespace veldra
