#pragma once

// What the return-file report learns of a FEBRABAN 150 file as it reads it, one line at a
// time: the header, the layout version in force, the bank's answers (F) per return code, the
// records per type, the last trailer (Z); and what it has to say about them in plain words.
// Memory does not grow with the file: a few counters, one entry per distinct return code.
// Internal to the reports.
//
// A record is a line that is not empty; its type is its first character.

#include "common/dinheiro.h"
#include "reports/leiaute_febraban.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// A line the page writes about the file: "ATENÇÃO" and what is wrong, or "Observação" and
// what to know (Windows-1252).
struct NotaRetorno {
    std::string_view rotulo;
    std::string texto;
};

// The header record's fields without the blanks around them, all empty when there is none;
// the date as dd/mm/yyyy. "arquivo" is "Retorno", "Remessa" or "Desconhecido" (column 2).
struct CabecalhoRetorno {
    std::string arquivo, servico, empresa, convenio, banco, nomeBanco, geradoEm, sequencia, versao;
    std::vector<NotaRetorno> notas;
};

struct TotalCodigo {
    std::string codigo; // as written
    std::uint64_t registros = 0;
    Centavos valor = 0;
};

struct TotalTipo {
    char tipo; // the letter; '?' for lines that do not start with one
    std::uint64_t registros = 0;
    std::string_view descricao; // Windows-1252
};

struct TrailerRetorno {
    std::string registrosComoEscritos; // columns 2-7
    std::uint64_t registros = 0;
    std::string valorComoEscrito; // columns 8-24
    Centavos valor = 0;
};

class ConferenciaRetorno final {
public:
    // Takes the next line of the file. For an F record, the answer read at the columns of the
    // version in force (views into `linha`).
    std::optional<RegistroDebito> registro(std::string_view linha);

    // The version of the last header read (04 before any).
    VersaoLeiaute versao() const { return m_versao; }

    // The first header read so far, and the notes on it. `fimDoArquivo`: the whole file has
    // been read (then a missing header is missing from the file, not only before the answers).
    CabecalhoRetorno cabecalho(bool fimDoArquivo) const;

    std::uint64_t registros() const { return m_registros; }
    std::uint64_t respostas() const { return m_porTipo['F' - 'A']; }
    Centavos valorRespostas() const { return m_valorRespostas; }
    // The amounts of the debits (E) and answers (F), which the trailer's total adds up.
    Centavos valorDebitos() const { return somaSaturada(m_valorRespostas, m_valorRemessa); }

    // The answers per return code: "00" (the debits made) first, then the others in code order.
    std::vector<TotalCodigo> porCodigo() const;
    // The records that are not answers, per type in alphabetical order; then those that do
    // not start with a capital letter.
    std::vector<TotalTipo> outrosTipos() const;

    // The last trailer of the file, and whether its count and total are those of the file.
    std::optional<TrailerRetorno> trailer() const;
    bool trailerConfere() const;
    // What the page says under the trailer: whether it adds up, and what else is wrong.
    std::vector<NotaRetorno> notasFinais() const;

private:
    struct Soma {
        std::uint64_t registros = 0;
        Centavos valor = 0;
    };

    VersaoLeiaute m_versao = VersaoLeiaute::V04;
    std::string m_primeiroA; // its first 150 characters
    std::string m_ultimoZ;   // its first 24
    std::array<std::uint64_t, 26> m_porTipo{};
    std::uint64_t m_semTipo = 0;
    std::uint64_t m_registros = 0;
    std::uint64_t m_vazias = 0;
    std::uint64_t m_foraDaLargura = 0;
    std::uint64_t m_depoisDoTrailer = 0;
    Centavos m_valorRespostas = 0;
    Centavos m_valorRemessa = 0;
    std::map<std::string, Soma, std::less<>> m_codigos;
};

} // namespace veldra
