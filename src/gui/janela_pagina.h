#pragma once

// The page window: shows a page that the desktop could not open in a browser (no browser,
// none that starts), read-only, with "Imprimir" and "Fechar". A report page shows as the
// fixed-width text a browser shows of it; any other page as the page itself. One window,
// reused for each page.

#include <QWidget>
#include <filesystem>
#include <string_view>

class QPrinter;
class QPushButton;
class QTextEdit;

namespace veldra {

class Plataforma;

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

private:
    void escolheImpressora();

    Plataforma& m_plataforma;
    bool m_relatorio = false;
    QTextEdit* m_texto;      // Texto
    QPushButton* m_imprimir; // Imprimir
    QPushButton* m_fechar;   // Fechar
};

} // namespace veldra
