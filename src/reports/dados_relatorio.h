#pragma once

// A report as data: every report is built once as typed rows, and each output (the fixed-width
// body and its page, the table window, the spreadsheet, the CSV, the PDF) is a formatter over
// them, a SaidaRelatorio.
//
// A report is a sequence of calls on its output:
//
//     inicia(info)                    once: title, agreement, inputs, when made
//     tabela(t)                       a table begins: its name and typed columns
//         linha(valores) ...          one row per record, one value per column
//         itens(itens) ...            what stands under the rows: counts, totals, a summary
//     tabela(t2) ...                  a report may have more than one table
//
// Values are views, valid during the call only: an output that keeps them copies them. Texts
// are Windows-1252, as everywhere in the core.

#include "common/dinheiro.h"
#include "reports/relatorio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

class CorpoRelatorio;
class SaidaPorPartes;

enum class TipoCampo : std::uint8_t {
    Texto,    // a name, a description, a message
    Codigo,   // an account, an agency, a return code, an NSA: text that keeps its leading zeros
    Dinheiro, // an amount, in centavos
    Data,     // a date
    Contagem, // a number of records
};

// One value. Its meaning follows its column's type:
// - Texto, Codigo: `texto`.
// - Dinheiro: `numero` in centavos; `texto` is the amount as the data file writes it, which the
//   fixed-width body formats, or empty for an amount the report computed.
// - Data: `texto` as written; `numero` the date as yyyymmdd, 0 when the text is no date.
// - Contagem: `numero`.
struct Valor {
    std::string_view texto;
    std::int64_t numero = 0;

    static Valor deTexto(std::string_view t) { return {t, 0}; }
    static Valor deDinheiro(std::string_view comoEscrito, Centavos centavos) {
        return {comoEscrito, centavos};
    }
    static Valor deDinheiro(Centavos centavos) { return {{}, centavos}; }
    static Valor deData(std::string_view comoEscrita, int aaaammdd) { return {comoEscrita, aaaammdd}; }
    static Valor deContagem(std::uint64_t n) { return {{}, static_cast<std::int64_t>(n)}; }
};

struct ColunaRelatorio {
    std::string_view nome; // "Nome", "Conta", "Valor", "Data", "Código", "Motivo"...
    TipoCampo tipo;
};

// A labelled value outside the rows: under a table (the count, the total, the summary lines of
// a report), or above it (the header of a remittance file).
struct ItemRelatorio {
    std::string_view rotulo;
    TipoCampo tipo;
    Valor valor;
};

class LayoutTexto;

struct TabelaRelatorio {
    std::string_view nome; // the sheet's or the window's name: "Lançamentos", "Clientes"...
    std::span<const ColunaRelatorio> colunas;
    // How the fixed-width body lays this table out (reports/formato_texto.h).
    const LayoutTexto* texto = nullptr;
    // What the body shows above the rows (the header record of a remittance file); most tables
    // have none.
    std::span<const ItemRelatorio> cabecalho = {};
};

// An input of the report as the user gave it: "Período" "01/10/2026 a 31/10/2026".
struct EntradaRelatorio {
    std::string rotulo;
    std::string valor;
};

// What every output carries besides the rows.
struct InfoRelatorio {
    std::string titulo;         // TituloRelatorio, as the page's header shows it
    std::string codigoConvenio; // the first six characters of slot 05
    std::string nomeConvenio;
    std::vector<EntradaRelatorio> entradas;
    Agora agora; // when it was made
};

class SaidaRelatorio {
public:
    virtual ~SaidaRelatorio() = default;

    virtual void inicia(const InfoRelatorio& info) = 0;
    virtual void tabela(const TabelaRelatorio& tabela) = 0;
    virtual void linha(std::span<const Valor> valores) = 0;
    virtual void itens(std::span<const ItemRelatorio> itens) = 0;

    // When this output writes each row as lines of a body (SaidaPorPartes): so that a report may
    // have pieces of its rows written elsewhere.
    virtual SaidaPorPartes* porPartes() { return nullptr; }
};

// An output that writes each row as lines of a body, the lines of a row depending on that row
// and its table alone: a report may have pieces of its rows written on other threads, each
// into a body of its own (reports/leitura_em_partes.h), then hand those lines to this output's
// body in their order.
class SaidaPorPartes {
public:
    virtual ~SaidaPorPartes() = default;

    // Where the lines go.
    virtual CorpoRelatorio& corpo() = 0;
    // An output that writes rows of the current table into `outro` as this one writes them;
    // nothing when there is no current table to write.
    virtual std::unique_ptr<SaidaRelatorio> paraParte(CorpoRelatorio& outro) const = 0;
};

// Several outputs fed by one run of a report.
class SaidasRelatorio final : public SaidaRelatorio {
public:
    explicit SaidasRelatorio(std::vector<SaidaRelatorio*> saidas) : m_saidas(std::move(saidas)) {}

    void inicia(const InfoRelatorio& info) override {
        for (auto* s : m_saidas) {
            s->inicia(info);
        }
    }
    void tabela(const TabelaRelatorio& tabela) override {
        for (auto* s : m_saidas) {
            s->tabela(tabela);
        }
    }
    void linha(std::span<const Valor> valores) override {
        for (auto* s : m_saidas) {
            s->linha(valores);
        }
    }
    void itens(std::span<const ItemRelatorio> itens) override {
        for (auto* s : m_saidas) {
            s->itens(itens);
        }
    }

private:
    std::vector<SaidaRelatorio*> m_saidas;
};

} // namespace veldra
