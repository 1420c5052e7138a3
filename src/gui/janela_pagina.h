#pragma once

// The page window: shows a page that the desktop could not open in a browser (no browser,
// none that starts), read-only, with "Imprimir" and "Fechar". A report page shows as the
// fixed-width text a browser shows of it, in a view that reads only the lines in sight, with
// a search bar (Ctrl+F); any other page as the page itself. One window, reused for each page.
// Beside "Imprimir", the report's data: as a table, or saved as a spreadsheet, a CSV or a PDF
// (on while the page shown is that of a report the program knows).

#include "desktop/relatorio_feito.h"
#include "reports/texto_pagina.h"

#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace veldra {

class BarraProcura;
class ComandosDados;
class Plataforma;
class VisorTexto;

class JanelaPagina final : public QWidget {
    Q_OBJECT

public:
    // A window of its own owned by `principal`, so that it stays usable beside it while
    // the main window is modal.
    JanelaPagina(Plataforma& plataforma, QWidget* principal);

    // Reads the page file (it is left where it is) and shows it under the title `titulo`
    // (Windows-1252), in front. A page that cannot be read is told in a message box.
    void mostra(const std::filesystem::path& pagina, std::string_view titulo);

    // Prints what the window shows; "Imprimir" asks the system's print dialog for the
    // printer first. A report's lines are printed small enough for the longest to fit the
    // page's width.
    void imprime(QPrinter& impressora) const;

    // What the data buttons run, and the report of the next page shown (nothing: a page that
    // is no report, or one the program no longer knows).
    void ligaDados(ComandosDados& dados);
    void defineRelatorio(std::optional<RelatorioFeito> relatorio);
    const std::optional<RelatorioFeito>& relatorio() const { return m_relatorioDados; }

private:
    void escolheImpressora();

    Plataforma& m_plataforma;
    std::string m_pagina;                 // the bytes of a report page on view
    std::optional<LinhasPagina> m_linhas; // its lines, read out of m_pagina
    VisorTexto* m_visor;                  // Visor: a report page
    BarraProcura* m_procura;
    QTextEdit* m_texto;      // Texto: any other page
    QPushButton* m_imprimir; // Imprimir
    QPushButton* m_fechar;   // Fechar
    QPushButton* m_tabela;   // MostrarTabela
    QPushButton* m_planilha; // SalvarPlanilha
    QPushButton* m_csv;      // SalvarCsv
    QPushButton* m_pdf;      // SalvarPdf
    ComandosDados* m_dados = nullptr;
    std::optional<RelatorioFeito> m_relatorioDados;
};

} // namespace veldra
