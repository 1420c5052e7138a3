#pragma once

// Small file helpers of the report tests: a fresh temporary folder, whole-file reads and writes.

#include <filesystem>
#include <string>
#include <string_view>

namespace veldra::teste {

// A new empty folder under the system's temporary folder, removed with the object.
class PastaTemporaria final {
public:
    explicit PastaTemporaria(std::string_view nome);
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& caminho() const { return m_caminho; }
    std::filesystem::path operator/(std::string_view nome) const { return m_caminho / std::string(nome); }

private:
    std::filesystem::path m_caminho;
};

std::string leTudo(const std::filesystem::path& arquivo);
void gravaTudo(const std::filesystem::path& arquivo, std::string_view conteudo);

// Every "@PASTA@" of the text replaced by `pasta`.
std::string trocaPasta(std::string texto, std::string_view pasta);

} // namespace veldra::teste
