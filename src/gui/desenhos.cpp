/*
 * Paints the access screen's pictures with QPainter onto transparent pixmaps of fixed size, 105 x
 * 73 and 24 x 24. telaVazia gives each picture a cleared canvas, and each function draws fixed
 * shapes in pixel coordinates with antialiasing. It then returns the pixmap, or an icon made from
 * it.
 */
#include "gui/desenhos.h"

#include "platform/fontes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

QPixmap telaVazia(int largura, int altura) {
    QPixmap imagem(largura, altura);
    // A new QPixmap's contents are undefined; clearing it lets the area outside the shapes show
    // through.
    imagem.fill(Qt::transparent);
    return imagem;
}

} // namespace

QPixmap imagemPrograma() {
    QPixmap imagem = telaVazia(105, 73);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fundo(0, 0, 0, 73);
    fundo.setColorAt(0, QColor(0x2B, 0x5F, 0xC7));
    fundo.setColorAt(1, QColor(0x0A, 0x2A, 0x7A));
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    // A half-pixel offset with a 104 x 72 size keeps the antialiased edge inside the 105 x 73
    // canvas.
    p.drawRoundedRect(QRectF(0.5, 0.5, 104, 72), 8, 8);

    // The sheet of entries.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 10, 48, 54));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    // Lines at y = 20, 28, 36, 44, 52. Those where y % 16 == 4 (20, 36, 52) stop at x 46 and the
    // others at 54, so the line ends are uneven.
    for (int y = 20; y <= 54; y += 8) {
        p.drawLine(QPointF(18, y), QPointF(y % 16 == 4 ? 46 : 54, y));
    }

    // The coin.
    p.setPen(QPen(QColor(0xA0, 0x70, 0x00), 2));
    p.setBrush(QColor(0xF5, 0xC2, 0x1B));
    // Radius 21 around (72, 42). The 42 x 42 text box from (51, 21) has the same centre, so the
    // text sits in the coin.
    p.drawEllipse(QPointF(72, 42), 21, 21);
    p.setPen(QColor(0x6B, 0x48, 0x00));
    p.setFont(fonteVerdana(15, true));
    p.drawText(QRectF(51, 21, 42, 42), Qt::AlignCenter, u"R$"_s);
    return imagem;
}

QIcon iconeAcessar() {
    QPixmap imagem = telaVazia(24, 24);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x2E), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
    return QIcon(imagem);
}

QIcon iconeSair() {
    QPixmap imagem = telaVazia(24, 24);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x6B, 0x3A, 0x12), 2));
    p.setBrush(QColor(0xC8, 0x84, 0x3C));
    p.drawRect(QRectF(3, 2, 11, 20));
    p.setBrush(QColor(0xF5, 0xC2, 0x1B));
    // A small knob on the door.
    p.drawEllipse(QPointF(11.5, 12), 1.2, 1.2);

    QPainterPath seta;
    seta.moveTo(12, 12);
    seta.lineTo(21, 12);
    // moveTo starts the arrowhead as its own subpath, from (17, 8) through the tip (21, 12) to
    // (17, 16), apart from the shaft.
    seta.moveTo(17, 8);
    seta.lineTo(21, 12);
    seta.lineTo(17, 16);
    // No brush, so the open path is stroked and not filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC0, 0x1C, 0x1C), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(seta);
    return QIcon(imagem);
}

} // namespace veldra
