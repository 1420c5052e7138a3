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

// The names of the statement's client list: columns 1-40 of every line of the client file,
// untrimmed, in the alphabetical order of a sorted list of Windows (common/ordem_alfabetica.h);
// names that differ only in letter case keep the order of the file.
Resultado<std::vector<std::string>> nomesDosClientes(const TabelaParametros& parametros);

// Whether a list item matches the name, both without blanks around them.
bool mesmoCliente(std::string_view item, std::string_view nome);

// Whether the client file holds a client of that name (mesmoCliente): read until the first
// one.
Resultado<bool> existeCliente(const TabelaParametros& parametros, std::string_view nome);

// The statement of the chosen list item: the entries (of Veldra5.bin when `removidos`, else
// Veldra3.bin) whose name, without blanks around it, equals the item without blanks around it.
DesfechoRelatorio montaExtratoCliente(Construcao& c, std::string_view itemEscolhido, bool removidos);

} // namespace veldra
