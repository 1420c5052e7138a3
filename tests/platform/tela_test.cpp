// Where the program places its windows: the frame wholly inside the screen's free area.

#include "platform/tela.h"

#include <QMargins>
#include <QRect>
#include <gtest/gtest.h>

// PrintTo for QRect must be in Qt's namespace for gtest to find it by argument-dependent lookup;
// it prints a failing rectangle as "x,y wxh".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* saida) {
    *saida << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

namespace veldra::testes {
namespace {

struct CasoArea {
    const char* descricao;
    QRect area;       // the screen's free area
    QSize tamanho;    // the window's client size
    QMargins moldura; // the window manager's frame: left, top, right, bottom
    QPoint centro;    // the centre of the window it is placed over
    QRect esperado;   // the client area
};

TEST(GeometriaNaArea, TheFrameLiesInsideTheAreaCentredAsFarAsItCan) {
    // Frame of 1 pixel at the sides, 20 at the top and 5 at the bottom, so it adds 2 to the width
    // and 25 to the height.
    const QMargins openbox(1, 20, 1, 5);
    // In the first case the frame is 1002 by 725 and its QRect centre lands on (639,399): left 639
    // - 500 = 139, top 399 - 362 = 37, so the client is at (140,57); a frame that would cross an
    // edge is moved in, e.g. bottom at 800 gives top 75 and client y 95; one taller than the area
    // is cut to it: 600 - 25 = 575.
    const CasoArea casos[] = {
        {"fits, centred on the screen", QRect(0, 0, 1280, 800), QSize(1000, 700), openbox, QPoint(639, 399),
         QRect(140, 57, 1000, 700)},
        {"no frame", QRect(0, 0, 1280, 800), QSize(1000, 700), QMargins(), QPoint(639, 399),
         QRect(140, 50, 1000, 700)},
        {"centred on a window to the left, pushed in at the left edge", QRect(0, 0, 1280, 800),
         QSize(1000, 700), openbox, QPoint(200, 399), QRect(1, 57, 1000, 700)},
        {"centred low on the right, pushed in at the right and bottom edges", QRect(0, 0, 1280, 800),
         QSize(1000, 700), openbox, QPoint(1200, 790), QRect(279, 95, 1000, 700)},
        {"panels at the top and at the left, centred near them", QRect(64, 30, 1216, 770), QSize(1000, 700),
         openbox, QPoint(300, 100), QRect(65, 50, 1000, 700)},
        {"taller than the area: shrunk to its height", QRect(0, 0, 1280, 600), QSize(1000, 700), openbox,
         QPoint(639, 299), QRect(140, 20, 1000, 575)},
        {"larger both ways: the frame is the area", QRect(0, 0, 800, 600), QSize(1000, 700), openbox,
         QPoint(399, 299), QRect(1, 20, 798, 575)},
        {"larger than an area beside a panel", QRect(0, 24, 800, 552), QSize(1000, 700), openbox,
         QPoint(399, 299), QRect(1, 44, 798, 527)},
        {"a second screen on the right", QRect(1280, 0, 1024, 768), QSize(1000, 700), openbox,
         QPoint(1791, 383), QRect(1292, 41, 1000, 700)},
    };
    for (const CasoArea& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QRect cliente = geometriaNaArea(c.area, c.tamanho, c.moldura, c.centro);
        EXPECT_EQ(cliente, c.esperado);
        // Whatever the case, the frame around the result must lie wholly inside the area.
        EXPECT_TRUE(c.area.contains(cliente.marginsAdded(c.moldura)));
    }
}

} // namespace
} // namespace veldra::testes
