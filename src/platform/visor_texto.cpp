/*
 * Shows read-only, scrollable text in a fixed-width font. The lines come from a LinhasVisor the
 * view owns, and paintEvent draws only the rows in view, with the selection lying between an
 * anchor point and a cursor point. The vertical scroll bar counts whole lines and the horizontal
 * one counts pixels. mede measures the font and ajustaBarras sets the bars' ranges from those
 * measures, so both run again on a font change, and ajustaBarras runs again on a resize. Keys,
 * clicks and drags go through moveCursor, which scrolls the cursor into view; Copiar puts the
 * selected text on the clipboard.
 */
#include "platform/visor_texto.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The blank around the text, as a text box leaves it.
constexpr int kMargem = 4;

// Clamps a count to int's range before it goes to Qt's int-based scroll bars.
int paraInt(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

// The same clamp, for qsizetype positions into a QString.
qsizetype paraQsizetype(std::size_t n) {
    return static_cast<qsizetype>(std::min<std::size_t>(n, std::numeric_limits<qsizetype>::max()));
}

// The characters a double-click takes as part of a word: letters, digits and the underscore.
bool ehDePalavra(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

VisorTexto::VisorTexto(QWidget* pai) : QAbstractScrollArea(pai) {
    // StrongFocus lets the view take focus by Tab and by click, so it receives the copy and
    // movement keys.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // One line per step: the vertical bar's value is the index of the first line shown.
    verticalScrollBar()->setSingleStep(1);
    // Measured at once, so m_alturaLinha is at least 1 before anything divides by it.
    mede();
}

VisorTexto::~VisorTexto() = default;

void VisorTexto::mostra(std::unique_ptr<LinhasVisor> linhas) {
    m_linhas = std::move(linhas);
    // A new text resets anchor and cursor to its start, since the old points could lie past its
    // end.
    m_ancora = m_cursor = {};
    m_colunaDesejada = 0;
    // The bars' ranges follow the new line count and the new widest line.
    ajustaBarras();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

std::size_t VisorTexto::quantas() const {
    return m_linhas ? m_linhas->quantas() : 0;
}

std::size_t VisorTexto::tamanhoLinha(std::size_t linha) const {
    // A line beyond the text counts as empty, so callers may pass any index.
    return linha < quantas() ? static_cast<std::size_t>(m_linhas->linha(linha).size()) : 0;
}

std::size_t VisorTexto::primeiraVisivel() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

std::size_t VisorTexto::linhasVisiveis() const {
    // The whole rows that fit below the top margin, never fewer than 1. For example, a 104-pixel
    // viewport with 20-pixel rows gives (104 - 4) / 20 = 5.
    return static_cast<std::size_t>(std::max(1, (viewport()->height() - kMargem) / m_alturaLinha));
}

void VisorTexto::mede() {
    const QFontMetricsF medidas(font());
    // A fixed-width font: one advance for every character, measured over many for precision.
    m_larguraCaractere = std::max<qreal>(1, medidas.horizontalAdvance(QString(100, u'M')) / 100);
    // Rounded up so rows never overlap.
    m_alturaLinha = std::max(1, static_cast<int>(std::ceil(medidas.lineSpacing())));
    m_ascendente = static_cast<int>(std::ceil(medidas.ascent()));
    // One horizontal step moves two characters.
    horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(m_larguraCaractere * 2)));
}

void VisorTexto::ajustaBarras() {
    const std::size_t visiveis = linhasVisiveis();
    QScrollBar& vertical = *verticalScrollBar();
    // The largest first line is the count less the visible rows. For example, 100 lines with 5
    // visible give 0 to 95, and a text that fits gives 0, with nothing to scroll.
    vertical.setRange(0, paraInt(quantas() > visiveis ? quantas() - visiveis : 0));
    vertical.setPageStep(paraInt(visiveis));
    // One column more than the widest line leaves room for the cursor after a line's last
    // character.
    const std::size_t colunas = m_linhas ? m_linhas->largura() + 1 : 0;
    const qreal largura = static_cast<qreal>(colunas) * m_larguraCaractere + 2 * kMargem;
    QScrollBar& horizontal = *horizontalScrollBar();
    // The range is in pixels: the text's width with both margins, less the viewport's width.
    horizontal.setRange(0, std::max(0, static_cast<int>(std::ceil(largura)) - viewport()->width()));
    horizontal.setPageStep(viewport()->width());
}

void VisorTexto::seleciona(std::size_t linha, std::size_t coluna, std::size_t tamanho) {
    if (linha >= quantas()) {
        return;
    }
    const std::size_t primeira = primeiraVisivel();
    if (linha < primeira || linha >= primeira + linhasVisiveis()) {
        const std::size_t meio = linhasVisiveis() / 2;
        verticalScrollBar()->setValue(paraInt(linha > meio ? linha - meio : 0));
    }
    m_ancora = {linha, coluna};
    m_cursor = {linha, coluna + tamanho};
    m_colunaDesejada = m_cursor.coluna;
    // Cursor first, then anchor, so where both cannot be shown, the scroll made for the anchor is
    // the one that stays.
    mostraPonto(m_cursor);
    mostraPonto(m_ancora);
    viewport()->update();
}

void VisorTexto::selecionaTudo() {
    if (quantas() == 0) {
        return;
    }
    // From the start of the first line to the end of the last.
    m_ancora = {};
    m_cursor = {quantas() - 1, tamanhoLinha(quantas() - 1)};
    viewport()->update();
}

QString VisorTexto::textoSelecionado() const {
    // Anchor and cursor are put in order, because after a backward selection the cursor lies
    // before the anchor.
    const PontoTexto inicio = std::min(m_ancora, m_cursor);
    const PontoTexto fim = std::max(m_ancora, m_cursor);
    QString texto;
    for (std::size_t i = inicio.linha; i <= fim.linha && i < quantas(); ++i) {
        const QString linha = m_linhas->linha(i);
        const qsizetype de = i == inicio.linha ? paraQsizetype(inicio.coluna) : 0;
        // Lines between the first and the last are taken whole, and the lines are joined with a
        // newline.
        const qsizetype ate = i == fim.linha ? paraQsizetype(fim.coluna) : linha.size();
        if (i != inicio.linha) {
            texto += u'\n';
        }
        // The max with 0 keeps the length from going negative.
        texto += QStringView(linha).mid(de, std::max<qsizetype>(0, ate - de));
    }
    return texto;
}

void VisorTexto::copia() const {
    if (temSelecao()) {
        QGuiApplication::clipboard()->setText(textoSelecionado());
    }
}

PontoTexto VisorTexto::pontoEm(QPointF ponto) const {
    if (quantas() == 0) {
        return {};
    }
    // A point above the top margin gives row -1, the line before the first in view; moveCursor
    // then scrolls one line to show it.
    const auto linhaNaVista = static_cast<long long>(std::floor((ponto.y() - kMargem) / m_alturaLinha));
    const long long linha = std::clamp<long long>(static_cast<long long>(primeiraVisivel()) + linhaNaVista, 0,
                                                  static_cast<long long>(quantas() - 1));
    const qreal x = ponto.x() - kMargem + horizontalScrollBar()->value();
    // Rounded to the nearest boundary between characters, so a click on a character's right half
    // puts the cursor after it. For example, x = 13 with 8-pixel characters gives column 2.
    const auto coluna = static_cast<long long>(std::round(x / m_larguraCaractere));
    const auto l = static_cast<std::size_t>(linha);
    // Clamped to the line's length, so a click past a line's end lands at its end.
    return {l, static_cast<std::size_t>(std::clamp<long long>(coluna, 0, paraInt(tamanhoLinha(l))))};
}

void VisorTexto::moveCursor(PontoTexto ponto, bool estende) {
    m_cursor = ponto;
    if (!estende) {
        // The anchor follows the cursor, so no text lies between them.
        m_ancora = ponto;
    }
    mostraPonto(m_cursor);
    viewport()->update();
}

// Scrolls the least that brings the place into view.
void VisorTexto::mostraPonto(PontoTexto ponto) {
    QScrollBar& vertical = *verticalScrollBar();
    const std::size_t primeira = primeiraVisivel();
    if (ponto.linha < primeira) {
        vertical.setValue(paraInt(ponto.linha));
    } else if (ponto.linha >= primeira + linhasVisiveis()) {
        vertical.setValue(paraInt(ponto.linha - linhasVisiveis() + 1));
    }
    QScrollBar& horizontal = *horizontalScrollBar();
    // The horizontal bar counts pixels, so a column becomes a pixel position through the character
    // width.
    const qreal x = static_cast<qreal>(ponto.coluna) * m_larguraCaractere;
    const qreal largura = viewport()->width() - 2 * kMargem;
    if (x < horizontal.value()) {
        horizontal.setValue(static_cast<int>(std::floor(x)));
    } else if (x + m_larguraCaractere > horizontal.value() + largura) {
        horizontal.setValue(static_cast<int>(std::ceil(x + m_larguraCaractere - largura)));
    }
}

bool VisorTexto::event(QEvent* evento) {
    // The keys the view answers itself, before any shortcut of the window.
    if (evento->type() == QEvent::ShortcutOverride) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Accepting the override makes these keys arrive here as KeyPress events instead of firing
        // a window shortcut bound to the same keys.
        if (tecla == QKeySequence::Copy || tecla == QKeySequence::SelectAll) {
            tecla->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(evento);
}

void VisorTexto::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange) {
        // Measured first, because ajustaBarras uses the new line height and character width.
        mede();
        ajustaBarras();
    }
    QAbstractScrollArea::changeEvent(evento);
}

