/*
 * Draws a bar chart from a list of BarraMes. defineMeses stores the months, works out the scale
 * and the accessible description once, and asks for a repaint. paintEvent then lays out the
 * legend, the value axis and a pair of bars per month inside areaDasBarras. The left edge of that
 * area depends on the width of the top axis label, so every geometry method recomputes it from the
 * current font and size. colunaDoMes splits the area into equal columns, and mesEm, the tooltip
 * handler and the mouse handlers use it to find the month under a point. m_sobMouse holds the
 * marked month, which is repainted only when it changes.
 */
#include "gui/grafico_meses.h"

#include "platform/texto_qt.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The value axis has this many steps. The scale is asked for this many, and the paint loop draws
// one more line than this, counting the zero line.
constexpr int kLinhasDaEscala = 4;
constexpr int kMargem = 6;

// The rejected bars' hatching and outline, darker than their orange.
const QColor kCorHachura(120, 60, 0);
const QColor kCorGrade(220, 220, 220);
const QColor kCorMarcado(232, 240, 255);

// Each carriage return becomes a line feed, so the tooltip breaks its lines there.
QString comQuebras(const std::string& texto) {
    return paraQt(texto).replace(u'\r', u'\n');
}

// A bar's height in the area, for an amount on a scale that tops at `topo`; nothing below zero.
int altura(Centavos valor, Centavos topo, int alturaArea) {
    // A zero or negative amount gives no bar, and so does an empty scale (topo zero), which also
    // keeps the division below from dividing by zero.
    if (valor <= 0 || topo <= 0) {
        return 0;
    }
    // An amount above the top is clamped to fill the area, and the result is rounded to the
    // nearest pixel. For example, 750 on a top of 1000 in an area 200 high gives 0.75 × 200 + 0.5
    // = 150.5, which becomes 150.
    const double fracao = std::min(1.0, static_cast<double>(valor) / static_cast<double>(topo));
    return static_cast<int>(fracao * alturaArea + 0.5);
}

