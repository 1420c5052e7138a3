#pragma once

// The forms' drop-down list of names: a list the user picks from (nothing is typed into its
// field), doing what the Windows list does and Qt's does not. Typing lands on a name whatever
// its accents and letter case; Enter, and a double click on a name of the open list, confirm
// the name; and each name may show a detail beside it (a client's account), so that equal
// names can be told apart.

#include "common/ordem_alfabetica.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QPointF>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace veldra {

class ListaSuspensa final : public QComboBox {
public:
    // The data role of an item's detail.
    static constexpr int kPapelDetalhe = Qt::UserRole;

    explicit ListaSuspensa(QWidget* pai);

    // Replaces the items: the texts (Windows-1252), each with its detail beside it (none when
    // `detalhes` is shorter); no item is current.
    void preenche(std::vector<std::string> textos, const std::vector<std::string>& detalhes);

    // The items' texts as preenche was given them (Windows-1252), in the list's order.
    const std::vector<std::string>& textos() const { return m_textos; }

    // What confirming an item runs, once the item is current and activated() has told of the
    // pick: Enter on the closed list (with an item current) or on an item of the open list,
    // and a double click on an item of the open list. After a single click on an item the
    // open list waits for the rest of the double-click interval before it picks the item and
    // closes, so that the second click of a double click lands on the list, not on whatever
    // lies under it once it has closed.
    void aoConfirmar(std::function<void()> acao) { m_acao = std::move(acao); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool filtraMouse(QEvent* evento);
    void escolheClicado();
    void confirma();

    std::vector<std::string> m_textos;
    std::function<void()> m_acao;
    // Enter or a double click is picking the current item: its activation confirms it.
    bool m_confirmando = false;
    // A click on an item of the open list: its release waits in `m_espera` for a second click.
    bool m_pressionado = false;
    QElapsedTimer m_desdePressao;
    QTimer m_espera;
    QModelIndex m_clicado;
    QPointF m_posicaoSoltura;
    QPointF m_posicaoGlobalSoltura;
    bool m_reenviando = false;
    bool m_engoleSegundoClique = false;
};

} // namespace veldra
