#pragma once

// The rows of a report held for the table window: shown a screen at a time, sorted by any
// column, searched, summed and copied. A million rows must open in well under a second and a
// keystroke in the search must not be felt, so each text column keeps its distinct texts once
// (an entry file of a million lines holds a few thousand names, accounts and dates) and every
// row only their numbers.

#include "common/dinheiro.h"
#include "reports/dados_relatorio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veldra {

class TabelaDados final {
public:
    struct Coluna {
        std::string nome; // Windows-1252
        TipoCampo tipo;
    };

    explicit TabelaDados(const TabelaRelatorio& tabela);
    ~TabelaDados();
    TabelaDados(TabelaDados&&) noexcept;
    TabelaDados& operator=(TabelaDados&&) noexcept;

    const std::string& nome() const { return m_nome; }
    const std::vector<Coluna>& colunas() const { return m_colunas; }
    // What the report writes about the table, above and under it: "Lançamentos" 12, "Total"
    // 1.234,56... (label and value as text, Windows-1252).
    const std::vector<std::pair<std::string, std::string>>& itens() const { return m_itens; }

    // Filling, then conclui once every row is in.
    void acrescenta(std::span<const Valor> valores);
    void acrescentaItens(std::span<const ItemRelatorio> itens);
    void conclui();

    // Every row, and the rows the search keeps.
    std::size_t total() const { return m_ordem.size(); }
    std::size_t visiveis() const { return m_visiveis.size(); }

    // The text of a cell of the rows shown, Windows-1252: texts and codes without the blanks
    // that pad them, money 1.234,56, dates dd/mm/yyyy, counts in digits.
    std::string texto(std::size_t linha, std::size_t coluna) const;

    // Every row in the order of one column (names in Portuguese alphabetical order without
    // regard to accents or case, codes in byte order, dates as dates, money and counts as
    // numbers); rows equal in it keep the order they had. The search is kept.
    void ordena(std::size_t coluna, bool decrescente);

    // Keeps the rows that hold `busca` in some column, without regard to accents or letter
    // case, in the texts as texto() gives them ("ang" finds ÂNGELA, "0230.001" an account,
    // "1.234" an amount). Blanks around it do not count; an empty search keeps every row.
    void filtra(std::string_view busca);

    // The sum of a money column over the rows shown; 0 for another column.
    Centavos soma(std::size_t coluna) const;

    // Rows shown, by their places, as tab-separated text with the column names on the first
    // line, a line feed after each line: what a spreadsheet takes as columns when pasted.
    // Money with a decimal comma and no thousands dots. Windows-1252.
    std::string copia(std::span<const std::size_t> linhas) const;

private:
    struct Dados;
    std::uint32_t linhaReal(std::size_t visivel) const { return m_visiveis[visivel]; }
    void acrescentaTexto(std::string& saida, std::uint32_t linha, std::size_t coluna, bool decimal) const;

    std::string m_nome;
    std::vector<Coluna> m_colunas;
    std::vector<std::unique_ptr<Dados>> m_dados; // one per column
    std::vector<std::pair<std::string, std::string>> m_itens;
    std::vector<std::uint32_t> m_ordem;    // every row, in the order of the last sort
    std::vector<std::uint32_t> m_visiveis; // the rows of m_ordem the search keeps
    std::vector<char> m_casa;              // per row: it holds the search
    std::string m_busca;                   // the search, as textoDeBusca
};

// A whole report gathered for the table window: one TabelaDados per table of it.
class DadosRelatorio final : public SaidaRelatorio {
public:
    void inicia(const InfoRelatorio& info) override { m_info = info; }
    void tabela(const TabelaRelatorio& tabela) override;
    void linha(std::span<const Valor> valores) override;
    void itens(std::span<const ItemRelatorio> itens) override;

    // Once the report is complete.
    void conclui();

    const InfoRelatorio& info() const { return m_info; }
    std::size_t quantas() const { return m_tabelas.size(); }
    TabelaDados& tabela(std::size_t i) { return *m_tabelas[i]; }
    const TabelaDados& tabela(std::size_t i) const { return *m_tabelas[i]; }

private:
    InfoRelatorio m_info;
    std::vector<std::unique_ptr<TabelaDados>> m_tabelas;
};

} // namespace veldra
