#include "gui/janela_pagina.h"

#include "gui/comandos_dados.h"
#include "platform/atalhos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"
#include "reports/texto_pagina.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringConverter>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The fixed-width font of a report page, as the page asks for it ("Courier New").
QFont fonteRelatorio() {
    return fonteCourierNew(13);
}

// A page that is not a report, decoded as it declares itself (UTF-8 for the questions
// page), Windows-1252 otherwise.
QString htmlDaPagina(const std::string& bytes) {
    const QByteArray dados = QByteArray::fromStdString(bytes);
    const auto codificacao = QStringConverter::encodingForHtml(dados);
    if (!codificacao) {
        return paraQt(bytes);
    }
    QStringDecoder decodificador(*codificacao);
    return decodificador(dados);
}

} // namespace

JanelaPagina::JanelaPagina(Plataforma& plataforma, QWidget* principal)
    : QWidget(principal, Qt::Window), m_plataforma(plataforma), m_texto(new QTextEdit(this)),
      m_imprimir(new QPushButton(u"Imprimir"_s, this)), m_fechar(new QPushButton(u"Fechar"_s, this)),
      m_tabela(new QPushButton(u"Mostrar tabela"_s, this)),
      m_planilha(new QPushButton(u"Salvar planilha (.xlsx)"_s, this)),
      m_csv(new QPushButton(u"Salvar CSV"_s, this)), m_pdf(new QPushButton(u"Salvar PDF"_s, this)) {
    setObjectName("JanelaPagina");
    setFont(fonteVerdana(13));
    resize(1000, 700);
    m_texto->setObjectName("Texto");
    m_texto->setReadOnly(true);
    m_texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_imprimir->setObjectName("Imprimir");
    m_fechar->setObjectName("Fechar");
    m_tabela->setObjectName("MostrarTabela");
    m_planilha->setObjectName("SalvarPlanilha");
    m_csv->setObjectName("SalvarCsv");
    m_pdf->setObjectName("SalvarPdf");
    for (QPushButton* botao : {m_tabela, m_planilha, m_csv, m_pdf}) {
        botao->setEnabled(false);
    }

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_tabela);
    botoes->addWidget(m_planilha);
    botoes->addWidget(m_csv);
    botoes->addWidget(m_pdf);
    botoes->addStretch();
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_texto);
    layout->addLayout(botoes);

    setTabOrder(m_texto, m_tabela);
    setTabOrder(m_tabela, m_planilha);
    setTabOrder(m_planilha, m_csv);
    setTabOrder(m_csv, m_pdf);
    setTabOrder(m_pdf, m_imprimir);
    setTabOrder(m_imprimir, m_fechar);
    teclasDoWindows(*this, m_fechar);
    connect(m_imprimir, &QPushButton::clicked, this, &JanelaPagina::escolheImpressora);
    connect(m_fechar, &QPushButton::clicked, this, &QWidget::close);
}

void JanelaPagina::ligaDados(ComandosDados& dados) {
    m_dados = &dados;
    connect(m_tabela, &QPushButton::clicked, this, [this] {
        if (m_relatorioDados) {
            m_dados->mostraTabela(*m_relatorioDados);
        }
    });
    const auto salva = [this](FormatoDados formato) {
        if (m_relatorioDados) {
            m_dados->salva(*m_relatorioDados, formato);
        }
    };
    connect(m_planilha, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Planilha); });
    connect(m_csv, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Csv); });
    connect(m_pdf, &QPushButton::clicked, this, [salva] { salva(FormatoDados::Pdf); });
}

void JanelaPagina::defineRelatorio(std::optional<RelatorioFeito> relatorio) {
    m_relatorioDados = std::move(relatorio);
    for (QPushButton* botao : {m_tabela, m_planilha, m_csv, m_pdf}) {
        botao->setEnabled(m_dados != nullptr && m_relatorioDados.has_value());
    }
}

void JanelaPagina::mostra(const std::filesystem::path& pagina, std::string_view titulo) {
    const auto bytes = lePagina(pagina);
    if (!passou(m_plataforma, bytes)) {
        return;
    }
    const auto texto = textoRelatorio(*bytes);
    m_relatorio = texto.has_value();
    if (m_relatorio) {
        m_texto->setLineWrapMode(QTextEdit::NoWrap);
        m_texto->setFont(fonteRelatorio());
        m_texto->setPlainText(paraQt(*texto));
    } else {
        m_texto->setLineWrapMode(QTextEdit::WidgetWidth);
        m_texto->setFont(font());
        m_texto->setHtml(htmlDaPagina(*bytes));
    }
    setWindowTitle(paraQt(titulo));
    if (!isVisible()) {
        colocaSobre(*this, parentWidget() != nullptr ? *parentWidget() : *this);
    }
    showNormal();
    raise();
    activateWindow();
    m_texto->setFocus();
}

void JanelaPagina::escolheImpressora() {
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(u"Imprimir"_s);
    if (dialogo.exec() == QDialog::Accepted) {
        imprime(impressora);
    }
}

void JanelaPagina::imprime(QPrinter& impressora) const {
    if (!m_relatorio) {
        m_texto->print(&impressora);
        return;
    }
    QTextDocument documento;
    documento.setPlainText(m_texto->toPlainText());
    // Point sizes, so that the printer's resolution sets the size on paper.
    QFont fonte = fonteRelatorio();
    fonte.setPointSizeF(10);
    qreal colunas = 1;
    for (const QString& linha : m_texto->toPlainText().split(u'\n')) {
        colunas = std::max<qreal>(colunas, linha.size());
    }
    const QFontMetricsF medidas(fonte, &impressora);
    // QTextDocument::print leaves a margin of 2 cm on each side of the printable area.
    const int dpi = impressora.resolution();
    const qreal largura = impressora.pageLayout().paintRectPixels(dpi).width() - 2 * 2 / 2.54 * dpi;
    // A little room over the measure, for the rounding of the glyphs' widths.
    const qreal necessaria = medidas.horizontalAdvance(u'M') * (colunas + 2) * 1.02;
    if (necessaria > largura) {
        fonte.setPointSizeF(std::max<qreal>(5, 10 * largura / necessaria));
    }
    documento.setDefaultFont(fonte);
    documento.print(&impressora);
}

} // namespace veldra
