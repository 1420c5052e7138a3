/*
 * Paints a LinhasVisor onto a printer line by line. It first chooses a font size so that the
 * widest line fits inside the margins, then fills each sheet with as many lines as fit and puts
 * the sheet's number in the bottom margin.
 */
#include "gui/impressao_linhas.h"

#include "platform/visor_texto.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace veldra {

void imprimeLinhas(QPrinter& impressora, const LinhasVisor& linhas, const QFont& fonte) {
    QPainter pintor;
    // If the printer cannot be opened for painting, nothing is printed.
    if (!pintor.begin(&impressora)) {
        return;
    }
    // The painter starts at the printable area's corner, in the printer's dots.
    const int dpi = impressora.resolution();
    // The margin is 2 cm in printer dots; at 1200 dpi that is 2 / 2.54 × 1200 ≈ 945.
    const qreal margem = 2 / 2.54 * dpi;
    const QRect imprimivel = impressora.pageLayout().paintRectPixels(dpi);
    const QRectF area =
        QRectF(0, 0, imprimivel.width(), imprimivel.height()).adjusted(margem, margem, -margem, -margem);

    // Point sizes, so that the printer's resolution sets the size on paper.
    QFont letra = fonte;
    letra.setPointSizeF(10);
    // At least one column, so an empty report still gets a width to measure.
    const qreal colunas = static_cast<qreal>(std::max<std::size_t>(1, linhas.largura()));
    // A little room over the measure, for the rounding of the glyphs' widths.
    const qreal necessaria = QFontMetricsF(letra, &impressora).horizontalAdvance(u'M') * (colunas + 2) * 1.02;
    if (necessaria > area.width()) {
        // The size is scaled down in proportion. If a line needs 1.5 times the width, 10 / 1.5 ≈
        // 6.7 points; the size never goes below 5.
        letra.setPointSizeF(std::max<qreal>(5, 10 * area.width() / necessaria));
    }
    const QFontMetricsF medidas(letra, &impressora);
    pintor.setFont(letra);
    const qreal altura = medidas.lineSpacing();
    // At least one line per sheet, however tall the font.
    const auto porFolha = static_cast<std::size_t>(std::max<qreal>(1, std::floor(area.height() / altura)));

    const std::size_t quantas = linhas.quantas();
    std::size_t folha = 1;
    // The i == 0 test prints one numbered sheet even when there are no lines.
    for (std::size_t i = 0; i == 0 || i < quantas; i += porFolha, ++folha) {
        if (i > 0) {
            impressora.newPage();
        }
        for (std::size_t k = 0; k < porFolha && i + k < quantas; ++k) {
            pintor.drawText(
                QPointF(area.left(), area.top() + static_cast<qreal>(k) * altura + medidas.ascent()),
                linhas.linha(i + k));
        }
        const QString numero = QString::number(folha);
        // The number is right-aligned, with its baseline about halfway down the bottom margin.
        pintor.drawText(QPointF(area.right() - medidas.horizontalAdvance(numero),
                                area.bottom() + (margem + medidas.ascent()) / 2),
                        numero);
    }
    pintor.end();
}

} // namespace veldra
