/*
 * Shows a report's data tables in a window of its own, one table at a time through a ModeloTabela,
 * with a selector when there are several, a search field, header sorting, row copying and save
 * buttons. mostra takes ownership of the report's data, fills the selector, resets every table's
 * remembered sort and shows the first table through escolheTabela. escolheTabela clears the
 * search, restores that table's sort indicator, points the model at the table, sizes the columns
 * and refreshes the summary line. The model holds a pointer into m_dados, so it is detached before
 * that data is replaced or destroyed.
 */
#include "gui/janela_tabela.h"

#include "desktop/textos_dados.h"
#include "gui/comandos_dados.h"
#include "gui/modelo_tabela.h"
#include "platform/atalhos.h"
#include "platform/fontes.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The rows measured for the columns' widths: the header and the first screenfuls.
constexpr int kLinhasMedidas = 300;
// Column width bounds in pixels; ajustaColunas clamps every measured width into them.
constexpr int kLarguraMinima = 48;
constexpr int kLarguraMaxima = 420;

// The table view, with Ctrl+C copying the selected rows rather than the current cell.
class VistaTabela final : public QTableView {
public:
    explicit VistaTabela(QWidget* pai) : QTableView(pai) {}
    // Set by the window; when empty, Ctrl+C falls through to the view's default copying.
    std::function<void()> aoCopiar;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        // QKeySequence::Copy matches the platform's copy key, Ctrl+C here.
        if (evento->matches(QKeySequence::Copy) && aoCopiar) {
            aoCopiar();
            evento->accept();
            return;
        }
        QTableView::keyPressEvent(evento);
    }
};

QString juntaTextos(const std::vector<std::string>& textos) {
    QStringList partes;
    for (const auto& t : textos) {
        partes.append(paraQt(t));
    }
    // An empty list gives an empty string.
    return partes.join(u"   ·   "_s);
}

} // namespace

// Qt::Window makes this a top-level window of its own, while `principal` as parent still owns and
// deletes it.
JanelaTabela::JanelaTabela(ComandosDados& comandos, QWidget* principal)
    : QWidget(principal, Qt::Window), m_comandos(comandos), m_modelo(new ModeloTabela(this)) {
    setObjectName("JanelaTabela");
    setFont(fonteVerdana(13));
    resize(1100, 700);
    criaComponentes();
}

JanelaTabela::~JanelaTabela() {
    // The body runs before m_dados is freed, while the model, a child, is deleted later by
    // QWidget's destructor; detaching here keeps it from pointing at freed tables.
    m_modelo->define(nullptr);
}