void VisorTexto::resizeEvent(QResizeEvent* evento) {
    // The base class runs first, so the viewport has its new size when the bars are computed.
    QAbstractScrollArea::resizeEvent(evento);
    ajustaBarras();
}

void VisorTexto::paintEvent(QPaintEvent*) {
    QPainter pintor(viewport());
    pintor.setFont(font());
    const QPalette& cores = palette();
    const PontoTexto inicio = std::min(m_ancora, m_cursor);
    const PontoTexto fim = std::max(m_ancora, m_cursor);
    const qreal x0 = kMargem - horizontalScrollBar()->value();
    const std::size_t primeira = primeiraVisivel();
    // One row more than fits, so a partly shown last row is still drawn.
    const int linhasNaVista = viewport()->height() / m_alturaLinha + 1;
    for (int n = 0; n < linhasNaVista && primeira + static_cast<std::size_t>(n) < quantas(); ++n) {
        const std::size_t i = primeira + static_cast<std::size_t>(n);
        const QString linha = m_linhas->linha(i);
        const int topo = kMargem + n * m_alturaLinha;
        // drawText takes the baseline, so the ascent is added to the row's top.
        const qreal base = topo + m_ascendente;
        // The selected characters of the line; a line selected to its end shows its end
        // selected as one more character, as a text box does.
        qsizetype de = 0;
        qsizetype ate = 0;
        if (temSelecao() && i >= inicio.linha && i <= fim.linha) {
            // Columns are clamped to the line's length, so a point stored past the end paints the
            // selection only up to the end.
            de = i == inicio.linha ? std::min(paraQsizetype(inicio.coluna), linha.size()) : 0;
            // A line whose selection continues past it ends at size() + 1; that extra cell shows
            // the line break as selected.
            ate = i == fim.linha ? std::min(paraQsizetype(fim.coluna), linha.size()) : linha.size() + 1;
        }
        const auto xDe = [&](qsizetype coluna) {
            return x0 + static_cast<qreal>(coluna) * m_larguraCaractere;
        };
        if (ate > de) {
            pintor.fillRect(
                QRectF(xDe(de), topo, static_cast<qreal>(ate - de) * m_larguraCaractere, m_alturaLinha),
                cores.highlight());
        }
        pintor.setPen(cores.text().color());
        // Drawn in up to three pieces, before, inside and after the selection, each at its
        // column's x. With a fixed-width font the pieces line up as one string would.
        pintor.drawText(QPointF(x0, base), linha.left(de));
        if (ate > de) {
            pintor.setPen(cores.highlightedText().color());
            pintor.drawText(QPointF(xDe(de), base), linha.mid(de, ate - de));
            pintor.setPen(cores.text().color());
        }
        // With nothing selected on this line, de and ate are both 0 and this draws the whole line.
        pintor.drawText(QPointF(xDe(std::max(de, ate)), base), linha.mid(std::max(de, ate)));
        // The cursor is a 1-pixel bar drawn only while the view has focus.
        if (hasFocus() && i == m_cursor.linha) {
            pintor.fillRect(QRectF(xDe(paraQsizetype(m_cursor.coluna)), topo, 1, m_alturaLinha),
                            cores.text());
        }
    }
}

