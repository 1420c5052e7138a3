#pragma once

// "Arquivo de Retorno": the bank's answer to a remittance (a return file of the FEBRABAN
// 150-position automatic-debit layout) as the user needs it. The header (A); one row per
// answer (F): the client, the account, the date, the amount, the return code and its text;
// per return code the number of answers and their amount, the codes of debits made first;
// the other records counted by type; and the trailer (Z) checked against the records the file
// holds. Records E and F are read at the columns of the layout version the header names.
//
// Any file gives a page that says what it holds: a remittance chosen by mistake, a file
// without header or trailer, short lines, bytes that are no records.

#include "reports/construcao.h"

#include <filesystem>

namespace veldra {

DesfechoRelatorio montaArquivoRetorno(Construcao& c, const std::filesystem::path& arquivo);

} // namespace veldra