void JanelaTabela::criaComponentes() {
    m_titulo = new QLabel(this);
    m_titulo->setObjectName("Titulo");
    // Plain text keeps report text containing markup characters literal.
    m_titulo->setTextFormat(Qt::PlainText);
    m_titulo->setFont(fonteVerdana(15, true));
    m_descricao = new QLabel(this);
    m_descricao->setObjectName("Descricao");
    m_descricao->setTextFormat(Qt::PlainText);
    m_descricao->setWordWrap(true);
    m_itens = new QLabel(this);
    m_itens->setObjectName("Itens");
    m_itens->setTextFormat(Qt::PlainText);
    m_itens->setWordWrap(true);

    m_rotuloEscolha = new QLabel(u"&Tabela:"_s, this);
    m_rotuloEscolha->setObjectName("RotuloEscolhaTabela");
    m_escolha = new QComboBox(this);
    m_escolha->setObjectName("EscolhaTabela");
    m_escolha->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The buddy lets Alt+T move the focus to the selector.
    m_rotuloEscolha->setBuddy(m_escolha);
    auto* rotuloBusca = new QLabel(u"&Procurar:"_s, this);
    m_busca = new QLineEdit(this);
    m_busca->setObjectName("Busca");
    m_busca->setPlaceholderText(u"texto em qualquer coluna"_s);
    m_busca->setClearButtonEnabled(true);
    rotuloBusca->setBuddy(m_busca);

    auto* vista = new VistaTabela(this);
    // Ctrl+C in the view copies through copia, which works on whole rows.
    vista->aoCopiar = [this] { copia(); };
    m_vista = vista;
    m_vista->setObjectName("Tabela");
    m_vista->setModel(m_modelo);
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_vista->setAlternatingRowColors(true);
    m_vista->setWordWrap(false);
    m_vista->setFont(fonteVerdana(13));
    // Every row as tall as the others: the view places a million rows without measuring one.
    QHeaderView* linhas = m_vista->verticalHeader();
    linhas->setSectionResizeMode(QHeaderView::Fixed);
    // Example: a font 16 pixels tall gives 22-pixel rows.
    linhas->setDefaultSectionSize(QFontMetrics(m_vista->font()).height() + 6);
    linhas->hide();
    QHeaderView* colunas = m_vista->horizontalHeader();
    colunas->setSectionsClickable(true);
    colunas->setSortIndicatorShown(true);
    // Column -1 means no column is sorted when a table first appears.
    colunas->setSortIndicator(-1, Qt::AscendingOrder);
    colunas->setHighlightSections(false);
    colunas->setStretchLastSection(true);
    // A header click changes the indicator, which runs ordena to sort and remember the order.
    connect(colunas, &QHeaderView::sortIndicatorChanged, this, &JanelaTabela::ordena);

    m_resumo = new QLabel(this);
    m_resumo->setObjectName("Resumo");
    m_resumo->setTextFormat(Qt::PlainText);

    m_planilha = new QPushButton(u"Salvar planilha (.xlsx)"_s, this);
    m_planilha->setObjectName("SalvarPlanilha");
    // The tooltips name the menu "&Dados" shortcuts; the buttons set no shortcut themselves.
    m_planilha->setToolTip(u"Ctrl+Shift+X"_s);
    m_csv = new QPushButton(u"Salvar CSV"_s, this);
    m_csv->setObjectName("SalvarCsv");
    m_csv->setToolTip(u"Ctrl+Shift+C"_s);
    m_pdf = new QPushButton(u"Salvar PDF"_s, this);
    m_pdf->setObjectName("SalvarPdf");
    m_pdf->setToolTip(u"Ctrl+Shift+P"_s);
    m_fechar = new QPushButton(u"Fechar"_s, this);
    m_fechar->setObjectName("Fechar");

    auto* escolha = new QHBoxLayout;
    escolha->addWidget(m_rotuloEscolha);
    escolha->addWidget(m_escolha);
    escolha->addSpacing(24);
    escolha->addWidget(rotuloBusca);
    escolha->addWidget(m_busca, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_planilha);
    botoes->addWidget(m_csv);
    botoes->addWidget(m_pdf);
    botoes->addStretch();
    botoes->addWidget(m_fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_titulo);
    layout->addWidget(m_descricao);
    layout->addWidget(m_itens);
    layout->addLayout(escolha);
    layout->addWidget(m_vista, 1);
    layout->addWidget(m_resumo);
    layout->addLayout(botoes);

    setTabOrder(m_escolha, m_busca);
    setTabOrder(m_busca, m_vista);
    setTabOrder(m_vista, m_planilha);
    setTabOrder(m_planilha, m_csv);
    setTabOrder(m_csv, m_pdf);
    setTabOrder(m_pdf, m_fechar);
    teclasDoWindows(*this, m_fechar);
    connect(m_escolha, &QComboBox::currentIndexChanged, this, &JanelaTabela::escolheTabela);
    connect(m_busca, &QLineEdit::textChanged, this, &JanelaTabela::buscaMudou);
    // Shared by the three save buttons; it does nothing until a report has been shown.
    const auto salva = [this](FormatoDados formato) {
        if (m_relatorio) {
            m_comandos.salva(*m_relatorio, formato);
        }
    };
    connect(m_planilha, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Planilha); });
    connect(m_csv, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Csv); });
    connect(m_pdf, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Pdf); });
    connect(m_fechar, &QPushButton::clicked, this, &QWidget::close);
}

void JanelaTabela::mostra(std::unique_ptr<DadosRelatorio> dados, RelatorioFeito relatorio) {
    // The old tables are freed when m_dados is replaced, so the model must let go of them first.
    m_modelo->define(nullptr);
    m_dados = std::move(dados);
    m_relatorio = std::move(relatorio);
    const InfoRelatorio& info = m_dados->info();
    setWindowTitle(paraQt(info.titulo));
    m_titulo->setText(paraQt(info.titulo));
    m_descricao->setText(juntaTextos(descricaoRelatorio(info)));
    {
        // Blocked so clearing and refilling the selector never calls escolheTabela halfway; it is
        // called for the first table below.
        const QSignalBlocker bloqueio(m_escolha);
        m_escolha->clear();
        for (std::size_t i = 0; i < m_dados->quantas(); ++i) {
            const TabelaDados& t = m_dados->tabela(i);
            // The singular is used for exactly one row; zero and larger counts take the plural.
            m_escolha->addItem(paraQt(t.nome() + " (" + formataContagem(t.total()) +
                                      (t.total() == 1 ? " linha)" : " linhas)")));
        }
    }
    // A new report starts every table unsorted.
    m_ordens.assign(m_dados->quantas(), {-1, Qt::AscendingOrder});
    const bool varias = m_dados->quantas() > 1;
    // With a single table the selector and its label are hidden.
    m_rotuloEscolha->setVisible(varias);
    m_escolha->setVisible(varias);
    escolheTabela(0);
    // Placed over the main window only when not already on view; an open window stays where the
    // user put it.
    if (!isVisible()) {
        colocaSobre(*this, parentWidget() != nullptr ? *parentWidget() : *this);
    }
    // showNormal also brings the window back from minimized or maximized.
    showNormal();
    raise();
    activateWindow();
    m_vista->setFocus();
}

