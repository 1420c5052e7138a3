/*
 * Shows the agreement summary in a widget tree built once, with the figures area hidden until a
 * result without a note arrives. atualiza, inicia and terminou form a one-at-a-time pipeline: at
 * most one QThread runs calculaResumo; a request made meanwhile is kept in m_pendente and cancels
 * the running one, and terminou starts it instead of showing stale figures. The thread and the
 * finished handler share the result and the progress object through shared_ptrs. A click on an
 * enabled line emits the report request built from that line's destino and the date of the figures
 * on show.
 */
#include "gui/painel_resumo.h"

#include "data/andamento.h"
#include "gui/grafico_meses.h"
#include "platform/texto_qt.h"
#include "reports/resumo.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

constexpr int kLarguraCodigo = 250; // a code's text longer than this is cut, whole in its tooltip

// Plain-text labels and tooltips break lines only on '\n', so each '\r' becomes one; a "\r\n" pair
// thus gives an empty line.
QString comQuebras(const std::string& texto) {
    return paraQt(texto).replace(u'\r', u'\n');
}

// Plain text, so a '<' in report text is never read as rich text.
QLabel* rotulo(QWidget& pai, const char* nome, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* r = new QLabel(&pai);
    r->setObjectName(nome);
    r->setTextFormat(Qt::PlainText);
    r->setAlignment(alinhamento);
    return r;
}

QFont negrito(QFont fonte) {
    fonte.setBold(true);
    return fonte;
}

QFrame* traco(QWidget& pai) {
    auto* linha = new QFrame(&pai);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Plain);
    return linha;
}

} // namespace

// The style goes on after the widgets exist, since aplicaEstilo walks the buttons in m_grupos and
// m_codigos.
PainelResumo::PainelResumo(QWidget* pai) : QWidget(pai) {
    setObjectName("PainelResumo");
    criaComponentes();
    aplicaEstilo();
}

// The lines that open a report look like links, in the panel's text colour: a style sheet does
// not take the colour from the palette it inherits, so it is written again when that changes.
void PainelResumo::aplicaEstilo() {
    // %1 is the current text colour and %2 the disabled one; a disabled line, one with no destino,
    // also loses its underline.
    const QString estilo = u"QPushButton { text-align: left; border: none; padding: 1px 4px; color: %1;"
                           " text-decoration: underline; }"
                           "QPushButton:hover, QPushButton:focus { background: #e8f0ff; }"
                           "QPushButton:disabled { color: %2; text-decoration: none; }"_s.arg(
                               palette().color(QPalette::WindowText).name(),
                               palette().color(QPalette::Disabled, QPalette::WindowText).name());
    for (const Linha& l : m_grupos) {
        l.rotulo->setStyleSheet(estilo);
    }
    for (const Linha& l : m_codigos) {
        l.rotulo->setStyleSheet(estilo);
    }
}

void PainelResumo::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::PaletteChange) {
        aplicaEstilo();
    }
}

// The thread writes into the shared result and polls the progress object, so it is cancelled and
// waited for before deletion; Qt treats destroying a QThread that is still running as an error.
PainelResumo::~PainelResumo() {
    if (m_trabalho != nullptr) {
        m_andamento->cancela();
        m_trabalho->wait();
        delete m_trabalho;
    }
}

void PainelResumo::criaComponentes() {
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    auto* cabecalho = new QHBoxLayout;
    m_titulo = rotulo(*this, "ResumoTitulo");
    m_titulo->setFont(negrito(font()));
    m_calculando = rotulo(*this, "ResumoCalculando");
    m_calculando->setText(u"Calculando…"_s);
    m_calculando->hide();
    cabecalho->addWidget(m_titulo);
    cabecalho->addSpacing(24);
    cabecalho->addWidget(m_calculando);
    cabecalho->addStretch(1);
    raiz->addLayout(cabecalho);

    m_nota = rotulo(*this, "ResumoNota");
    m_nota->setWordWrap(true);
    m_nota->hide();
    raiz->addWidget(m_nota);
    // Created here but added to raiz only after m_figuras, so the order on screen is title, note,
    // remittance, return, figures.
    m_remessa = rotulo(*this, "ResumoRemessa");
    m_retorno = rotulo(*this, "ResumoRetorno");

    // Must exist before the criaColuna calls, which make their columns children of it.
    m_figuras = new QWidget(this);
    auto* colunas = new QHBoxLayout(m_figuras);
    colunas->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(criaColunaGrupos());
    esquerda->addSpacing(8);
    esquerda->addWidget(criaColunaCodigos());
    esquerda->addStretch(1);
    colunas->addLayout(esquerda);
    colunas->addSpacing(24);
    colunas->addWidget(criaColunaGrafico(), 1);
    m_figuras->hide();

    raiz->addWidget(m_remessa);
    raiz->addWidget(m_retorno);
    raiz->addSpacing(6);
    raiz->addWidget(m_figuras, 1);
}

