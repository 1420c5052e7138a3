#include "platform/lista_suspensa.h"

#include "platform/atalhos.h"
#include "platform/texto_qt.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

namespace veldra {

namespace {

// Room between a text and its detail.
constexpr int kEspacoDetalhe = 12;

// A text as the list shows it: without the blanks that fill a name to its width.
QString semBrancosAoFim(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1).isSpace()) {
        --fim;
    }
    return texto.left(fim);
}

class Modelo final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void troca(QStringList textos, QStringList detalhes) {
        beginResetModel();
        m_textos = std::move(textos);
        m_detalhes = std::move(detalhes);
        endResetModel();
    }

    int rowCount(const QModelIndex& pai) const override {
        return pai.isValid() ? 0 : static_cast<int>(m_textos.size());
    }

    QVariant data(const QModelIndex& indice, int papel) const override {
        if (!indice.isValid() || indice.row() >= m_textos.size()) {
            return {};
        }
        if (papel == Qt::DisplayRole || papel == Qt::EditRole) {
            return m_textos.at(indice.row());
        }
        if (papel == ListaSuspensa::kPapelDetalhe && indice.row() < m_detalhes.size()) {
            return m_detalhes.at(indice.row());
        }
        return {};
    }

private:
    QStringList m_textos;
    QStringList m_detalhes;
};

// The open list's rows: the text, cut short where it would reach the detail, and the detail at
// the right.
class Detalhe final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        initStyleOption(&o, indice);
        const QString detalhe = indice.data(ListaSuspensa::kPapelDetalhe).toString();
        QStyle* estilo = o.widget != nullptr ? o.widget->style() : QApplication::style();
        // The detail keeps off the list's right edge as the text keeps off its left one.
        const QRect area =
            estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget).adjusted(0, 0, -4, 0);
        const int largura = detalhe.isEmpty() ? 0 : o.fontMetrics.horizontalAdvance(detalhe) + kEspacoDetalhe;
        o.text = o.fontMetrics.elidedText(semBrancosAoFim(o.text), Qt::ElideRight, area.width() - largura);
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, o.widget);
        if (!detalhe.isEmpty()) {
            const bool escolhido = o.state & QStyle::State_Selected;
            pintor->save();
            pintor->setFont(o.font);
            pintor->setPen(o.palette.color(escolhido ? QPalette::HighlightedText : QPalette::Text));
            pintor->drawText(area, Qt::AlignRight | Qt::AlignVCenter, detalhe);
            pintor->restore();
        }
    }
};

// The open list, which also takes the keys typed into the closed one: the search of
// ProcuraDigitada, keys within the keyboard interval making one search text.
class Vista final : public QListView {
public:
    explicit Vista(const ListaSuspensa& lista) : m_lista(lista) {}

    void keyboardSearch(const QString& texto) override {
        if (texto.isEmpty()) {
            m_ultimaTecla.invalidate();
            return;
        }
        const bool continua =
            m_ultimaTecla.isValid() && m_ultimaTecla.elapsed() <= QApplication::keyboardInputInterval();
        m_ultimaTecla.start();
        const QModelIndex atual = currentIndex();
        const auto item = m_procura.digita(
            deQt(texto), continua, atual.isValid() ? std::optional<std::size_t>(atual.row()) : std::nullopt,
            m_lista.textos());
        if (item) {
            setCurrentIndex(model()->index(static_cast<int>(*item), modelColumn()));
        }
    }

private:
    const ListaSuspensa& m_lista;
    ProcuraDigitada m_procura;
    QElapsedTimer m_ultimaTecla;
};

} // namespace

ListaSuspensa::ListaSuspensa(QWidget* pai) : QComboBox(pai) {
    setModel(new Modelo(this));
    setView(new Vista(*this));
    setItemDelegate(new Detalhe(this));
    // After the list's own filters, so that these see the events first.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    m_espera.setSingleShot(true);
    connect(&m_espera, &QTimer::timeout, this, &ListaSuspensa::escolheClicado);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_confirmando) {
            m_confirmando = false;
            // Once the open list has closed.
            QTimer::singleShot(0, this, &ListaSuspensa::confirma);
        }
    });
}

