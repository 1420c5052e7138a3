/*
 * Shows one page at a time. If LinhasPagina::le accepts the bytes, the page goes to the line
 * viewer through LinhasRelatorio, and the search bar works on it; otherwise it is decoded as HTML
 * into a read-only QTextEdit. The raw bytes stay in m_pagina only in the line case. The data
 * buttons need both ligaDados and a report given to defineRelatorio. Printing follows the same
 * split: imprimeLinhas for lines, QTextEdit::print for HTML.
 */
#include "gui/janela_pagina.h"

#include "gui/barra_procura.h"
#include "gui/comandos_dados.h"
#include "gui/impressao_linhas.h"
#include "platform/atalhos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"
#include "platform/visor_texto.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringConverter>
#include <QTextEdit>
#include <QVBoxLayout>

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
    // The encoding is taken from what the HTML declares; an empty result means nothing was found.
    const auto codificacao = QStringConverter::encodingForHtml(dados);
    if (!codificacao) {
        return paraQt(bytes);
    }
    QStringDecoder decodificador(*codificacao);
    return decodificador(dados);
}

// A report page's lines as the view and the printer take them.
class LinhasRelatorio final : public LinhasVisor {
public:
    // Holds a reference only. mostra empties the viewer before it resets the LinhasPagina this
    // refers to, and imprime's temporary lasts only for the print call.
    explicit LinhasRelatorio(const LinhasPagina& linhas) : m_linhas(linhas) {}

    std::size_t quantas() const override { return m_linhas.quantas(); }
    // Each line is converted only when the viewer or the printer asks for it.
    QString linha(std::size_t i) const override { return paraQt(m_linhas.linha(i)); }
    std::size_t largura() const override { return m_linhas.largura(); }

private:
    const LinhasPagina& m_linhas;
};

} // namespace

JanelaPagina::JanelaPagina(Plataforma& plataforma, QWidget* principal)
    : QWidget(principal, Qt::Window), m_plataforma(plataforma), m_visor(new VisorTexto(this)),
      m_procura(new BarraProcura(*m_visor, *this)), m_texto(new QTextEdit(this)),
      m_imprimir(new QPushButton(u"Imprimir"_s, this)), m_fechar(new QPushButton(u"Fechar"_s, this)),
      m_tabela(new QPushButton(u"Mostrar tabela"_s, this)),
      m_planilha(new QPushButton(u"Salvar planilha (.xlsx)"_s, this)),
      m_csv(new QPushButton(u"Salvar CSV"_s, this)), m_pdf(new QPushButton(u"Salvar PDF"_s, this)) {
    setObjectName("JanelaPagina");
    setFont(fonteVerdana(13));
    resize(1000, 700);
    m_visor->setObjectName("Visor");
    m_visor->setFont(fonteRelatorio());
    // The line viewer stays hidden until a report page arrives.
    m_visor->hide();
    m_texto->setObjectName("Texto");
    m_texto->setReadOnly(true);
    m_texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_imprimir->setObjectName("Imprimir");
    m_fechar->setObjectName("Fechar");
    m_tabela->setObjectName("MostrarTabela");
    m_planilha->setObjectName("SalvarPlanilha");
    m_csv->setObjectName("SalvarCsv");
    m_pdf->setObjectName("SalvarPdf");
    // These stay off until defineRelatorio gets a report.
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
    layout->addWidget(m_visor);
    layout->addWidget(m_texto);
    layout->addWidget(m_procura);
    layout->addLayout(botoes);

    setTabOrder(m_procura, m_texto);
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
    // The report may be absent, so each action checks m_relatorioDados first.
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
        // The buttons are enabled only when there is both somewhere to send the data and a report
        // to send.
        botao->setEnabled(m_dados != nullptr && m_relatorioDados.has_value());
    }
}

void JanelaPagina::mostra(const std::filesystem::path& pagina, std::string_view titulo) {
    auto bytes = lePagina(pagina);
    // If reading fails, nothing changes and the previous page stays shown.
    if (!passou(m_plataforma, bytes)) {
        return;
    }
    // The view and the search let go of the page before it is replaced.
    m_procura->usa(nullptr);
    m_visor->mostra(nullptr);
    m_linhas.reset();
    m_pagina = std::move(*bytes);
    // Empty when the bytes are not a page of report lines.
    m_linhas = LinhasPagina::le(m_pagina);
    QWidget* vista = m_texto;
    if (m_linhas) {
        m_texto->clear();
        m_visor->mostra(std::make_unique<LinhasRelatorio>(*m_linhas));
        m_procura->usa(&*m_linhas);
        vista = m_visor;
    } else {
        m_texto->setLineWrapMode(QTextEdit::WidgetWidth);
        m_texto->setFont(font());
        m_texto->setHtml(htmlDaPagina(m_pagina));
        // Once the HTML is set, the bytes are not needed.
        m_pagina.clear();
    }
    m_visor->setVisible(vista == m_visor);
    m_texto->setVisible(vista == m_texto);
    setWindowTitle(paraQt(titulo));
    // The window is placed over the main window only when it is not already showing; after that it
    // keeps wherever the user moved it.
    if (!isVisible()) {
        colocaSobre(*this, parentWidget() != nullptr ? *parentWidget() : *this);
    }
    // Restores the window from minimised and brings it to the front with the keyboard focus.
    showNormal();
    raise();
    activateWindow();
    vista->setFocus();
}

void JanelaPagina::escolheImpressora() {
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(u"Imprimir"_s);
    if (dialogo.exec() == QDialog::Accepted) {
        // The busy cursor stays up while the whole document is painted, and is restored after.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        imprime(impressora);
        QApplication::restoreOverrideCursor();
    }
}

void JanelaPagina::imprime(QPrinter& impressora) const {
    if (!m_linhas) {
        // A page without report lines prints as the text view lays it out.
        m_texto->print(&impressora);
        return;
    }
    imprimeLinhas(impressora, LinhasRelatorio(*m_linhas), fonteRelatorio());
}

} // namespace veldra
