#pragma once

// A report as a PDF to keep or send: its fixed-width body in the page's monospaced font with
// its accents, on A4 paper (landscape when a line is wider than 80 columns), the font as large
// as the widest line allows so that nothing is cut at the right margin; the report's title,
// agreement and inputs on the first page, "Página N de M" at the foot of every page.
//
// Written in two passes: the body to a work file beside the PDF (its lines counted and the
// widest found as they go), then the pages from it into a second work file, which takes the
// PDF's name once it is whole. A report stopped or cancelled leaves neither file behind and an
// earlier PDF of that name as it was. It runs on any thread: QPdfWriter and QPainter do.

#include "data/andamento.h"
#include "data/gravacao.h"
#include "reports/saidas_arquivo.h"

#include <atomic>
#include <filesystem>
#include <memory>

namespace veldra {

class SaidaPdf final : public SaidaEmArquivo {
public:
    // The PDF for `destino`. `andamento`, when given, stops the pages too once cancelled;
    // `paginas`, when given, is told how far the pages have gone, from 0 to 1.
    static Resultado<std::unique_ptr<SaidaPdf>> cria(const std::filesystem::path& destino,
                                                     AntesDeRenomear antesDeRenomear = {},
                                                     Andamento* andamento = nullptr,
                                                     std::atomic<double>* paginas = nullptr);
    ~SaidaPdf() override;
    SaidaPdf(const SaidaPdf&) = delete;
    SaidaPdf& operator=(const SaidaPdf&) = delete;

    void inicia(const InfoRelatorio& info) override;
    void tabela(const TabelaRelatorio& tabela) override;
    void linha(std::span<const Valor> valores) override;
    void itens(std::span<const ItemRelatorio> itens) override;
    // The pages, then the rename. Cancelled meanwhile: "Operação cancelada.", nothing left.
    Resultado<void> conclui() override;

private:
    struct Estado;
    explicit SaidaPdf(std::unique_ptr<Estado> estado);
    Resultado<void> escrevePaginas();

    std::unique_ptr<Estado> m_estado;
};

} // namespace veldra
