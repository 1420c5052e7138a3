#pragma once

// The two checks of the system date made at start-up. The regional short-date pattern
// (Qt/Unicode form: d, dd, M, MM, yy, yyyy, 'quoted text') and today's date are arguments.

#include "common/data.h"

#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// Today's date written in the regional short-date pattern.
std::string formataDataPadrao(const Data& data, std::string_view padrao);

// A date text read in the order of day, month and year that the pattern gives.
std::optional<Data> lerDataPadrao(std::string_view texto, std::string_view padrao);

enum class VerificacaoData { Ok, FormatoIncorreto, DataIncorreta };

// The date in the short format must have "/" as its 3rd and 6th characters and must not
// begin with "99"; today must not be earlier than what "01/07/2014" denotes in that format.
VerificacaoData verificaDataSistema(std::string_view padrao, const Data& hoje);

// The message of each failed check (Windows-1252, "\r" between lines).
std::string_view mensagemVerificacaoData(VerificacaoData resultado);

} // namespace veldra
