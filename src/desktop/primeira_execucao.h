#pragma once

// First run: the three answers that identify the agreement, their check, and the files
// made from them in the program's folder.

#include "common/erro.h"
#include "data/gravacao.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

struct PerguntaConvenio {
    std::string_view titulo;   // Windows-1252
    std::string_view pergunta; // Windows-1252
    std::string_view padrao;   // the answer of Cancel
};

// Code, name and account, asked in this order.
extern const std::array<PerguntaConvenio, 3> kPerguntasConvenio;

struct RespostasConvenio {
    std::string codigo;
    std::string nome;
    std::string conta;
};

// The message to show when the answers cannot make an agreement ("O convênio não pode ser
// incluído. Erro:\r" and every problem found), or nothing when they can.
std::optional<std::string> verificaRespostas(const RespostasConvenio& respostas);

// The message to show when the program's folder cannot be written into the parameter file:
// its path holds a character that Windows-1252 has not (a Chinese letter) or bytes that are
// not UTF-8, and the stored path would name another folder, or a line feed, which would split
// its line. Nothing when it can.
std::optional<std::string> verificaPastaPrograma(const std::filesystem::path& pastaPrograma);

// The 34 lines of the new parameter file; `pastaPrograma` is the folder text as stored.
std::vector<std::string> linhasParametrosIniciais(std::string_view pastaPrograma,
                                                  const RespostasConvenio& respostas);

// Writes Veldra1.bin in the program's folder and creates Veldra2.bin and Veldra3.bin there
// when missing (existing client and entry files are kept). The answers must have passed
// verificaRespostas. A folder that verificaPastaPrograma refuses is refused here too, before
// anything is written. On failure nothing of what it wrote is left.
Resultado<void> criaArquivosIniciais(const std::filesystem::path& pastaPrograma,
                                     const RespostasConvenio& respostas,
                                     const AntesDeRenomear& antesDeRenomear = {});

} // namespace veldra
