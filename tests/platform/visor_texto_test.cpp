// The fixed-width text view: it reads only the lines it shows, moves and selects as a
// read-only text box does, and copies what is selected.

#include "ambiente.h"
#include "platform/visor_texto.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace veldra::testes {
namespace {

using namespace Qt::StringLiterals;

// Lines from a list.
class LinhasLista final : public LinhasVisor {
public:
    explicit LinhasLista(QStringList linhas) : m_linhas(std::move(linhas)) {}

    std::size_t quantas() const override { return static_cast<std::size_t>(m_linhas.size()); }
    QString linha(std::size_t i) const override { return m_linhas[static_cast<qsizetype>(i)]; }
    // The length of the longest line, in characters.
    std::size_t largura() const override {
        qsizetype maior = 0;
        for (const QString& l : m_linhas) {
            maior = std::max(maior, l.size());
        }
        return static_cast<std::size_t>(maior);
    }

private:
    QStringList m_linhas;
};

// "LINHA 0" to "LINHA n-1", made when asked for; notes which were asked for.
class LinhasNumeradas final : public LinhasVisor {
public:
    LinhasNumeradas(std::size_t n, std::set<std::size_t>& lidas) : m_n(n), m_lidas(lidas) {}

    std::size_t quantas() const override { return m_n; }
    // Each read is noted, so the test can tell which lines the view asked for.
    QString linha(std::size_t i) const override {
        m_lidas.insert(i);
        return u"LINHA %1"_s.arg(i);
    }
    // The last line is the widest: 6 for "LINHA " plus the digits of n - 1, e.g. 12 for n =
    // 1000000.
    std::size_t largura() const override { return 6 + std::to_string(m_n - 1).size(); }

private:
    std::size_t m_n;
    std::set<std::size_t>& m_lidas;
};

// An empty line and a non-ASCII letter test moves over a short line and selection by character.
const QStringList kLinhas = {u"Cliente          Valor"_s, u"JOÃO & FILHOS    1.234,56"_s, QString(),
                             u"Total  R$ 1.234,56"_s};

class Visor : public ::testing::Test {
protected:
    // A fixed size fixes how many lines and columns fit, which the tests depend on.
    void mostra(std::unique_ptr<LinhasVisor> linhas) {
        m_visor.resize(420, 300);
        m_visor.mostra(std::move(linhas));
        m_visor.show();
        ativa(m_visor);
    }
    void mostra(const QStringList& linhas) { mostra(std::make_unique<LinhasLista>(linhas)); }

    void tecla(Qt::Key k, Qt::KeyboardModifiers modificadores = Qt::NoModifier, int vezes = 1) {
        for (int i = 0; i < vezes; ++i) {
            QTest::keyClick(&m_visor, k, modificadores);
        }
    }

    // The point of the view over the place (linha, coluna), found as the user finds it: by
    // clicking until the cursor lands there.
    QPoint pontoDe(std::size_t linha, std::size_t coluna) {
        QWidget* vista = m_visor.viewport();
        // Rows are scanned from the top at x = 0; the first y that lands on the line is its top
        // edge, so columns are tried at y + 2, inside the line rather than on its border.
        for (int y = 0; y < vista->height(); ++y) {
            QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(0, y));
            if (m_visor.cursor().linha == linha) {
                for (int x = 0; x < vista->width(); ++x) {
                    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(x, y + 2));
                    if (m_visor.cursor() == PontoTexto{linha, coluna}) {
                        return {x, y + 2};
                    }
                }
            }
        }
        // Gives (0,0), with a failure, when no point maps to the place.
        ADD_FAILURE() << "no point over " << linha << ", " << coluna;
        return {};
    }

    QString copiado() {
        // Cleared first so an empty selection reads as empty rather than as an earlier copy.
        QApplication::clipboard()->clear();
        tecla(Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    VisorTexto m_visor;
};

// One key, pressed vezes times with the given modifiers.
struct Tecla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
    int vezes = 1;
};

// Keys pressed from the start of the text, then the cursor and the copied text they must leave.
struct CasoTeclas {
    const char* nome;
    std::vector<Tecla> teclas;
    PontoTexto cursor;
    const char* selecionado; // UTF-8
};