void ListaSuspensa::preenche(std::vector<std::string> textos, const std::vector<std::string>& detalhes) {
    QStringList itens;
    QStringList detalhesQt;
    itens.reserve(static_cast<qsizetype>(textos.size()));
    detalhesQt.reserve(static_cast<qsizetype>(detalhes.size()));
    for (const auto& texto : textos) {
        itens.append(paraQt(texto));
    }
    for (const auto& detalhe : detalhes) {
        detalhesQt.append(paraQt(detalhe));
    }
    m_textos = std::move(textos);
    static_cast<Modelo*>(model())->troca(std::move(itens), std::move(detalhesQt));
    setCurrentIndex(-1);
}

// The closed list shows the current item's detail at the right of its field, as the open list
// does.
void ListaSuspensa::paintEvent(QPaintEvent* evento) {
    const QString detalhe =
        currentIndex() >= 0 ? itemData(currentIndex(), kPapelDetalhe).toString() : QString();
    if (detalhe.isEmpty()) {
        QComboBox::paintEvent(evento);
        return;
    }
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
    campo.adjust(0, 0, -4, 0);
    const int largura = fontMetrics().horizontalAdvance(detalhe) + kEspacoDetalhe;
    opcao.currentText =
        fontMetrics().elidedText(semBrancosAoFim(opcao.currentText), Qt::ElideRight, campo.width() - largura);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
    pintor.drawText(campo, Qt::AlignRight | Qt::AlignVCenter, detalhe);
}

void ListaSuspensa::keyPressEvent(QKeyEvent* evento) {
    if (ehEnter(*evento) && currentIndex() >= 0) {
        evento->accept();
        confirma();
        return;
    }
    QComboBox::keyPressEvent(evento);
}

bool ListaSuspensa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == view() &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride)) {
        // The open list picks the current item on Enter; its activation then confirms it.
        if (ehEnter(*static_cast<QKeyEvent*>(evento)) && view()->currentIndex().isValid()) {
            m_confirmando = true;
            QTimer::singleShot(0, this, [this] { m_confirmando = false; });
        }
        return false;
    }
    if (objeto == view()->viewport() && !m_reenviando) {
        return filtraMouse(evento);
    }
    return QComboBox::eventFilter(objeto, evento);
}

// The open list picks an item, and closes, on the release of a click on it. Here that release
// waits for the rest of the double-click interval: a second press meanwhile makes it a double
// click, which picks and confirms the item.
bool ListaSuspensa::filtraMouse(QEvent* evento) {
    const bool segundoClique =
        evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick;
    if (segundoClique && m_espera.isActive()) {
        // The rest of the second click (a double click after its press, its release) is
        // the list's no more.
        m_espera.stop();
        m_engoleSegundoClique = true;
        m_confirmando = true;
        escolheClicado();
        m_confirmando = false;
        return true;
    }
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        m_engoleSegundoClique = false;
        m_pressionado = true;
        m_desdePressao.start();
        return false;
    case QEvent::MouseButtonDblClick:
        return m_engoleSegundoClique;
    case QEvent::MouseButtonRelease: {
        if (m_engoleSegundoClique) {
            m_engoleSegundoClique = false;
            return true;
        }
        // The release of the click that opened the list is the list's own affair.
        if (!std::exchange(m_pressionado, false)) {
            return false;
        }
        const auto* soltura = static_cast<QMouseEvent*>(evento);
        m_clicado = view()->indexAt(soltura->position().toPoint());
        if (!m_clicado.isValid()) {
            return false;
        }
        m_posicaoSoltura = soltura->position();
        m_posicaoGlobalSoltura = soltura->globalPosition();
        const qint64 resta =
            QGuiApplication::styleHints()->mouseDoubleClickInterval() - m_desdePressao.elapsed();
        m_espera.start(static_cast<int>(std::max<qint64>(0, resta)));
        return true;
    }
    default:
        return false;
    }
}

// The waiting release goes on to the open list, on the item clicked: the list picks it and
// closes.
void ListaSuspensa::escolheClicado() {
    if (!view()->isVisible() || !m_clicado.isValid()) {
        return;
    }
    view()->setCurrentIndex(m_clicado);
    QMouseEvent soltura(QEvent::MouseButtonRelease, m_posicaoSoltura, m_posicaoGlobalSoltura, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    m_reenviando = true;
    QCoreApplication::sendEvent(view()->viewport(), &soltura);
    m_reenviando = false;
}

void ListaSuspensa::confirma() {
    if (m_acao && currentIndex() >= 0) {
        m_acao();
    }
}

} // namespace veldra