void VisorTexto::keyPressEvent(QKeyEvent* evento) {
    if (evento == QKeySequence::Copy) {
        copia();
        return;
    }
    if (evento == QKeySequence::SelectAll) {
        selecionaTudo();
        return;
    }
    const std::size_t n = quantas();
    if (n == 0) {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    const bool estende = evento->modifiers().testFlag(Qt::ShiftModifier);
    const bool controle = evento->modifiers().testFlag(Qt::ControlModifier);
    PontoTexto ponto = m_cursor;
    bool vertical = false;
    switch (evento->key()) {
    case Qt::Key_Up:
        // Lines are unsigned; this guard, and the one for Down, stop the cursor at the first and
        // last lines.
        ponto.linha -= ponto.linha > 0 ? 1 : 0;
        vertical = true;
        break;
    case Qt::Key_Down:
        ponto.linha += ponto.linha + 1 < n ? 1 : 0;
        vertical = true;
        break;
    case Qt::Key_PageUp: {
        const std::size_t passo = std::min(ponto.linha, linhasVisiveis());
        ponto.linha -= passo;
        // The min keeps the unsigned subtraction from going below 0.
        verticalScrollBar()->setValue(paraInt(primeiraVisivel() - std::min(primeiraVisivel(), passo)));
        vertical = true;
        break;
    }
    case Qt::Key_PageDown: {
        const std::size_t passo = std::min(n - 1 - ponto.linha, linhasVisiveis());
        ponto.linha += passo;
        // A value past the bar's maximum is clamped by the scroll bar.
        verticalScrollBar()->setValue(paraInt(primeiraVisivel() + passo));
        vertical = true;
        break;
    }
    case Qt::Key_Left:
        // A column past the line's end is brought back to it first, so one Left moves one visible
        // character.
        ponto.coluna = std::min(ponto.coluna, tamanhoLinha(ponto.linha));
        if (ponto.coluna > 0) {
            --ponto.coluna;
        } else if (ponto.linha > 0) {
            --ponto.linha;
            ponto.coluna = tamanhoLinha(ponto.linha);
        }
        break;
    case Qt::Key_Right:
        if (ponto.coluna < tamanhoLinha(ponto.linha)) {
            ++ponto.coluna;
        } else if (ponto.linha + 1 < n) {
            ++ponto.linha;
            ponto.coluna = 0;
        }
        break;
    case Qt::Key_Home:
        ponto = {controle ? 0 : ponto.linha, 0};
        break;
    case Qt::Key_End:
        ponto.linha = controle ? n - 1 : ponto.linha;
        ponto.coluna = tamanhoLinha(ponto.linha);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    // Up and down keep m_colunaDesejada and put the cursor there, or at the end of a shorter line.
    // For example, from column 30 across a 10-character line and back onto a long one, the cursor
    // returns to column 30. Every other move sets that column anew.
    if (vertical) {
        ponto.coluna = std::min(m_colunaDesejada, tamanhoLinha(ponto.linha));
    } else {
        m_colunaDesejada = ponto.coluna;
    }
    moveCursor(ponto, estende);
}

void VisorTexto::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(evento);
        return;
    }
    const PontoTexto ponto = pontoEm(evento->position());
    // A click sets the column that later Up and Down moves aim for.
    m_colunaDesejada = ponto.coluna;
    moveCursor(ponto, evento->modifiers().testFlag(Qt::ShiftModifier));
}

