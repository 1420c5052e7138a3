#pragma once

// What every test program shares: a fresh temporary folder per test, removed afterwards, and
// whole files written and read as exact bytes.

#include "ninguem.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace veldra::testes {

// The bytes of a file; empty when it cannot be read.
inline std::string leTudo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Writes the bytes as the whole file.
inline void gravaTudo(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A new empty folder under the system's temporary folder, named after `nome`, removed with
// the object (whatever permissions a test left on it).
class PastaTeste final {
public:
    explicit PastaTeste(std::string_view nome = "teste") {
        std::string modelo =
            (std::filesystem::temp_directory_path() / ("veldra-" + std::string(nome) + "-XXXXXX")).string();
        if (::mkdtemp(modelo.data()) == nullptr) {
            std::abort();
        }
        m_caminho = modelo;
    }
    PastaTeste(const PastaTeste&) = delete;
    PastaTeste& operator=(const PastaTeste&) = delete;
    ~PastaTeste() {
        std::error_code erro;
        std::filesystem::permissions(m_caminho, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, erro);
        std::filesystem::remove_all(m_caminho, erro);
    }

    const std::filesystem::path& caminho() const { return m_caminho; }
    std::filesystem::path operator/(std::string_view nome) const { return m_caminho / std::string(nome); }

    // The folder as the parameter file stores it: ending in "/".
    std::string texto() const { return m_caminho.string() + "/"; }

    void escreve(std::string_view nome, std::string_view bytes) const { gravaTudo(*this / nome, bytes); }
    std::string le(std::string_view nome) const { return leTudo(*this / nome); }
    bool existe(std::string_view nome) const { return std::filesystem::exists(*this / nome); }

private:
    std::filesystem::path m_caminho;
};

// Makes `pasta` read-only for this process. Root ignores permissions, so a root process
// first hands the folder to the unprivileged user "nobody" and becomes that user: call it only
// in a child process (a death test), never in the test process itself.
inline void tornaSomenteLeitura(const std::filesystem::path& pasta) {
    entregaAoNinguem(pasta);
    if (!tornaSeNinguem()) {
        std::abort();
    }
    std::filesystem::permissions(pasta,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
}

// Lines joined with CR LF after each one.
inline std::string linhas(std::initializer_list<std::string_view> lista) {
    std::string s;
    for (const auto l : lista) {
        s.append(l).append("\r\n");
    }
    return s;
}

// Every "@PASTA@" of the text replaced by `pasta`.
inline std::string trocaPasta(std::string texto, std::string_view pasta) {
    constexpr std::string_view marca = "@PASTA@";
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + pasta.size())) {
        texto.replace(p, marca.size(), pasta);
    }
    return texto;
}

} // namespace veldra::testes
