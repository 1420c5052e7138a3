#pragma once

// The demo agreement of ./run --demo: DOCES DA VOVÓ LTDA, a sweets shop whose customers pay
// by automatic debit at CAIXA, thirteen months of it up to `hoje`. One remittance file a
// month; the bank answered all but the last one, which waits for its return; the entries of
// the last days wait for the next file.

#include "common/data.h"
#include "common/erro.h"

#include <filesystem>
#include <string_view>

namespace veldra::gerador {

// Writes the agreement into `pasta` (its subfolders remessa, retorno and seguranc already
// made); `textoPasta` is the folder as slot 16 holds it. The same `hoje` gives the same bytes.
Resultado<void> geraConvenioDemo(const std::filesystem::path& pasta, std::string_view textoPasta,
                                 const Data& hoje);

} // namespace veldra::gerador
