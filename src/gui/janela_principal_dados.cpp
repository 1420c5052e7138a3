// The menu "&Dados" of the main window: the last report shown as a table, or saved as a
// spreadsheet, a CSV or a PDF. Its items are off until a report has been shown, and while the
// menu "&Relatórios" is off (no clients). Given in the table window or the page window, a
// command acts on the report that window shows.

#include "gui/comandos_dados.h"
#include "gui/janela_principal.h"
#include "platform/atalhos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

struct ItemDados {
    const char* nome;
    const char* legenda;
    const char* atalho;
    std::optional<FormatoDados> formato; // nothing: the table
};

// Ctrl+Shift with a letter: no item of "&Relatórios" and no key of Qt's text fields and
// tables (Ctrl+C, Ctrl+A, Ctrl+Z, the Emacs keys of a line edit) uses one.
const ItemDados kItensDados[] = {
    {"DadosTabela", "Mostrar como &tabela", "Ctrl+Shift+T", std::nullopt},
    {"DadosPlanilha", "Salvar como &planilha (.xlsx)...", "Ctrl+Shift+X", FormatoDados::Planilha},
    {"DadosCsv", "Salvar como &CSV...", "Ctrl+Shift+C", FormatoDados::Csv},
    {"DadosPdf", "Salvar como P&DF...", "Ctrl+Shift+P", FormatoDados::Pdf},
};

} // namespace

void JanelaPrincipal::criaMenuDados() {
    m_menuDados = menuBar()->addMenu(u"&Dados"_s);
    m_menuDados->setObjectName("Dados");
    for (const ItemDados& item : kItensDados) {
        QAction* acao = m_menuDados->addAction(QString::fromUtf8(item.legenda));
        acao->setObjectName(item.nome);
        acao->setShortcut(QKeySequence(QString::fromLatin1(item.atalho)));
        connect(acao, &QAction::triggered, this, [this, formato = item.formato] { comandoDados(formato); });
    }
    new PrioridadeAtalhos(*this, *m_menuDados);
    atualizaDados();
}

void JanelaPrincipal::ligaDados(ComandosDados& dados) {
    m_dados = &dados;
    connect(&dados, &ComandosDados::ultimoMudou, this, &JanelaPrincipal::atualizaDados);
    atualizaDados();
}

void JanelaPrincipal::atualizaDados() {
    m_menuDados->menuAction()->setEnabled(m_menuHabilitado);
    const bool relatorio = m_dados != nullptr && m_dados->ultimo().has_value();
    for (QAction* acao : m_menuDados->actions()) {
        acao->setEnabled(m_menuHabilitado && relatorio);
    }
}

void JanelaPrincipal::comandoDados(std::optional<FormatoDados> formato) {
    if (m_dados == nullptr) {
        return;
    }
    const auto relatorio = m_dados->relatorioAtivo();
    if (!relatorio) {
        return;
    }
    if (formato) {
        m_dados->salva(*relatorio, *formato);
    } else {
        m_dados->mostraTabela(*relatorio);
    }
}

} // namespace veldra
