#pragma once

// The log that the processing of a return file leaves in the backup folder (log.txt): which
// file, for which agreement and remittance, how many debits were made and how many refused,
// and each refused one with its return code and the code's text.

#include "tools/convenio_gerado.h"

#include <string>
#include <vector>

namespace veldra::gerador {

struct ProcessamentoRetorno {
    std::string arquivo; // the return file's name
    Convenio convenio;
    int nsa = 0;                     // the remittance it answers
    Data geracao;                    // that remittance's date
    Data processado;                 // when the return was processed
    std::vector<Lancamento> debitos; // the file's F records, in order, each with its return code
};

std::vector<std::string> linhasLogRetorno(const ProcessamentoRetorno& processamento);

} // namespace veldra::gerador
