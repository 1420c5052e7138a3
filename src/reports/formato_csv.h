#pragma once

// The rows as a CSV that Brazilian spreadsheets open without asking how: UTF-8 with a
// byte-order mark, ";" between fields, CR LF line ends, the column names on the first line,
// then one line per row and nothing else (no title, no totals). Money with a decimal comma and
// no thousands dots ("-1234,56"), dates dd/mm/yyyy, a field quoted when it holds ";" or a quote
// (a line break, like any control byte, is a blank, as the body writes it). A report of several
// tables gives the first one, and those after it that have the same columns (the batches of one
// remittance file).

#include "reports/corpo.h"
#include "reports/dados_relatorio.h"

#include <string>
#include <vector>

namespace veldra {

class FormatoCsv final : public SaidaRelatorio, public SaidaPorPartes {
public:
    explicit FormatoCsv(CorpoRelatorio& destino) : m_destino(destino) {}

    void inicia(const InfoRelatorio&) override {}
    void tabela(const TabelaRelatorio& tabela) override;
    void linha(std::span<const Valor> valores) override;
    void itens(std::span<const ItemRelatorio>) override {}

    SaidaPorPartes* porPartes() override { return this; }
    CorpoRelatorio& corpo() override { return m_destino; }
    std::unique_ptr<SaidaRelatorio> paraParte(CorpoRelatorio& outro) const override;

private:
    // Room for a line of up to `maximo` bytes, written in place.
    char* linhaDe(std::size_t maximo);

    CorpoRelatorio& m_destino;
    std::vector<ColunaRelatorio> m_colunas; // of the first table
    bool m_escrevendo = false;              // the current table is written
    std::string m_linha;                    // the line being written
};

} // namespace veldra
