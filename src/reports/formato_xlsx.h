#pragma once

// The report as a spreadsheet (.xlsx), written row by row in little memory: a sheet's rows are
// deflated as they come, on a thread of their own, into an unnamed file beside the workbook,
// and the workbook's zip is put together at the end. Each table of the report on a sheet of
// its own: the title block (the report's title, the agreement, the inputs, when it was made),
// then the table's header line in bold, frozen, with an autofilter; money as numbers shown
// #,##0.00 (a Brazilian spreadsheet shows 1.234,56), dates as dates shown dd/mm/yyyy, accounts,
// agencies, codes and NSA as text (leading zeros kept), columns as wide as their content, and
// the report's items (count, totals) under the table. A table longer than a sheet holds goes on
// on the next sheet, under the header repeated. Numbers are written by hand, never with the
// regional setting the program runs under.

#include "common/erro.h"
#include "reports/dados_relatorio.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace veldra {

class FormatoXlsx final : public SaidaRelatorio {
public:
    // The most rows of a sheet of the format.
    static constexpr std::uint32_t kLinhasPorPlanilha = 1048576;

    // A workbook written into `arquivo` (created or emptied now, so that a folder that cannot
    // take it is told at once); `linhasPorPlanilha` is smaller in the tests.
    static Resultado<std::unique_ptr<FormatoXlsx>> cria(const std::filesystem::path& arquivo,
                                                        std::uint32_t linhasPorPlanilha = kLinhasPorPlanilha);
    ~FormatoXlsx() override;
    FormatoXlsx(const FormatoXlsx&) = delete;
    FormatoXlsx& operator=(const FormatoXlsx&) = delete;

    void inicia(const InfoRelatorio& info) override;
    void tabela(const TabelaRelatorio& tabela) override;
    void linha(std::span<const Valor> valores) override;
    void itens(std::span<const ItemRelatorio> itens) override;

    // Writes the workbook whole into its file. The first failure of any step.
    Resultado<void> conclui();

private:
    struct Estado;
    explicit FormatoXlsx(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> m_estado;
};

} // namespace veldra
