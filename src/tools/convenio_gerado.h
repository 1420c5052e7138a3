#pragma once

// What every generated folder holds, line by line: the parameter file of an agreement, its
// clients and its entries, in the layouts the reports read.

#include "common/data.h"
#include "tools/aleatorio.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::gerador {

// The agreement's own slots of the parameter file.
struct Convenio {
    std::string_view codigo; // slot 05, 12 characters
    std::string_view nome;   // slot 06, Windows-1252
    int ultimoNsa = 0;       // slot 07: the last remittance file generated
    Data ultimaRemessa;      // slot 08: its date
};

struct Cliente {
    std::string nome;  // up to 40
    std::string conta; // 16 digits: agency, operation, number, check digit
    std::string identificacao;
    std::string_view grupo;
};

// One entry of the entry files.
struct Lancamento {
    const Cliente* cliente = nullptr;
    Data data;
    std::string valor; // 10 characters
    char soma = '0';
    std::string_view codigo = "  ";
    std::string nsa = "      ";
    Data retorno{2026, 11, 30}; // when the bank's answer was processed, for an answered entry
};

// n written with `largura` digits, zero-filled on the left.
std::string numero(std::uint64_t n, std::size_t largura);

// The parameter file: slots 01 to 30 (the folders under `textoPasta`) and the agency and group
// lines.
std::vector<std::string> linhasParametros(const Convenio& convenio, std::string_view textoPasta);

// A client of the `indice`-th line of the client file: a random agency and account, the
// identification CLI and the line number, the groups in turn.
Cliente novoCliente(std::string nome, std::uint64_t indice, Aleatorio& aleatorio);
std::string linhaCliente(const Cliente& cliente);

// A line of Veldra3.bin or Veldra5.bin, 130 characters; `sequencia` fills columns 123-130.
std::string linhaLancamento(const Lancamento& lancamento, std::uint64_t sequencia);

} // namespace veldra::gerador
