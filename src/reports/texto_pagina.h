#pragma once

// A page read back for the program's own page window, shown when the desktop cannot open
// the page in a browser: a report page becomes the fixed-width text a browser shows of it,
// read a line at a time, so that a page of a hundred megabytes shows at once.

#include "common/erro.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// The bytes of a page file.
Resultado<std::string> lePagina(const std::filesystem::path& arquivo);

// The lines of a report page (Relatorio.html) as a browser shows them: the heading lines
// before the preformatted block (the program's name; the report title with the date and
// time), an empty line, then each line of the preformatted block. The tags are taken out (a
// line made of markup alone is left out, and so is a blank line of the heading) and &lt;
// &gt; &amp; &quot; become the characters they stand for. Windows-1252, as the page.
//
// Only the heading is read when the lines are built; the block is indexed by where its
// lines begin, and each line is read out of the page when it is asked for.
class LinhasPagina final {
public:
    // The lines of `pagina`, which must stay where it is while they are used; nothing when
    // the page has no preformatted block: it is not a report page.
    static std::optional<LinhasPagina> le(std::string_view pagina);

    std::size_t quantas() const { return m_cabecalho.size() + m_inicios.size(); }

    // Line `i` (below quantas()), without its line end.
    std::string linha(std::size_t i) const;
    // The same, appended to `saida`.
    void acrescentaLinha(std::string& saida, std::size_t i) const;

    // The characters of the longest line.
    std::size_t largura() const { return m_largura; }

private:
    std::vector<std::string> m_cabecalho; // the heading's lines, then the empty line
    std::string_view m_bloco;             // the preformatted block
    std::vector<std::size_t> m_inicios;   // where each line of the block that shows begins
    std::size_t m_largura = 0;
};

// The whole text of a report page: every line of LinhasPagina, each ending in "\n". Nothing
// when the page is not a report page.
std::optional<std::string> textoRelatorio(std::string_view pagina);

} // namespace veldra
