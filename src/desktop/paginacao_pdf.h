#pragma once

// How a report's fixed-width body is laid out on the pages of a PDF: the paper's orientation,
// the size of the font so that the widest line fits, how many pages, and the foot of each.

#include <cstddef>
#include <string>

namespace veldra {

// A4 portrait; landscape when the widest line is over 80 columns.
bool paisagemPdf(std::size_t colunasMaisLarga);

// The font size of the body, in points: the largest up to `maximo` at which `colunas`
// characters of a fixed-width font whose advance is `avancoPorPonto` points per point of size
// fit `largura` points. A line never runs past the right margin: a wide line makes the font
// small rather than being cut.
double tamanhoFontePdf(std::size_t colunas, double largura, double avancoPorPonto, double maximo = 10);

// The lines of each page: the first page holds `primeira` lines of the body (under the
// report's title and inputs), each other `demais`. The number of pages for `linhas` lines;
// an empty body makes one page.
std::size_t paginasPdf(std::size_t linhas, std::size_t primeira, std::size_t demais);

// "Página 3 de 12", Windows-1252.
std::string rodapePdf(std::size_t pagina, std::size_t total);

} // namespace veldra
