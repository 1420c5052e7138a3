#pragma once

// The client statement: every entry of one client, live or removed, with its state, the
// count and the total. Its page is the statement window's own (VariantePagina::Extrato).

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/construcao.h"
#include "reports/corpo.h"

#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// An item of the statement's client list: a line of the client file's name (columns 1-40,
// untrimmed), which the statement is asked for, and its account (contaFormatada, 19
// characters), shown beside it so that clients of one name can be told apart.
struct ClienteDaLista {
    std::string nome;
    std::string conta;
};

// The statement's client list: every line of the client file, in the alphabetical order of
// its names as a sorted list of Windows keeps them (common/ordem_alfabetica.h); names that
// differ only in letter case keep the order of the file.
Resultado<std::vector<ClienteDaLista>> clientesDaLista(const TabelaParametros& parametros);

// Whether a list item matches the name, both without blanks around them.
bool mesmoCliente(std::string_view item, std::string_view nome);

// Whether the client file holds a client of that name (mesmoCliente): read until the first
// one.
Resultado<bool> existeCliente(const TabelaParametros& parametros, std::string_view nome);

// The statement of the chosen list item: the entries (of Veldra5.bin when `removidos`, else
// Veldra3.bin) whose name, without blanks around it, equals the item without blanks around it.
DesfechoRelatorio montaExtratoCliente(Construcao& c, std::string_view itemEscolhido, bool removidos);

} // namespace veldra
