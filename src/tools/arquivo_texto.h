#pragma once

// A text file of the generated folder, written through a large buffer; lines end in CR LF.

#include "common/erro.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::gerador {

class ArquivoTexto final {
public:
    static Resultado<ArquivoTexto> cria(const std::filesystem::path& arquivo);
    void linha(std::string_view texto) {
        m_buffer.append(texto).append("\r\n");
        if (m_buffer.size() >= (std::size_t{4} << 20)) {
            descarrega();
        }
    }
    Resultado<void> fecha();

private:
    struct Fecha {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    ArquivoTexto(std::filesystem::path arquivo, std::FILE* f) : m_arquivo(std::move(arquivo)), m_arq(f) {}
    void descarrega();

    std::filesystem::path m_arquivo;
    std::unique_ptr<std::FILE, Fecha> m_arq;
    std::string m_buffer;
    bool m_falhou = false;
};

// The whole file, line by line.
Resultado<void> gravaLinhas(const std::filesystem::path& arquivo, const std::vector<std::string>& linhas);

} // namespace veldra::gerador
