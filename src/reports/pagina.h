#pragma once

// The report page Relatorio.html: the body file (relatorio.tmp) wrapped into one HTML page
// that shows it preformatted, the work of FRelatorio before it asks the browser to open it.
// Two variants: the main window's and the client statement window's.

#include "common/erro.h"
#include "data/gravacao.h"
#include "reports/relatorio.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace veldra {

enum class VariantePagina { JanelaPrincipal, Extrato };

// Writes the page from the body file through a work file beside it (a failure leaves the
// previous page whole), then deletes the body file. "&", "<" and ">" of the body lines and
// of the title are written as &amp; &lt; &gt;, and their control bytes (below 0x20, and
// 0x7F) as blanks, since a browser ends a line at a CR as well; every other byte is copied
// as it is. Lines end in CR LF.
Resultado<void> escrevePagina(const std::filesystem::path& corpo, const std::filesystem::path& pagina,
                              std::string_view titulo, const Agora& agora, VariantePagina variante,
                              const AntesDeRenomear& antesDeRenomear = {});

// The text with "&", "<" and ">" written as entities and control bytes as blanks, appended
// to `saida`.
void acrescentaEscapado(std::string& saida, std::string_view texto);

} // namespace veldra
