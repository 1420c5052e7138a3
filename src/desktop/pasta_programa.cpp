/*
 * Chooses and creates the program folder. escolhePastaPrograma takes the first source that
 * applies: the option, then the environment variable, then the home subfolder for a system
 * install, then the executable's folder. Every result goes through normaliza, so it is absolute
 * and has no trailing separator.
 */
#include "desktop/pasta_programa.h"

#include <cerrno>
#include <system_error>

namespace veldra {

namespace {

namespace fs = std::filesystem;

// Compares element by element. The result is true when each element of raiz matches the leading
// elements of pasta, so "/usr" contains "/usr/bin" and "/usr" itself, but not "/usrx".
bool dentroDe(const fs::path& pasta, const fs::path& raiz) {
    auto p = pasta.begin();
    for (auto r = raiz.begin(); r != raiz.end(); ++r, ++p) {
        if (p == pasta.end() || *p != *r) {
            return false;
        }
    }
    return true;
}

// The folder absolute, "." and ".." resolved by name, without a trailing separator.
fs::path normaliza(const fs::path& pasta, const fs::path& atual) {
    fs::path p = (pasta.is_absolute() ? pasta : atual / pasta).lexically_normal();
    // A path ending in a separator has an empty filename after normalisation. Taking its parent
    // turns "/a/b/" into "/a/b", while the root "/" keeps its form because it has no relative
    // part.
    if (!p.has_filename() && p.has_relative_path()) {
        p = p.parent_path();
    }
    return p;
}

} // namespace

bool instaladoNoSistema(const fs::path& pastaExecutavel) {
    // The executable's folder is normalised against "/", so a relative name counts from the root.
    const fs::path p = normaliza(pastaExecutavel, "/");
    return p.filename() == "bin" || dentroDe(p, "/usr") || dentroDe(p, "/opt");
}

fs::path escolhePastaPrograma(const std::optional<fs::path>& opcaoPasta, const LocalPrograma& local) {
    if (opcaoPasta && !opcaoPasta->empty()) {
        return normaliza(*opcaoPasta, local.atual);
    }
    if (local.variavelPasta && !local.variavelPasta->empty()) {
        return normaliza(*local.variavelPasta, local.atual);
    }
    if (instaladoNoSistema(local.executavel)) {
        return normaliza(local.pessoal / std::string(kPastaPessoal), local.atual);
    }
    return normaliza(local.executavel, local.atual);
}

Resultado<void> criaPastaPrograma(const fs::path& pasta) {
    std::error_code erro;
    // The error code of this test is reused by create_directories below, which sets it anew.
    if (fs::is_directory(pasta, erro)) {
        return {};
    }
    fs::create_directories(pasta, erro);
    if (erro || !fs::is_directory(pasta)) {
        // A file in the way leaves no system error: "not a folder".
        return Erro::doSistema(Erro::Tipo::CriarPasta, pasta, erro ? erro.value() : ENOTDIR);
    }
    return {};
}

} // namespace veldra