// Each widget's object name carries the index, e.g. index 3 of "ResumoGrupo" gives ResumoGrupo3,
// ResumoGrupoLancamentos3 and ResumoGrupoValor3.
PainelResumo::Linha PainelResumo::criaLinha(QWidget& pai, const char* nome, int indice) {
    Linha linha;
    const QString sufixo = QString::number(indice);
    linha.rotulo = new QPushButton(&pai);
    linha.rotulo->setObjectName(QString::fromLatin1(nome) + sufixo);
    linha.rotulo->setFlat(true);
    linha.rotulo->setCursor(Qt::PointingHandCursor);
    linha.lancamentos =
        rotulo(pai, qPrintable(QString::fromLatin1(nome) + u"Lancamentos"_s + sufixo), Qt::AlignRight);
    linha.valor = rotulo(pai, qPrintable(QString::fromLatin1(nome) + u"Valor"_s + sufixo), Qt::AlignRight);
    return linha;
}

QWidget* PainelResumo::criaColunaGrupos() {
    auto* coluna = new QWidget(m_figuras);
    auto* grade = new QGridLayout(coluna);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(1);
    int linha = 0;
    // Grid rows: groups 0–3 take rows 0–3, the rule row 4, groups 4 and 5 rows 5 and 6.
    for (int i = 0; i < kGrupos; ++i) {
        if (i == 4) {
            // The total under the four groups; the removed entries, outside the file, under it.
            grade->addWidget(traco(*coluna), linha++, 0, 1, 3);
        }
        m_grupos[static_cast<std::size_t>(i)] = criaLinha(*coluna, "ResumoGrupo", i);
        const Linha& l = m_grupos[static_cast<std::size_t>(i)];
        grade->addWidget(l.rotulo, linha, 0);
        grade->addWidget(l.lancamentos, linha, 1);
        grade->addWidget(l.valor, linha, 2);
        ++linha;
        // The lambda captures the index, not the Linha, so a click reads the destino that the
        // latest mostraLinha stored in the array.
        connect(l.rotulo, &QPushButton::clicked, this,
                [this, i] { clicou(m_grupos[static_cast<std::size_t>(i)]); });
    }
    grade->setColumnMinimumWidth(1, 70);
    grade->setColumnMinimumWidth(2, 130);
    return coluna;
}

QWidget* PainelResumo::criaColunaCodigos() {
    auto* coluna = new QWidget(m_figuras);
    auto* grade = new QGridLayout(coluna);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(1);
    m_tituloCodigos = rotulo(*coluna, "ResumoTituloCodigos");
    m_tituloCodigos->setFont(negrito(font()));
    grade->addWidget(m_tituloCodigos, 0, 0, 1, 3);
    for (int i = 0; i < kCodigos; ++i) {
        m_codigos[static_cast<std::size_t>(i)] = criaLinha(*coluna, "ResumoCodigo", i);
        const Linha& l = m_codigos[static_cast<std::size_t>(i)];
        // This cap is also how mostraLinha recognises a code line whose text it must elide.
        l.rotulo->setMaximumWidth(kLarguraCodigo);
        grade->addWidget(l.rotulo, i + 1, 0);
        grade->addWidget(l.lancamentos, i + 1, 1);
        grade->addWidget(l.valor, i + 1, 2);
        connect(l.rotulo, &QPushButton::clicked, this,
                [this, i] { clicou(m_codigos[static_cast<std::size_t>(i)]); });
    }
    m_semCodigos = rotulo(*coluna, "ResumoSemCodigos");
    // Row kCodigos + 1, 6 here, below the title at row 0 and the codes at rows 1–5.
    grade->addWidget(m_semCodigos, kCodigos + 1, 0, 1, 3);
    grade->setColumnMinimumWidth(1, 70);
    grade->setColumnMinimumWidth(2, 130);
    return coluna;
}

QWidget* PainelResumo::criaColunaGrafico() {
    auto* coluna = new QWidget(m_figuras);
    auto* caixa = new QVBoxLayout(coluna);
    caixa->setContentsMargins(0, 0, 0, 0);
    m_tituloGrafico = rotulo(*coluna, "ResumoTituloGrafico");
    m_tituloGrafico->setFont(negrito(font()));
    m_grafico = new GraficoMeses(coluna);
    m_grafico->setObjectName("ResumoGrafico");
    caixa->addWidget(m_tituloGrafico);
    caixa->addWidget(m_grafico, 1);
    return coluna;
}

// The request is always stored; a running reading is only told to cancel, and terminou starts the
// stored one. Several calls during one reading thus lead to a single further reading, with the
// last table and date.
void PainelResumo::atualiza(const TabelaParametros& tabela, const Data& hoje) {
    m_pendente = Pedido{tabela, hoje};
    if (m_trabalho != nullptr) {
        m_andamento->cancela();
        return;
    }
    inicia();
}

