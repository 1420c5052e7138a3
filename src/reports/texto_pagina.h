#pragma once

// A page read back for the program's own page window, shown when the desktop cannot open
// the page in a browser: a report page becomes the fixed-width text a browser shows of it.

#include "common/erro.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// The bytes of a page file.
Resultado<std::string> lePagina(const std::filesystem::path& arquivo);

// The text of a report page (Relatorio.html), as a browser shows it: the heading lines
// before the preformatted block (the program's name; the report title with the date and
// time), an empty line, then each line of the preformatted block. The tags are taken out
// (a line made of markup alone is left out) and &lt; &gt; &amp; &quot; become the
// characters they stand for. Lines end in "\n"; Windows-1252, as the page. Nothing when the
// page has no preformatted block: it is not a report page.
std::optional<std::string> textoRelatorio(std::string_view pagina);

} // namespace veldra
