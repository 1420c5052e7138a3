#pragma once

// The page window's search bar, under the report's text: the text to look for, "Próximo"
// (F3, or Enter in the text) and "Anterior" (Shift+F3), and what the search came to. Ctrl+F
// in the window opens it, Esc closes it. A search goes round the whole page from where the
// text's cursor or selection is, a slice of lines at a time between the window's events,
// and selects the match it finds.

#include "reports/procura_pagina.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldra {

class VisorTexto;

class BarraProcura final : public QWidget {
    Q_OBJECT

public:
    // A bar of `janela`, hidden, that searches what `visor` shows; its keys work anywhere in
    // the window.
    BarraProcura(VisorTexto& visor, QWidget& janela);

    // The lines of the page on view, which must outlive their use; nothing when the page has
    // no lines to search. A search under way stops.
    void usa(const LinhasPagina* linhas);

    // Shows the bar with its text selected, ready to type.
    void abre();
    // Hides the bar, stopping a search under way, and gives the focus back to the text.
    void fecha();
    // Looks for the bar's text from the selection's start (forward, from the cursor when
    // nothing is selected).
    void procura(SentidoProcura sentido);

private:
    void avanca();
    void para();

    VisorTexto& m_visor;
    const LinhasPagina* m_linhas = nullptr;
    std::optional<ProcuraPagina> m_procura;
    QTimer m_fatia;
    QLineEdit* m_texto;      // Procura
    QPushButton* m_proximo;  // Proximo
    QPushButton* m_anterior; // Anterior
    QLabel* m_situacao;      // Situacao
};

} // namespace veldra