void VisorTexto::mouseMoveEvent(QMouseEvent* evento) {
    if (!evento->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(evento);
        return;
    }
    // Dragging past the view's edge scrolls it a line at a time.
    const PontoTexto ponto = pontoEm(evento->position());
    m_colunaDesejada = ponto.coluna;
    moveCursor(ponto, true);
}

void VisorTexto::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || quantas() == 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(evento);
        return;
    }
    const PontoTexto ponto = pontoEm(evento->position());
    const QString linha = m_linhas->linha(ponto.linha);
    auto de = paraQsizetype(ponto.coluna);
    auto ate = de;
    // The left scan starts at the character before the column, so a click just after a word's last
    // character still takes that word.
    while (de > 0 && ehDePalavra(linha[de - 1])) {
        --de;
    }
    while (ate < linha.size() && ehDePalavra(linha[ate])) {
        ++ate;
    }
    // The anchor goes to the word's start and the cursor to its end, so Shift with a movement key
    // extends from the word.
    m_ancora = {ponto.linha, static_cast<std::size_t>(de)};
    moveCursor({ponto.linha, static_cast<std::size_t>(ate)}, true);
}

void VisorTexto::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    // The menu is built anew each time, with its items enabled from the current selection. The
    // shortcuts shown beside them are the keys that event and keyPressEvent answer.
    QAction* copiar = menu.addAction(u"Copiar"_s, this, &VisorTexto::copia);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setEnabled(temSelecao());
    QAction* tudo = menu.addAction(u"Selecionar tudo"_s, this, &VisorTexto::selecionaTudo);
    tudo->setShortcut(QKeySequence::SelectAll);
    tudo->setEnabled(quantas() > 0);
    menu.exec(evento->globalPos());
}

void VisorTexto::focusInEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusInEvent(evento);
    // Repaints so the cursor bar appears, since paintEvent draws it only while the view has focus.
    viewport()->update();
}

void VisorTexto::focusOutEvent(QFocusEvent* evento) {
    QAbstractScrollArea::focusOutEvent(evento);
    // Repaints so the cursor bar is removed.
    viewport()->update();
}

} // namespace veldra