// The legend swatch and each rejected bar go through here, so they look alike. The orange fill
// goes first, then the diagonal hatching over it, then the outline. The outline rect is shrunk by
// one because a stroked rect extends a pen width beyond its size.
void pintaRejeitado(QPainter& p, const QRect& r) {
    p.fillRect(r, GraficoMeses::kCorRejeitados);
    p.fillRect(r, QBrush(kCorHachura, Qt::BDiagPattern));
    p.setPen(kCorHachura);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

// The Okabe-Ito blue and orange.
const QColor GraficoMeses::kCorPagos(0, 114, 178);
const QColor GraficoMeses::kCorRejeitados(230, 159, 0);

GraficoMeses::GraficoMeses(QWidget* pai) : QWidget(pai) {
    // Without tracking, mouseMoveEvent arrives only while a button is held, and marking the month
    // under the mouse needs every move.
    setMouseTracking(true);
    // Qt clears the background before paintEvent, since paintEvent paints only the legend, the
    // grid and the bars.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void GraficoMeses::defineMeses(std::vector<BarraMes> meses, const QString& legendaPagos,
                               const QString& legendaRejeitados) {
    m_meses = std::move(meses);
    m_escala = escalaGrafico(m_meses, kLinhasDaEscala);
    m_legendaPagos = legendaPagos;
    m_legendaRejeitados = legendaRejeitados;
    // The old marked index may not exist in the new months.
    m_sobMouse = -1;
    QStringList descricao;
    for (const BarraMes& m : m_meses) {
        // Each month's tip goes on one line, with its line breaks turned into "; ". The months are
        // joined with ". ".
        descricao.append(comQuebras(m.dica).replace(u'\n', u"; "_s));
    }
    setAccessibleDescription(descricao.join(u". "_s));
    update();
}

QRect GraficoMeses::areaDasBarras() const {
    const QFontMetrics fm = fontMetrics();
    // Room on the left for the label of the top value, with a margin on either side. The top
    // leaves one text line for the legend, and the bottom leaves two, for the month and the year.
    const int esquerda = fm.horizontalAdvance(paraQt(rotuloEixo(m_escala.topo))) + 2 * kMargem;
    const int topo = fm.height() + 2 * kMargem;
    const int baixo = 2 * fm.height() + kMargem;
    return rect().adjusted(esquerda, topo, -kMargem, -baixo);
}

QRect GraficoMeses::colunaDoMes(int mes) const {
    const QRect area = areaDasBarras();
    // An empty rect contains no point and fills nothing, so out-of-range months match nothing in
    // mesEm and paint nothing.
    if (m_meses.empty() || mes < 0 || mes >= static_cast<int>(m_meses.size())) {
        return {};
    }
    const int n = static_cast<int>(m_meses.size());
    // Integer division lets the columns tile without gaps. For a width of 400 and 12 months, month
    // 0 runs from 0 to 32 and month 1 from 33 to 65.
    const int x0 = area.left() + area.width() * mes / n;
    const int x1 = area.left() + area.width() * (mes + 1) / n;
    // The column reaches down to the widget's bottom, so hovering over the month and year labels
    // also counts.
    return QRect(QPoint(x0, area.top()), QPoint(x1 - 1, rect().bottom()));
}

int GraficoMeses::mesEm(const QPoint& ponto) const {
    for (int i = 0; i < static_cast<int>(m_meses.size()); ++i) {
        if (colunaDoMes(i).contains(ponto)) {
            return i;
        }
    }
    return -1;
}

QString GraficoMeses::dicaDoMes(int mes) const {
    if (mes < 0 || mes >= static_cast<int>(m_meses.size())) {
        return {};
    }
    return comQuebras(m_meses[static_cast<std::size_t>(mes)].dica);
}

void GraficoMeses::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const QColor corTexto = palette().color(QPalette::WindowText);
    const QRect area = areaDasBarras();

    // The legend, above the bars: a swatch painted as its bars are, and the name.
    int x = area.left();
    // The swatch is a square a little smaller than the text's ascent, set 2 pixels down to sit
    // beside the name.
    const int lado = fm.ascent() - 2;
    const int yLegenda = kMargem;
    const QRect amostraPagos(x, yLegenda + 2, lado, lado);
    p.fillRect(amostraPagos, kCorPagos);
    x += lado + kMargem;
    p.setPen(corTexto);
    p.drawText(QRect(x, yLegenda, fm.horizontalAdvance(m_legendaPagos) + 1, fm.height()), Qt::AlignLeft,
               m_legendaPagos);
    x += fm.horizontalAdvance(m_legendaPagos) + 3 * kMargem;
    pintaRejeitado(p, QRect(x, yLegenda + 2, lado, lado));
    x += lado + kMargem;
    p.setPen(corTexto);
    p.drawText(QRect(x, yLegenda, fm.horizontalAdvance(m_legendaRejeitados) + 1, fm.height()), Qt::AlignLeft,
               m_legendaRejeitados);

    // The marked column is filled before the grid and the bars, so they draw over it.
    if (m_sobMouse >= 0) {
        p.fillRect(colunaDoMes(m_sobMouse), kCorMarcado);
    }
    // The value axis: a line and a label at each step, from zero.
    for (int i = 0; i <= kLinhasDaEscala; ++i) {
        // For example, with a bottom of 200 and a height of 160, step 1 falls at 200 − 160 × 1 / 4
        // = 160.
        const int y = area.bottom() - area.height() * i / kLinhasDaEscala;
        p.setPen(i == 0 ? corTexto : kCorGrade);
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(corTexto);
        p.drawText(QRect(0, y - fm.height() / 2, area.left() - kMargem, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, paraQt(rotuloEixo(m_escala.passo * i)));
    }
    for (int i = 0; i < static_cast<int>(m_meses.size()); ++i) {
        const BarraMes& m = m_meses[static_cast<std::size_t>(i)];
        const QRect coluna = colunaDoMes(i);
        // Each bar is 30% of the column width and at least 2 pixels. Paid sits left of the centre
        // and rejected to the right, with a 2-pixel gap between them.
        const int largura = std::max(2, coluna.width() * 3 / 10);
        const int meio = coluna.center().x();
        const int hPago = altura(m.pago, m_escala.topo, area.height());
        const int hRejeitado = altura(m.rejeitado, m_escala.topo, area.height());
        if (hPago > 0) {
            // The +1 makes a bar h pixels high end exactly on area.bottom().
            p.fillRect(QRect(meio - largura - 1, area.bottom() - hPago + 1, largura, hPago), kCorPagos);
        }
        if (hRejeitado > 0) {
            pintaRejeitado(p, QRect(meio + 1, area.bottom() - hRejeitado + 1, largura, hRejeitado));
        }
        p.setPen(corTexto);
        p.drawText(QRect(coluna.left(), area.bottom() + 2, coluna.width(), fm.height()), Qt::AlignHCenter,
                   paraQt(m.rotulo));
        // The year's rect is three columns wide and centred on this column.
        p.drawText(QRect(coluna.left() - coluna.width(), area.bottom() + 2 + fm.height(), 3 * coluna.width(),
                         fm.height()),
                   Qt::AlignHCenter, paraQt(m.ano));
    }
}

bool GraficoMeses::event(QEvent* evento) {
    // Over a month, the tip is tied to that column's rect, so it goes away once the mouse leaves
    // the column. Elsewhere the tip is hidden. Returning true keeps QWidget's own tooltip handling
    // from running.
    if (evento->type() == QEvent::ToolTip) {
        const auto* ajuda = static_cast<QHelpEvent*>(evento);
        const int mes = mesEm(ajuda->pos());
        if (mes >= 0) {
            QToolTip::showText(ajuda->globalPos(), dicaDoMes(mes), this, colunaDoMes(mes));
        } else {
            QToolTip::hideText();
            evento->ignore();
        }
        return true;
    }
    return QWidget::event(evento);
}

void GraficoMeses::mouseMoveEvent(QMouseEvent* evento) {
    marcaMes(mesEm(evento->position().toPoint()));
    QWidget::mouseMoveEvent(evento);
}

void GraficoMeses::leaveEvent(QEvent* evento) {
    // Leaving the widget unmarks every month.
    marcaMes(-1);
    QWidget::leaveEvent(evento);
}

void GraficoMeses::marcaMes(int mes) {
    // Moving within one column causes no repaint.
    if (mes != m_sobMouse) {
        m_sobMouse = mes;
        update();
    }
}

} // namespace veldra