void JanelaTabela::escolheTabela(int indice) {
    // Rejects the -1 a cleared selector reports and any index past the last table.
    if (!m_dados || indice < 0 || static_cast<std::size_t>(indice) >= m_dados->quantas()) {
        return;
    }
    TabelaDados& tabela = m_dados->tabela(static_cast<std::size_t>(indice));
    {
        // Cleared without signals so buscaMudou does not filter the model, which still shows the
        // previous table; the table's own filter is cleared on the next line.
        const QSignalBlocker bloqueio(m_busca);
        m_busca->clear();
    }
    tabela.filtra({});
    {
        // The rows keep the order they were last sorted in.
        const QSignalBlocker bloqueio(m_vista->horizontalHeader());
        const auto [coluna, ordem] = m_ordens[static_cast<std::size_t>(indice)];
        m_vista->horizontalHeader()->setSortIndicator(coluna, ordem);
    }
    m_modelo->define(&tabela);
    std::vector<std::string> itens;
    for (const auto& [rotulo, valor] : tabela.itens()) {
        itens.push_back(rotulo + ": " + valor);
    }
    m_itens->setText(juntaTextos(itens));
    // Hidden when the table has no items to show.
    m_itens->setVisible(!itens.empty());
    // Run after the model has the new table, since widths are measured from its rows.
    ajustaColunas();
    atualizaResumo();
}

void JanelaTabela::buscaMudou(const QString& busca) {
    // The row count in the summary changes with the filter, so it is refreshed right after.
    m_modelo->filtra(busca);
    atualizaResumo();
}

void JanelaTabela::ordena(int coluna, Qt::SortOrder ordem) {
    const int atual = m_escolha->currentIndex();
    // Guards an empty selector; the sort still reaches the model.
    if (atual >= 0 && static_cast<std::size_t>(atual) < m_ordens.size()) {
        m_ordens[static_cast<std::size_t>(atual)] = {coluna, ordem};
    }
    m_modelo->sort(coluna, ordem);
}

void JanelaTabela::atualizaResumo() {
    // Empty when no table is on view.
    m_resumo->setText(m_modelo->tabela() != nullptr ? paraQt(resumoTabela(*m_modelo->tabela())) : QString());
}

// Each column as wide as its header and the cells of the first rows, within bounds: measuring
// every cell of a million rows would take seconds.
void JanelaTabela::ajustaColunas() {
    const QFontMetrics medidas(m_vista->font());
    const QFontMetrics medidasCabecalho(m_vista->horizontalHeader()->font());
    // Example: a 50-row table measures all 50 rows; a 10000-row one only its first 300.
    const int linhas = std::min(m_modelo->rowCount(), kLinhasMedidas);
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        int largura =
            medidasCabecalho.horizontalAdvance(m_modelo->headerData(c, Qt::Horizontal).toString()) + 28;
        for (int l = 0; l < linhas; ++l) {
            largura =
                std::max(largura, medidas.horizontalAdvance(m_modelo->index(l, c).data().toString()) + 16);
        }
        m_vista->setColumnWidth(c, std::clamp(largura, kLarguraMinima, kLarguraMaxima));
    }
}

void JanelaTabela::copia() {
    const TabelaDados* tabela = m_modelo->tabela();
    if (tabela == nullptr) {
        return;
    }
    std::vector<std::size_t> linhas;
    // A selection may hold several ranges; each row of each range is collected.
    for (const QItemSelectionRange& faixa : m_vista->selectionModel()->selection()) {
        for (int l = faixa.top(); l <= faixa.bottom(); ++l) {
            linhas.push_back(static_cast<std::size_t>(l));
        }
    }
    // With nothing selected, the current row alone is copied.
    if (linhas.empty() && m_vista->currentIndex().isValid()) {
        linhas.push_back(static_cast<std::size_t>(m_vista->currentIndex().row()));
    }
    // Sorting and removing duplicates yields each row once, top to bottom, whatever order the
    // ranges were selected in.
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    QApplication::clipboard()->setText(paraQt(tabela->copia(linhas)));
}

} // namespace veldra
