#pragma once

// The bank's answer to a remittance: the text of a return occurrence code, and the report of
// the last return processing log (log.txt in the backup folder, slot 03).

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/corpo.h"
#include "reports/relatorio.h"

#include <string>
#include <string_view>

namespace veldra {

// The text of an occurrence code (normally the two characters of codigoRetorno). Code 00
// reads as a success, a debit or a credit one by the kind of agreement; a code without a
// row gives " Cód. de ocorrência desconhecido (" the digits ")".
std::string MensagemRetorno(std::string_view codigo, ModoConvenio modo);
void acrescentaMensagemRetorno(std::string& linha, std::string_view codigo, ModoConvenio modo);

// "Último LOG gerado": the lines of log.txt as they are.
Resultado<ResultadoRelatorio> relatorioLogRetorno(const TabelaParametros& parametros, CorpoRelatorio& corpo);

} // namespace veldra
