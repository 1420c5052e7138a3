#pragma once

// The bank's answer to a remittance: the text of a return occurrence code, and the report of
// the last return processing log (log.txt in the backup folder, slot 03).

#include "reports/construcao.h"

#include <string>
#include <string_view>

namespace veldra {

// The text of an occurrence code (normally the two characters of codigoRetorno). Code 00
// reads as a success, a debit or a credit one by the kind of agreement; a code without a
// row gives " Cód. de ocorrência desconhecido (" the digits ")".
std::string MensagemRetorno(std::string_view codigo, ModoConvenio modo);
void acrescentaMensagemRetorno(std::string& linha, std::string_view codigo, ModoConvenio modo);
// The same text, without a copy for the codes of the table: a view of the table's text, or of
// `buffer` where the text is made for the code.
std::string_view textoOcorrencia(std::string_view codigo, ModoConvenio modo, std::string& buffer);

// "Último LOG gerado": the lines of log.txt as they are.
DesfechoRelatorio montaLogRetorno(Construcao& c);

} // namespace veldra
