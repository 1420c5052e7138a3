#pragma once

// The manual pages of the package (packaging/*.1) against the programs' --help: what a help
// text names (options, the items of a section, environment variables) and whether a page
// writes a term in bold, as manual pages mark what is typed literally.

#include "pasta_teste.h"

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::testes {

// The source of a manual page of packaging/, as the package installs it.
inline std::string paginaManual(std::string_view nome) {
    return leTudo(std::filesystem::path(VELDRA_PAGINAS_MANUAL) / std::string(nome));
}

inline std::vector<std::string> encontra(const std::string& texto, const std::regex& padrao) {
    std::vector<std::string> achados;
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), padrao); i != std::sregex_iterator();
         ++i) {
        achados.push_back((*i)[1].str());
    }
    return achados;
}

// Every option (--name) the help names.
inline std::vector<std::string> opcoesDaAjuda(std::string_view ajuda) {
    return encontra(std::string(ajuda), std::regex(R"((?:^|[^-\w])(--[a-z][a-z0-9-]*))"));
}

// Every environment variable the help names (upper-case words with an underscore).
inline std::vector<std::string> variaveisDaAjuda(std::string_view ajuda) {
    return encontra(std::string(ajuda), std::regex(R"(\b([A-Z][A-Z0-9]*_[A-Z0-9_]+)\b)"));
}

// The first word of each item of the section that begins with the line `titulo` and ends at
// the first empty line: the lines indented by two blanks and a lower-case letter.
inline std::vector<std::string> itensDaSecao(std::string_view ajuda, std::string_view titulo) {
    const std::string texto(ajuda);
    const auto inicio = texto.find("\n" + std::string(titulo) + "\n");
    if (inicio == std::string::npos) {
        return {};
    }
    const auto fim = texto.find("\n\n", inicio + 1);
    const std::string secao =
        texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    return encontra(secao, std::regex(R"(\n  ([a-z][a-z0-9-]*))"));
}

// Whether the page writes `termo` in bold: "\fBtermo\f..." inline, or a line ".B termo".
// Hyphens are written "\-" in the page.
inline bool emNegrito(const std::string& pagina, std::string_view termo) {
    std::string escrito;
    for (const char c : termo) {
        escrito += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return pagina.find("\\fB" + escrito + "\\f") != std::string::npos ||
           pagina.find("\n.B " + escrito + "\n") != std::string::npos;
}

} // namespace veldra::testes
