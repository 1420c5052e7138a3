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

// The text of the return code of a bank's answer (an F record of a return file), as the
// return-file report shows it, without blanks around it: two digits through the table above
// (00 by the kind of agreement), "BD" as above, CAIXA's letter codes ("AB", "F4", "L1"...)
// through their own table, and any other code "Cód. de ocorrência desconhecido (XX)" with the
// code as written. A view of a table's text, or of `buffer`.
std::string_view motivoDoRetorno(std::string_view codigo, ModoConvenio modo, std::string& buffer);
// Whether a return code says the debit (or the credit) was made: "00", as the entries' status
// reads it (Lançamentos Concluídos).
inline bool retornoEfetuado(std::string_view codigo) {
    return codigo == "00";
}

// "Último LOG gerado": the lines of log.txt as they are.
DesfechoRelatorio montaLogRetorno(Construcao& c);

} // namespace veldra