void PainelResumo::inicia() {
    // The request is moved into a local and copied into the thread's lambda, so the thread works
    // on its own copy of the table.
    const Pedido pedido = std::move(*m_pendente);
    m_pendente.reset();
    auto andamento = std::make_shared<Andamento>();
    auto resumo = std::make_shared<ResumoConvenio>();
    m_andamento = andamento;
    m_trabalho = QThread::create([pedido, andamento, resumo] {
        *resumo = calculaResumo(pedido.tabela, pedido.hoje, andamento.get());
    });
    // With this as the receiver context and the thread emitting finished from itself, the handler
    // is queued to run in the panel's thread, after resumo has been written.
    connect(m_trabalho, &QThread::finished, this, [this, resumo] { terminou(*resumo); });
    m_calculando->show();
    m_trabalho->start();
}

void PainelResumo::terminou(const ResumoConvenio& resumo) {
    // deleteLater, since this runs inside the handler of the thread's own finished signal.
    m_trabalho->deleteLater();
    m_trabalho = nullptr;
    m_andamento.reset();
    // "Calculando…" stays visible and calculado is not emitted until the restarted reading ends.
    if (m_pendente) {
        // A newer request came meanwhile: these figures may be stale.
        inicia();
        return;
    }
    m_calculando->hide();
    // Kept from the result, so clicks build requests for the date of the figures on show rather
    // than that of a newer request.
    m_hoje = resumo.hoje;
    mostra(apresentaResumo(resumo));
    emit calculado();
}

// Title, remittance and return are always updated; with a note, only the note shows, and the lines
// and chart keep their previous contents, hidden.
void PainelResumo::mostra(const ApresentacaoResumo& a) {
    m_titulo->setText(paraQt(a.titulo));
    m_remessa->setText(paraQt(a.ultimaRemessa));
    m_retorno->setText(paraQt(a.ultimoRetorno));
    m_nota->setText(comQuebras(a.nota));
    m_nota->setVisible(!a.nota.empty());
    m_figuras->setVisible(a.nota.empty());
    if (!a.nota.empty()) {
        return;
    }
    // Slots beyond the result's list are hidden: with three groups, slots 3 to 5 disappear.
    for (std::size_t i = 0; i < m_grupos.size(); ++i) {
        mostraLinha(m_grupos[i], i < a.grupos.size() ? &a.grupos[i] : nullptr);
    }
    m_tituloGrafico->setText(paraQt(a.tituloGrafico));
    m_grafico->defineMeses(a.meses, paraQt(a.legendaPagos), paraQt(a.legendaRejeitados));
    m_tituloCodigos->setText(paraQt(a.tituloRejeicoes));
    for (std::size_t i = 0; i < m_codigos.size(); ++i) {
        mostraLinha(m_codigos[i], i < a.rejeicoes.size() ? &a.rejeicoes[i] : nullptr);
    }
    m_semCodigos->setText(paraQt(a.semRejeicoes));
    m_semCodigos->setVisible(!a.semRejeicoes.empty());
}

// A null dados hides the three widgets and clears destino, so the line can no longer request
// anything.
void PainelResumo::mostraLinha(Linha& linha, const LinhaResumo* dados) {
    for (QWidget* w : {static_cast<QWidget*>(linha.rotulo), static_cast<QWidget*>(linha.lancamentos),
                       static_cast<QWidget*>(linha.valor)}) {
        w->setVisible(dados != nullptr);
    }
    linha.destino = dados != nullptr ? dados->destino : std::nullopt;
    if (dados == nullptr) {
        return;
    }
    const QString dica = comQuebras(dados->dica);
    QString texto = paraQt(dados->rotulo);
    // Only code lines have a capped width: at kLarguraCodigo 250 the text is elided to 238 pixels,
    // and the tooltip still holds the whole text.
    if (linha.rotulo->maximumWidth() < QWIDGETSIZE_MAX) {
        texto =
            linha.rotulo->fontMetrics().elidedText(texto, Qt::ElideRight, linha.rotulo->maximumWidth() - 12);
    }
    // A single '&' in a button's text marks a shortcut letter, so it is doubled to show literally:
    // "A&B" becomes "A&&B".
    linha.rotulo->setText(texto.replace(u'&', u"&&"_s));
    // A line without a destino is disabled, so it neither takes clicks nor looks like a link.
    linha.rotulo->setEnabled(dados->destino.has_value());
    linha.lancamentos->setText(paraQt(dados->lancamentos));
    linha.valor->setText(paraQt(dados->valor));
    for (QWidget* w : {static_cast<QWidget*>(linha.rotulo), static_cast<QWidget*>(linha.lancamentos),
                       static_cast<QWidget*>(linha.valor)}) {
        w->setToolTip(dica);
    }
}

// Only a line with a destino emits, paired with the date of the figures on show.
void PainelResumo::clicou(const Linha& linha) {
    if (linha.destino) {
        emit relatorioPedido(pedidoDoResumo(*linha.destino, m_hoje));
    }
}

} // namespace veldra
