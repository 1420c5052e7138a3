/*
 * Finds data files whose names may differ in letter case, and converts folder texts between their
 * stored Windows-1252 form and filesystem paths. localizaArquivo tries the exact name first, then
 * scans the folder for a name that matches apart from ASCII case; existeArquivo builds on it.
 * Filesystem failures are reported through error_code and quietly end the search instead of
 * throwing.
 */
#include "data/arquivos.h"

#include "common/cp1252.h"
#include "data/descritor.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace veldra {

namespace {

// Only ASCII A-Z are folded, so bytes above ASCII must match exactly. The four-iterator std::equal
// also requires equal lengths.
bool mesmoNomeSemCaixa(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto minuscula = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return minuscula(x) == minuscula(y);
    });
}

} // namespace

std::filesystem::path pastaDeTexto(std::string_view textoPasta) {
    return std::filesystem::path(paraUtf8(textoPasta));
}

std::string textoDePasta(const std::filesystem::path& pasta) {
    std::string texto = deUtf8(pasta.string());
    // Adds the separator only when it is missing, so "/dados" and "/dados/" both give "/dados/",
    // and an empty path gives "/".
    if (texto.empty() || texto.back() != '/') {
        texto.push_back('/');
    }
    return texto;
}

std::filesystem::path localizaArquivo(const std::filesystem::path& pasta, std::string_view nome) {
    const std::filesystem::path exato = pasta / std::string(nome);
    // A folder named with a NUL byte would be looked at cut short, in another folder.
    if (caminhoComNul(exato)) {
        return exato;
    }
    std::error_code erro;
    // An exact match wins without reading the folder; an error while checking counts as not found.
    if (std::filesystem::exists(exato, erro)) {
        return exato;
    }
    std::string melhor;
    // If opening or stepping the directory iterator fails, the scan stops with whatever it has
    // found so far.
    for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string candidato = it->path().filename().string();
        // When several entries differ only in case, the byte-wise smallest name is picked, so the
        // result does not depend on directory order.
        if (mesmoNomeSemCaixa(candidato, nome) && (melhor.empty() || candidato < melhor)) {
            melhor = candidato;
        }
    }
    return melhor.empty() ? exato : pasta / melhor;
}

bool existeArquivo(const std::filesystem::path& pasta, std::string_view nome) {
    const std::filesystem::path arquivo = localizaArquivo(pasta, nome);
    std::error_code erro;
    // A path with a NUL is refused. With error_code, is_regular_file gives false on failure and
    // also for a directory of that name.
    return !caminhoComNul(arquivo) && std::filesystem::is_regular_file(arquivo, erro);
}

} // namespace veldra
