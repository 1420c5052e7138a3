#pragma once

// A zip file (the container of an .xlsx) written from its start to its end on a descriptor:
// each entry's local header and deflated data, then the central directory. Sizes and offsets
// that do not fit 32 bits take the zip64 forms; every other entry keeps the plain forms, which
// every reader takes. Every entry is dated 01/01/1980, so that the same workbook makes the same
// bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// Bytes of another open file.
struct TrechoArquivo {
    int descritor = -1;
    std::uint64_t inicio = 0;
    std::uint64_t tamanho = 0;
};

class ArquivoZip final {
public:
    static constexpr std::uint64_t kLimite32 = 0xFFFFFFFF;

    // Writes into `descritor` (left open) from where it stands, taken as the file's start.
    // `limite32`: sizes and offsets from this on take the zip64 forms (lower in the tests).
    explicit ArquivoZip(int descritor, std::uint64_t limite32 = kLimite32);

    // An entry compressed here from what it holds.
    void acrescenta(std::string_view nome, std::string_view conteudo);

    // An entry whose deflated bytes are made already: `crc` and `original` say what they hold;
    // they are `antes`, then the bytes of `meio`, then `depois`.
    void acrescentaComprimida(std::string_view nome, std::uint32_t crc, std::uint64_t original,
                              std::string_view antes, const TrechoArquivo& meio, std::string_view depois);

    // Writes the central directory. The first errno of the file's writes, or 0.
    int conclui();

private:
    struct Entrada {
        std::string nome;
        std::uint32_t crc;
        std::uint64_t comprimido;
        std::uint64_t original;
        std::uint64_t posicao;
    };

    void cabecalhoLocal(const Entrada& e);
    void grava(std::string_view dados);
    void copia(const TrechoArquivo& trecho);
    void esvazia();

    int m_descritor;
    std::uint64_t m_limite32;
    std::uint64_t m_posicao = 0;
    std::string m_buffer;
    std::vector<Entrada> m_entradas;
    int m_erro = 0;
};

} // namespace veldra
