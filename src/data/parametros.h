#pragma once

// The agreement's parameter file Veldra1.bin: slot lines "NN:value" (01 to 30), agency
// lines "98:" and group lines "99:".

#include "common/cp1252.h"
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

// What one slot holds, and what the first-run set-up writes into it.
struct DescricaoSlot {
    enum class Padrao {
        Fixo,       // `padrao` itself
        NaPasta,    // the program's folder (ending in "/") followed by `padrao`
        Respondido, // what the user answers at the set-up
    };
    int numero;
    std::string_view significado; // for the messages and the reader of the code (Windows-1252)
    Padrao origem;
    std::string_view padrao;
};

// Slots 1 to 30 in order; kSlots[n - 1] is slot n.
namespace detail {
using P = DescricaoSlot::Padrao;
}
inline constexpr std::array<DescricaoSlot, kTotalSlots> kSlots = {{
    {1, "pasta de remessa", detail::P::NaPasta, "remessa/"},
    {2, "pasta de retorno", detail::P::NaPasta, "retorno/"},
    {3, "pasta de segurança"_w, detail::P::NaPasta, "seguranc/"},
    {4, "programa de transmissão"_w, detail::P::NaPasta, "caixa.bat"},
    {5, "código do convênio"_w, detail::P::Respondido, {}},
    {6, "nome do convênio"_w, detail::P::Respondido, {}},
    {7, "NSA da última remessa"_w, detail::P::Fixo, "000001"},
    {8, "data da última remessa"_w, detail::P::Fixo, "01/01/2009"},
    {9, "natureza do movimento (0 débito)"_w, detail::P::Fixo, "0"},
    {10, "serviço do convênio"_w, detail::P::Fixo, "DEB AUTOMAT"},
    {11, "conta-corrente do convênio"_w, detail::P::Respondido, {}},
    {12, "reservado", detail::P::Fixo, "04"},
    {13, "reservado", detail::P::Fixo, "000000"},
    {14, "reservado", detail::P::Fixo, "000000"},
    {15, "senha de acesso", detail::P::Fixo, "KORVEN"},
    {16, "pasta de dados", detail::P::NaPasta, {}},
    {17, "reservado", detail::P::Fixo, "25"},
    {18, "reservado", detail::P::Fixo, "00"},
    {19, "reservado", detail::P::Fixo, "00"},
    {20, "reservado", detail::P::Fixo, "00"},
    {21, "reservado", detail::P::Fixo, "00"},
    {22, "reservado", detail::P::Fixo, "00"},
    {23, "reservado", detail::P::Fixo, "00"},
    {24, "reservado", detail::P::Fixo, "00"},
    {25, "reservado", detail::P::Fixo, "00"},
    {26, "reservado", detail::P::Fixo, "00"},
    {27, "reservado", detail::P::Fixo, "00"},
    {28, "reservado", detail::P::Fixo, "00"},
    {29, "reservado", detail::P::Fixo, "00"},
    {30, "reservado", detail::P::Fixo, "00"},
}};

static_assert([] {
    for (int n = 1; n <= kTotalSlots; ++n) {
        if (kSlots[static_cast<std::size_t>(n - 1)].numero != n) {
            return false;
        }
    }
    return true;
}());

// The 30 slots, numbered 1 to 30, as Windows-1252 texts trimmed at both ends. The program
// reads them through the named accessors below; the slot numbers themselves are for the file's
// reader and writer and for the tests.
class TabelaParametros final {
public:
    const std::string& operator[](int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }
    std::string& operator[](int slot) { return m_slots.at(static_cast<std::size_t>(slot)); }

    void limpa() { m_slots.fill({}); }

    // 01-04: the remittance, return and backup folders and the transmission program, as written.
    const std::string& pastaRemessa() const { return (*this)[1]; }
    const std::string& pastaRetorno() const { return (*this)[2]; }
    const std::string& pastaSeguranca() const { return (*this)[3]; }
    const std::string& programaTransmissao() const { return (*this)[4]; }
    // 05: the agreement's code as typed at the set-up (12 characters).
    const std::string& codigoConvenio() const { return (*this)[5]; }
    // Its first six characters: the code the reports print and the login requires whole.
    std::string_view codigoConvenioCurto() const;
    // 06: the agreement's name (the company).
    const std::string& nomeConvenio() const { return (*this)[6]; }
    void defineNomeConvenio(std::string nome) { (*this)[6] = std::move(nome); }
    // 07 and 08: the sequence number (NSA) of the last remittance file generated and its date.
    const std::string& ultimoNsa() const { return (*this)[7]; }
    const std::string& dataUltimoNsa() const { return (*this)[8]; }
    // 10: the name of the agreement's service ("DEB AUTOMAT").
    const std::string& servico() const { return (*this)[10]; }
    // 15: the login password.
    const std::string& senha() const { return (*this)[15]; }
    // 16: the data folder's text (PastaDados), ending in a separator.
    const std::string& textoPastaDados() const { return (*this)[16]; }

    // The three questions asked of the agreement's kind. They look at different slots because
    // they answer different things, and an agreement can answer them differently.
    //
    // Slot 09 is "0": the entries are debits. The reports mark the lines "D" (else "C"), and
    // the movement report adds a debit agreement's amounts up.
    bool movimentoDeDebito() const { return (*this)[9] == "0"; }
    // Slot 10 begins with "FOLHA": a payroll agreement, which pays instead of collecting. The
    // window's texts and the text of return code 00 ("Crédito efetuado") follow it.
    bool convenioDeFolha() const;
    // Slot 10 begins with "D" ("DEB AUTOMAT"): the agreement collects by automatic debit, and a
    // first access without clients is told how clients of such an agreement get registered.
    bool servicoDeDebitoAutomatico() const { return !servico().empty() && servico().front() == 'D'; }

    // PastaDados: the data folder named by slot 16.
    std::filesystem::path pastaDados() const;
    // A data file in PastaDados, found without regard to letter case.
    std::filesystem::path arquivoDados(std::string_view nome) const;

private:
    std::array<std::string, kTotalSlots + 1> m_slots{};
};

// One line of the parameter file as the loader and the import read it: a slot line ("NN:"
// with NN from 01 to 30: characters 1-2 read as a whole number, blanks before it and a sign
// allowed, so " 3:" is slot 3), a line of another kind (no ":" in column 3; numbers outside
// 1-30, such as the agency and group lines "98:" and "99:"), or a line whose number is not a
// number.
struct LinhaParametro {
    enum class Tipo { Slot, Outra, NumeroInvalido };
    Tipo tipo = Tipo::Outra;
    int slot = 0;           // 1 to 30 for a slot line
    std::string_view valor; // a slot line's value: from column 4, blanks and controls trimmed
};
LinhaParametro leLinhaParametro(std::string_view linha);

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