void PrintTo(const CasoTeclas& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class TeclasDoVisor : public Visor, public ::testing::WithParamInterface<CasoTeclas> {};

// From the start of the text, the keys move the cursor; with Shift they select, and Ctrl+C
// copies the selection.
TEST_P(TeclasDoVisor, MoveTheCursorAndSelect) {
    mostra(kLinhas);
    for (const Tecla& t : GetParam().teclas) {
        tecla(t.tecla, t.modificadores, t.vezes);
    }
    EXPECT_EQ(m_visor.cursor(), GetParam().cursor);
    EXPECT_EQ(copiado(), QString::fromUtf8(GetParam().selecionado));
}

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasDoVisor,
    ::testing::Values(
        CasoTeclas{"ShiftRight", {{Qt::Key_Right, {}, 3}, {Qt::Key_Right, kShift, 2}}, {0, 5}, "en"},
        CasoTeclas{"ShiftLeftFromTheEnd",
                   {{Qt::Key_Down}, {Qt::Key_End}, {Qt::Key_Left, kShift, 8}},
                   {1, 17},
                   "1.234,56"},
        CasoTeclas{"DownKeepsTheColumnOverAShortLine",
                   {{Qt::Key_Down}, {Qt::Key_Right, {}, 7}, {Qt::Key_Down, kShift, 2}},
                   {3, 7},
                   "FILHOS    1.234,56\n\nTotal  "},
        CasoTeclas{"RightAtTheEndGoesToTheNextLine",
                   {{Qt::Key_End}, {Qt::Key_Right}, {Qt::Key_Right, kShift}},
                   {1, 1},
                   "J"},
        CasoTeclas{"LeftAtTheStartGoesToThePreviousLine",
                   {{Qt::Key_Down, {}, 3}, {Qt::Key_Left, {}, 2}, {Qt::Key_Left, kShift}},
                   {1, 24},
                   "6"},
        CasoTeclas{"CtrlEndAndShiftHome",
                   {{Qt::Key_End, kCtrl}, {Qt::Key_Home, kShift}},
                   {3, 0},
                   "Total  R$ 1.234,56"},
        CasoTeclas{"ShiftCtrlEndSelectsToTheEnd",
                   {{Qt::Key_Down}, {Qt::Key_End, kShift | kCtrl}},
                   {3, 18},
                   "JOÃO & FILHOS    1.234,56\n\nTotal  R$ 1.234,56"},
        CasoTeclas{"CtrlHomeFromTheEnd",
                   {{Qt::Key_End, kCtrl}, {Qt::Key_Home, kCtrl | kShift}},
                   {0, 0},
                   "Cliente          Valor\nJOÃO & FILHOS    1.234,56\n\nTotal  R$ 1.234,56"},
        CasoTeclas{
            "AMoveWithoutShiftEndsTheSelection", {{Qt::Key_Right, kShift, 3}, {Qt::Key_Right}}, {0, 4}, ""},
        CasoTeclas{"CtrlASelectsEverything",
                   {{Qt::Key_Down}, {Qt::Key_A, kCtrl}},
                   {3, 18},
                   "Cliente          Valor\nJOÃO & FILHOS    1.234,56\n\nTotal  R$ 1.234,56"},
        CasoTeclas{"TypingChangesNothing",
                   {{Qt::Key_X}, {Qt::Key_Delete}, {Qt::Key_Backspace}, {Qt::Key_A, kCtrl}},
                   {3, 18},
                   "Cliente          Valor\nJOÃO & FILHOS    1.234,56\n\nTotal  R$ 1.234,56"}),
    [](const auto& teste) { return std::string(teste.param.nome); });

// Dragging the mouse selects from where it was pressed; Shift and a click extend the
// selection; a double click selects the word under the mouse.
TEST_F(Visor, MouseSelectsByDraggingAndAWordByDoubleClick) {
    mostra(kLinhas);
    QWidget* vista = m_visor.viewport();
    // All points are found before the drag, because pontoDe clicks, which moves the cursor and
    // would clear a selection.
    const QPoint de = pontoDe(0, 8);
    const QPoint ate = pontoDe(1, 4);
    const QPoint total = pontoDe(3, 5);
    const QPoint filhos = pontoDe(1, 9);
    QTest::mousePress(vista, Qt::LeftButton, {}, de);
    QTest::mouseMove(vista, ate);
    QTest::mouseRelease(vista, Qt::LeftButton, {}, ate);
    EXPECT_EQ(copiado(), u"         Valor\nJOÃO"_s);

    // Shift+click keeps the anchor at (0,8) and moves the end to (3,5), just after "Total".
    QTest::mouseClick(vista, Qt::LeftButton, Qt::ShiftModifier, total);
    EXPECT_EQ(copiado(), u"         Valor\nJOÃO & FILHOS    1.234,56\n\nTotal"_s);

    // The double click replaces the selection with the word under column 9.
    QTest::mouseDClick(vista, Qt::LeftButton, {}, filhos);
    EXPECT_EQ(copiado(), u"FILHOS"_s);
}

