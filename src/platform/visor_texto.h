#pragma once

// A read-only view of a long fixed-width text, as a read-only text box shows it, that asks
// for its lines one at a time and paints only those in view: a text of a million lines
// shows at once and scrolls without a pause. It has a cursor and a selection of lines and
// characters, like the text box: the arrows, Page Up and Page Down, Home and End (with Ctrl:
// the text's start and end) move the cursor, with Shift they select; the mouse selects by
// dragging, with Shift it extends the selection, a double click selects a word; Ctrl+C and
// "Copiar" copy the selection, Ctrl+A and "Selecionar tudo" select the whole text.

#include <QAbstractScrollArea>
#include <QString>
#include <compare>
#include <cstddef>
#include <memory>

namespace veldra {

// The lines a VisorTexto shows.
class LinhasVisor {
public:
    virtual ~LinhasVisor() = default;

    virtual std::size_t quantas() const = 0;
    // Line `i` (below quantas()), without its line end.
    virtual QString linha(std::size_t i) const = 0;
    // The characters of the longest line.
    virtual std::size_t largura() const = 0;
};

// A place in the text: a line, and the character of it the place is before.
struct PontoTexto {
    std::size_t linha = 0;
    std::size_t coluna = 0;

    auto operator<=>(const PontoTexto&) const = default;
};

class VisorTexto final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit VisorTexto(QWidget* pai = nullptr);
    ~VisorTexto() override;

    // Shows `linhas` from the top, the cursor at the start; nothing shows an empty view.
    void mostra(std::unique_ptr<LinhasVisor> linhas);

    // Selects `tamanho` characters of line `linha` from `coluna`, the cursor at their end,
    // and brings them into view (a line out of view comes to the middle of the view).
    void seleciona(std::size_t linha, std::size_t coluna, std::size_t tamanho);
    void selecionaTudo();
    bool temSelecao() const { return m_ancora != m_cursor; }
    // The selected text, its lines joined by "\n".
    QString textoSelecionado() const;
    // Puts the selected text on the clipboard, when there is one.
    void copia() const;

    PontoTexto cursor() const { return m_cursor; }
    // Where the selection begins; the cursor when nothing is selected.
    PontoTexto inicioSelecao() const { return std::min(m_ancora, m_cursor); }

    // The first line in view, and how many whole lines the view holds.
    std::size_t primeiraVisivel() const;
    std::size_t linhasVisiveis() const;

protected:
    bool event(QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    std::size_t quantas() const;
    std::size_t tamanhoLinha(std::size_t linha) const;
    // The place under a point of the view, the nearest one when the point is outside the text.
    PontoTexto pontoEm(QPointF ponto) const;
    // Moves the cursor, and the selection's other end too unless `estende`, into view.
    void moveCursor(PontoTexto ponto, bool estende);
    void mostraPonto(PontoTexto ponto);
    void mede();
    void ajustaBarras();

    std::unique_ptr<LinhasVisor> m_linhas;
    PontoTexto m_ancora;              // the selection's other end
    PontoTexto m_cursor;              // the selection's end where the cursor is
    std::size_t m_colunaDesejada = 0; // where up and down keep the cursor, line after line
    qreal m_larguraCaractere = 1;     // the font's fixed advance
    int m_alturaLinha = 1;
    int m_ascendente = 0;
};

} // namespace veldra
