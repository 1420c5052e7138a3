/*
 * Plain arithmetic for laying out a PDF body: the orientation from the widest line, the font size,
 * the page count and the footer text.
 */
#include "desktop/paginacao_pdf.h"

#include "common/cp1252.h"

#include <algorithm>

namespace veldra {

bool paisagemPdf(std::size_t colunasMaisLarga) {
    return colunasMaisLarga > 80;
}

double tamanhoFontePdf(std::size_t colunas, double largura, double avancoPorPonto, double maximo) {
    if (colunas == 0 || avancoPorPonto <= 0) {
        return maximo;
    }
    // Example: 132 columns, 770 points of width and an advance of 0.6 give 770 / 79.2 ≈ 9.72,
    // which is under the default maximum of 10.
    return std::min(maximo, largura / (static_cast<double>(colunas) * avancoPorPonto));
}

std::size_t paginasPdf(std::size_t linhas, std::size_t primeira, std::size_t demais) {
    // A zero capacity is raised to one, so the division below never divides by zero.
    primeira = std::max<std::size_t>(primeira, 1);
    demais = std::max<std::size_t>(demais, 1);
    if (linhas <= primeira) {
        return 1;
    }
    // Ceiling division of the lines left after the first page. Example: 100 lines with 50 on the
    // first page and 60 on the others gives 1 + (50 + 59) / 60 = 2.
    return 1 + (linhas - primeira + demais - 1) / demais;
}

std::string rodapePdf(std::size_t pagina, std::size_t total) {
    return std::string("Página "_w) + std::to_string(pagina) + " de " + std::to_string(total);
}

} // namespace veldra
