#pragma once

// What the fuzz targets share: one scratch folder per process, emptied and reused by every
// run (a fuzzer makes millions of runs); files written as exact bytes; the input cut into
// parts; and the check that stops the run with a message when a rule does not hold.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::fuzz {

// The parts of a fuzz input: one input holds several files and texts, separated by this byte.
inline constexpr char kSeparador = '\x1e';

// The input as a text of bytes.
inline std::string_view comoTexto(const std::uint8_t* dados, std::size_t tamanho) {
    return {reinterpret_cast<const char*>(dados), tamanho};
}

// The input cut at every separator, at most `maximo` parts (the last keeps any separator
// after it); fewer when the input holds fewer.
std::vector<std::string_view> partes(std::string_view entrada, std::size_t maximo);

// The folder of this process, created on first use and removed when the process ends.
const std::filesystem::path& pastaDoProcesso();

// Empties the folder of this process (its files and subfolders).
void esvaziaPasta();

// Writes the bytes as the whole file.
void gravaArquivo(const std::filesystem::path& arquivo, std::string_view bytes);

// The bytes of a file; empty when it cannot be read.
std::string leArquivo(const std::filesystem::path& arquivo);

// The lines of a text by the data files' rules: split at LF, one CR before it dropped, a last
// line without LF is a line, the LF at the end makes no empty line.
std::vector<std::string_view> linhasDe(std::string_view texto);

// Prints what failed and the detail (cut at 4000 bytes), and aborts: the fuzzer keeps the
// input that made it.
[[noreturn]] void falha(const char* arquivo, int linha, const char* regra, std::string_view detalhe);

// Bytes shown with C escapes, for messages.
std::string visivel(std::string_view bytes);

// The amount a data file's text stands for, worked out the plain way, to check the reader's:
// digits read left to right, saturating at the largest amount; "-" first or last: negative.
std::int64_t centavosDeReferencia(std::string_view texto);

} // namespace veldra::fuzz

// Checks a rule; on failure stops the run with the rule, where it is, and the detail.
#define VERIFICA(condicao, detalhe)                                                                          \
    do {                                                                                                     \
        if (!(condicao)) {                                                                                   \
            ::veldra::fuzz::falha(__FILE__, __LINE__, #condicao, (detalhe));                                 \
        }                                                                                                    \
    } while (false)
