#pragma once

// The fixed-width body of a report (the lines of relatorio.tmp, and of the page): one
// formatter over the report's rows, each table laid out by its own LayoutTexto.

#include "reports/corpo.h"
#include "reports/dados_relatorio.h"

#include <memory>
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

// The rows of a table laid out by its layout, and nothing else (no header, no items).
class LinhasDoLayout final : public SaidaRelatorio {
public:
    LinhasDoLayout(const LayoutTexto& layout, CorpoRelatorio& corpo) : m_layout(layout), m_corpo(corpo) {}

    void inicia(const InfoRelatorio&) override {}
    void tabela(const TabelaRelatorio&) override {}
    void linha(std::span<const Valor> valores) override { m_layout.linha(m_corpo, valores); }
    void itens(std::span<const ItemRelatorio>) override {}

private:
    const LayoutTexto& m_layout;
    CorpoRelatorio& m_corpo;
};

class FormatoTexto final : public SaidaRelatorio, public SaidaPorPartes {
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

    SaidaPorPartes* porPartes() override { return this; }
    CorpoRelatorio& corpo() override { return m_corpo; }
    std::unique_ptr<SaidaRelatorio> paraParte(CorpoRelatorio& outro) const override {
        if (m_layout == nullptr) {
            return nullptr;
        }
        return std::make_unique<LinhasDoLayout>(*m_layout, outro);
    }

private:
    CorpoRelatorio& m_corpo;
    InfoRelatorio m_info;
    const LayoutTexto* m_layout = nullptr;
};

} // namespace veldra
