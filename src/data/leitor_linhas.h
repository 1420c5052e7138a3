#pragma once

// The one line reader of every data file. Lines end in CR LF or a bare LF; a last line
// without a line end is a line; an empty line is a line. Lines are handed out as views into
// one buffer, valid until the next call: no allocation per line.

#include "common/erro.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace veldra {

class LeitorLinhas final {
public:
    static Resultado<LeitorLinhas> abre(const std::filesystem::path& arquivo);

    // The next line without its line end; false at the end of the file or on a read error
    // (then erro() holds it).
    bool proxima(std::string_view& linha);

    // 1-based number of the line last handed out.
    std::uint64_t numeroLinha() const { return m_numeroLinha; }
    const std::filesystem::path& arquivo() const { return m_arquivo; }
    bool falhou() const { return m_falhou; }
    Erro erro() const;

private:
    struct Fecha {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    LeitorLinhas(std::filesystem::path arquivo, std::FILE* f);
    bool enche();

    std::filesystem::path m_arquivo;
    std::unique_ptr<std::FILE, Fecha> m_arq;
    std::vector<char> m_buffer;
    std::size_t m_inicio = 0;    // start of the unread data
    std::size_t m_fim = 0;       // end of the data in the buffer
    std::size_t m_procurado = 0; // data before this offset holds no line feed
    std::uint64_t m_numeroLinha = 0;
    bool m_acabou = false;
    bool m_falhou = false;
    int m_codigoErro = 0;
};

// Reads a whole file into memory (for the few reports that must see it all at once).
Resultado<std::vector<char>> leArquivoInteiro(const std::filesystem::path& arquivo);

// Counts the lines of a file by the rules above.
Resultado<std::uint64_t> contaLinhas(const std::filesystem::path& arquivo);

} // namespace veldra
