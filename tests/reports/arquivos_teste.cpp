/*
 * Provides the report tests' file helpers: a temporary folder per object, named from the given
 * name, the process id and a process-wide counter so no two objects share it, plus whole-file
 * binary reads and writes and a marker replacement.
 */
#include "arquivos_teste.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace veldra::teste {

PastaTemporaria::PastaTemporaria(std::string_view nome) {
    static std::atomic<int> contador{0};
    m_caminho =
        std::filesystem::temp_directory_path() /
        ("veldra-" + std::string(nome) + "-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    // A leftover folder of the same name is removed first, so the folder always starts empty.
    std::filesystem::remove_all(m_caminho);
    std::filesystem::create_directories(m_caminho);
}

PastaTemporaria::~PastaTemporaria() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_caminho, ec);
}

std::string leTudo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void gravaTudo(const std::filesystem::path& arquivo, std::string_view conteudo) {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
}

std::string trocaPasta(std::string texto, std::string_view pasta) {
    constexpr std::string_view marca = "@PASTA@";
    // The search resumes after the inserted text, so a `pasta` that itself holds "@PASTA@" is not
    // replaced again.
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + pasta.size())) {
        texto.replace(p, marca.size(), pasta);
    }
    return texto;
}

} // namespace veldra::teste