// A text of a million lines: only the lines in view are read, and Page Down, Ctrl+End and the
// wheel bring the others into view.
TEST_F(Visor, ReadsOnlyTheLinesInView) {
    std::set<std::size_t> lidas;
    const std::size_t n = 1000000;
    mostra(std::make_unique<LinhasNumeradas>(n, lidas));
    // Gives the view time to lay out and paint before its reads are checked.
    QTest::qWait(50);
    const std::size_t visiveis = m_visor.linhasVisiveis();
    ASSERT_GT(visiveis, 5u);
    ASSERT_FALSE(lidas.empty());
    // Only the first page may have been read, with a line or two beyond it for a partly shown
    // line.
    EXPECT_LE(*lidas.rbegin(), visiveis + 1);

    lidas.clear();
    // Page Down moves both the first visible line and the cursor by one page, here from 0 to
    // visiveis.
    tecla(Qt::Key_PageDown);
    EXPECT_EQ(m_visor.primeiraVisivel(), visiveis);
    EXPECT_EQ(m_visor.cursor().linha, visiveis);
    tecla(Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(50);
    const std::size_t ultima = n - 1;
    // Ctrl+End puts the cursor after the last character of the last line: "LINHA 999999" is 12
    // characters.
    EXPECT_EQ(m_visor.cursor(), (PontoTexto{ultima, std::string("LINHA 999999").size()}));
    // The last line ends the view, so the first visible line is n - visiveis.
    EXPECT_EQ(m_visor.primeiraVisivel() + visiveis - 1, ultima);
    // No line before the first visible one after Page Down was read again, and far fewer than a
    // million lines were read.
    EXPECT_GE(*lidas.begin(), visiveis);
    EXPECT_LT(lidas.size(), 3 * visiveis);

    // A wheel delta of +120 is one notch upwards, which the next check shows scrolls three lines.
    QWheelEvent roda(QPointF(10, 10), m_visor.viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_visor.viewport(), &roda);
    EXPECT_EQ(m_visor.primeiraVisivel() + visiveis - 1 + 3, ultima);
    tecla(Qt::Key_PageUp);
    // Page Up goes one page up from the cursor's line, even though the wheel moved the view and
    // not the cursor.
    EXPECT_EQ(m_visor.cursor().linha, ultima - visiveis);
}

// A long line widens the view's scrolling; the cursor taken to its end brings the end into
// view.
TEST_F(Visor, TheCursorBringsALongLineIntoView) {
    // A line of 403 characters, far more than 420 pixels can show at once.
    mostra({u"INICIO"_s, QString(400, u'=') + u"FIM"_s});
    QScrollBar& horizontal = *m_visor.horizontalScrollBar();
    EXPECT_GT(horizontal.maximum(), 0);
    EXPECT_EQ(horizontal.value(), 0);
    tecla(Qt::Key_Down);
    tecla(Qt::Key_End);
    // End scrolls fully to the right, and Home scrolls back to 0.
    EXPECT_EQ(horizontal.value(), horizontal.maximum());
    tecla(Qt::Key_Home);
    EXPECT_EQ(horizontal.value(), 0);
}

// Selecting from outside: the selection shows, centred when it was out of view.
TEST_F(Visor, SelectionSetFromOutsideComesIntoView) {
    std::set<std::size_t> lidas;
    mostra(std::make_unique<LinhasNumeradas>(5000, lidas));
    // The arguments are line, start column and length: 4 characters from column 6 of "LINHA 4000"
    // give "4000", leaving the cursor at 10.
    m_visor.seleciona(4000, 6, 4);
    EXPECT_EQ(copiado(), u"4000"_s);
    EXPECT_EQ(m_visor.inicioSelecao(), (PontoTexto{4000, 6}));
    EXPECT_EQ(m_visor.cursor(), (PontoTexto{4000, 10}));
    const std::size_t primeira = m_visor.primeiraVisivel();
    EXPECT_LT(primeira, 4000u);
    EXPECT_GT(primeira + m_visor.linhasVisiveis(), 4000u);
    // Centred: the line lies no more than half a page plus one below the first visible line.
    EXPECT_LE(4000 - primeira, m_visor.linhasVisiveis() / 2 + 1);
}

} // namespace
} // namespace veldra::testes
