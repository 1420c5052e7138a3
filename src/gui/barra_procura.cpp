/*
 * Runs a find bar over a text viewer without freezing the window. Each search is a ProcuraPagina
 * advanced in slices of about 25 ms, the next slice queued through a zero-delay single-shot timer,
 * until it reports a match, which is selected in the viewer, or none. usa must give the bar its
 * lines first; without them every entry point returns early. Editing the text, closing the bar or
 * changing the lines stops a search under way.
 */
#include "gui/barra_procura.h"

#include "platform/texto_qt.h"
#include "platform/visor_texto.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// Lines looked through between two looks at the clock, and the time a slice may take
// before the window answers its events again.
constexpr std::size_t kLinhasPorVez = 4000;
constexpr qint64 kMsPorFatia = 25;

} // namespace

// The bar is a child of the window, so Qt frees it with the window; it stays hidden until abre or
// a search shows it.
BarraProcura::BarraProcura(VisorTexto& visor, QWidget& janela)
    : QWidget(&janela), m_visor(visor), m_texto(new QLineEdit(this)),
      m_proximo(new QPushButton(u"Próximo"_s, this)), m_anterior(new QPushButton(u"Anterior"_s, this)),
      m_situacao(new QLabel(this)) {
    setObjectName("BarraProcura");
    m_texto->setObjectName("Procura");
    m_proximo->setObjectName("Proximo");
    m_proximo->setToolTip(u"Próximo (F3)"_s);
    m_anterior->setObjectName("Anterior");
    m_anterior->setToolTip(u"Anterior (Shift+F3)"_s);
    m_situacao->setObjectName("Situacao");
    m_situacao->setTextFormat(Qt::PlainText);
    auto* fechar = new QToolButton(this);
    fechar->setObjectName("FechaProcura");
    fechar->setText(u"×"_s);
    fechar->setToolTip(u"Fechar a procura (Esc)"_s);
    fechar->setAutoRaise(true);

    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel(u"Procurar:"_s, this));
    linha->addWidget(m_texto, 1);
    linha->addWidget(m_proximo);
    linha->addWidget(m_anterior);
    linha->addWidget(m_situacao, 1);
    linha->addWidget(fechar);
    hide();

    // Single-shot, so each slice queues at most the next one; avanca starts it again while the
    // search goes on.
    m_fatia.setSingleShot(true);
    connect(&m_fatia, &QTimer::timeout, this, &BarraProcura::avanca);
    connect(m_texto, &QLineEdit::returnPressed, this, [this] { procura(SentidoProcura::Adiante); });
    // Only the user's edits emit textEdited, so typing stops a search begun with the earlier text.
    connect(m_texto, &QLineEdit::textEdited, this, &BarraProcura::para);
    connect(m_proximo, &QPushButton::clicked, this, [this] { procura(SentidoProcura::Adiante); });
    connect(m_anterior, &QPushButton::clicked, this, [this] { procura(SentidoProcura::Atras); });
    connect(fechar, &QToolButton::clicked, this, &BarraProcura::fecha);
    // Ctrl+F, F3 and Shift+F3 belong to the window; Esc to the bar while it shows, so that
    // otherwise it closes the window.
    connect(new QShortcut(QKeySequence::Find, &janela), &QShortcut::activated, this, &BarraProcura::abre);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), &janela), &QShortcut::activated, this,
            [this] { procura(SentidoProcura::Adiante); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), &janela), &QShortcut::activated, this,
            [this] { procura(SentidoProcura::Atras); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &BarraProcura::fecha);
}

// Any search under way is stopped first, since it belongs to the old lines; with no lines the bar
// hides.
void BarraProcura::usa(const LinhasPagina* linhas) {
    para();
    m_linhas = linhas;
    if (m_linhas == nullptr) {
        hide();
    }
}

void BarraProcura::abre() {
    if (m_linhas == nullptr) {
        return;
    }
    show();
    m_texto->setFocus();
    m_texto->selectAll();
}

void BarraProcura::fecha() {
    para();
    hide();
    m_visor.setFocus();
}

// An empty search text only opens the bar for typing. Otherwise a new ProcuraPagina replaces any
// search under way, starting at the selection's start point and also told whether nothing is
// selected.
void BarraProcura::procura(SentidoProcura sentido) {
    if (m_linhas == nullptr) {
        return;
    }
    if (m_texto->text().isEmpty()) {
        abre();
        return;
    }
    show();
    const PontoTexto desde = m_visor.inicioSelecao();
    m_procura.emplace(*m_linhas, deQt(m_texto->text()), PosicaoLinha{desde.linha, desde.coluna}, sentido,
                      !m_visor.temSelecao());
    avanca();
}

// One slice of the search: the match selected, "not found" told, or the next slice queued.
void BarraProcura::avanca() {
    if (!m_procura) {
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // Each continua call looks through up to kLinhasPorVez lines and the clock is read between
    // calls, so a slice can run past 25 ms by one batch.
    while (m_procura->continua(kLinhasPorVez) == ProcuraPagina::Estado::Procurando &&
           relogio.elapsed() < kMsPorFatia) {
    }
    switch (m_procura->estado()) {
    case ProcuraPagina::Estado::Procurando:
        m_situacao->setText(u"Procurando…"_s);
        // A zero delay lets pending window events run before the next slice.
        m_fatia.start(0);
        return;
    case ProcuraPagina::Estado::Achou: {
        const TrechoLinha achado = m_procura->achado();
        m_situacao->clear();
        m_visor.seleciona(achado.linha, achado.coluna, achado.tamanho);
        break;
    }
    case ProcuraPagina::Estado::NaoAchou:
        m_situacao->setText(u"Texto não encontrado."_s);
        break;
    }
    // A finished search is dropped, so a later avanca finds nothing to continue.
    m_procura.reset();
}

// Stops the queued slice and drops the search, which may be called whether or not one is running.
void BarraProcura::para() {
    m_fatia.stop();
    m_procura.reset();
    m_situacao->clear();
}

} // namespace veldra
