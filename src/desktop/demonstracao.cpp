/*
 * Decides whether the demo agreement may be written into a folder, leaves the mark in a folder
 * that holds it, and words the notice printed once it is written.
 */
#include "desktop/demonstracao.h"

#include "common/cp1252.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/parametros.h"

namespace veldra {

std::optional<std::string> recusaDemo(const std::filesystem::path& pasta) {
    // Refuses only when the parameter file exists and the mark does not. A folder without a
    // parameter file, or one already marked, is accepted.
    if (!existeArquivo(pasta, kArquivoParametros) ||
        std::filesystem::exists(pasta / std::string(kMarcaDemo))) {
        return std::nullopt;
    }
    return "A pasta " + nomeParaMensagem(pasta) +
           std::string(" já tem um convênio (Veldra1.bin).\rEscolha outra pasta para o exemplo: "
                       "veldra9 --demo --pasta OUTRA_PASTA"_w);
}

Resultado<void> marcaDemo(const std::filesystem::path& pasta) {
    return criaSeAusente(pasta / std::string(kMarcaDemo));
}

std::string avisoDemo(const std::filesystem::path& pasta) {
    return std::string("Convênio de exemplo gravado em "_w) + nomeParaMensagem(pasta) +
           std::string(": entre com usuário KORVEN e senha KORVEN."_w);
}

} // namespace veldra
