#pragma once

// The records of a FEBRABAN 150 automatic-debit file, layout version 04, as CAIXA takes them
// (remittance: A, E, Z) and gives them back (return: A, F, Z). Every record is one line of 150
// characters; names go without accents, as the bank's layout asks.

#include "common/dinheiro.h"
#include "tools/convenio_gerado.h"

#include <cstdint>
#include <string>

namespace veldra::gerador {

enum class TipoArquivo : char { Remessa = '1', Retorno = '2' };

// Header: the agreement (code and name), bank 104, the generation date and the file's
// sequence number (NSA), service "DEB AUTOMAT".
std::string registroA(TipoArquivo tipo, const Convenio& convenio, const Data& geracao, int nsa);
// The debit of one entry: the client's identification, agency and account (27-42), the
// entry's date (45-52), the amount (53-67), currency 03 and the client's name at 70.
std::string registroE(const Lancamento& lancamento);
// The bank's answer to that debit: the same fields, the entry's return code at 68-69 and the
// company's free field (the client's name) echoed from 70.
std::string registroF(const Lancamento& lancamento);
// Trailer: the number of records, A and Z included, and the sum of the amounts.
std::string registroZ(std::uint64_t registros, Centavos total);

// The amount a debit record carries, in centavos: a negative entry is sent as 0.
Centavos valorDoDebito(const Lancamento& lancamento);

} // namespace veldra::gerador
