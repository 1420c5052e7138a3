#pragma once

// The fixed-width body of a report (the lines of relatorio.tmp, and of the page): one
// formatter over the report's rows, each table laid out by its own LayoutTexto.

#include "reports/corpo.h"
#include "reports/dados_relatorio.h"

#include <span>
#include <string>

namespace veldra {

// How one table of a report is written in the body. A report's family keeps its layout beside
// the code that builds its rows.
class LayoutTexto {
public:
    virtual ~LayoutTexto() = default;

    // The lines above the rows.
    virtual void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio& info,
                           const TabelaRelatorio& tabela) const = 0;
    // The line (or lines) of one row, built in place (CorpoRelatorio::abreLinha).
    virtual void linha(CorpoRelatorio& corpo, std::span<const Valor> valores) const = 0;
    // The lines under the rows.
    virtual void itens(CorpoRelatorio& corpo, const InfoRelatorio& info,
                       std::span<const ItemRelatorio> itens) const = 0;
};

class FormatoTexto final : public SaidaRelatorio {
public:
    explicit FormatoTexto(CorpoRelatorio& corpo) : m_corpo(corpo) {}

    void inicia(const InfoRelatorio& info) override { m_info = info; }
    void tabela(const TabelaRelatorio& tabela) override {
        m_layout = tabela.texto;
        if (m_layout != nullptr) {
            m_layout->cabecalho(m_corpo, m_info, tabela);
        }
    }
    void linha(std::span<const Valor> valores) override {
        if (m_layout != nullptr) {
            m_layout->linha(m_corpo, valores);
        }
    }
    void itens(std::span<const ItemRelatorio> itens) override {
        if (m_layout != nullptr) {
            m_layout->itens(m_corpo, m_info, itens);
        }
    }
    FormatoTexto* apenasTexto() override { return this; }

    CorpoRelatorio& corpo() { return m_corpo; }
    // How the current table's rows are laid out; none before the first table.
    const LayoutTexto* layout() const { return m_layout; }

private:
    CorpoRelatorio& m_corpo;
    InfoRelatorio m_info;
    const LayoutTexto* m_layout = nullptr;
};

} // namespace veldra
