#pragma once

// The agreement's parameter file Veldra1.bin: slot lines "NN:value" (01 to 30), agency
// lines "98:" and group lines "99:".

#include "common/erro.h"
#include "data/gravacao.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

inline constexpr std::string_view kArquivoParametros = "Veldra1.bin";
inline constexpr int kTotalSlots = 30;

// The 30 slots, numbered 1 to 30, as Windows-1252 texts trimmed at both ends.
class TabelaParametros final {
public:
    const std::string& operator[](int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }
    std::string& operator[](int slot) { return m_slots.at(static_cast<std::size_t>(slot)); }

    void limpa() { m_slots.fill({}); }

    // PastaDados: the data folder named by slot 16.
    std::filesystem::path pastaDados() const;
    // A data file in PastaDados, found without regard to letter case.
    std::filesystem::path arquivoDados(std::string_view nome) const;

private:
    std::array<std::string, kTotalSlots + 1> m_slots{};
};

// The parameter file that `parametros` reads: slot 16 followed by "Veldra1.bin" when slot 16
// holds 6 characters or more, else "Veldra1.bin" in the program's folder.
std::filesystem::path arquivoParametros(const TabelaParametros& tabela,
                                        const std::filesystem::path& pastaPrograma);

// Loads the slots. Lines without ":" in column 3 and numbers outside 1-30 are skipped; a later
// line replaces an earlier one of the same number. A line whose number is not a number stops
// the load with an error; the slots read until then keep their values, and so does a slot
// line longer than kLimiteLinha (data/leitor_linhas.h). A path slot (01 to 04, 16) holding a
// control character is refused (recusaCaminho) and leaves every slot empty.
Resultado<void> carregaParametros(TabelaParametros& tabela, const std::filesystem::path& pastaPrograma);

// Rewrites Veldra1.bin in PastaDados from the table: the filled slots in order, the 14
// default lines when slot 18 is empty, then every line of the current file that begins with
// "9". Fewer than 16 filled slots leave the file as it was; a slot value holding a line feed, or
// a "9" line longer than kLimiteLinha, leaves it as it was too, with an error.
Resultado<void> gravaParametros(const TabelaParametros& tabela, const AntesDeRenomear& antesDeRenomear = {});

// The slots that hold paths (01 to 04, 16) take no control character: a NUL byte would cut the
// path short and the program would open another file than the one written. The message that
// names the slot and shows the character ("O parâmetro 16 (pasta de dados) contém um caractere
// de controle (NUL) e não pode ser usado: \"/home/<NUL>empresa/\"."), or nothing.
std::optional<std::string> recusaCaminho(int slot, std::string_view valor);
// "Corrija a linha 16 de ORIGEM."
std::string mensagemCorrecao(int slot, std::string_view origem);

// The parameter line of one slot: "06:NOME".
std::string linhaSlot(int slot, std::string_view valor);

} // namespace veldra
