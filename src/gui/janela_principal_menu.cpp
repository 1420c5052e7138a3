// The menu "&Relatórios" of the main window.

#include "gui/janela_principal.h"
#include "platform/atalhos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace veldra {

namespace {

struct ItemMenu {
    const char* nome;
    const char* legenda; // nothing for a separator
    const char* atalho;
};

constexpr ItemMenu kItens[] = {
    {"RelatriodoArquivoasergerado1", "Arquivo a ser &Gerado - Por Data", "Ctrl+E"},
    {"RelatriodoArquivoaserGeradoTodos1", "Arquivo a ser Gerado - Todos", "Ctrl+F"},
    {"N6", nullptr, nullptr},
    {"Relatriodomovimento1", "Movimento", nullptr},
    {"Relatriodearquivogerado1", "Arquivo Gerado", nullptr},
    {"N10", nullptr, nullptr},
    {"Relatriodetodoslanamentos1", "Todos lançamentos", nullptr},
    {"RelatriodoslanamentosdeumCLIENTE1", "Lançamentos de um C&liente", nullptr},
    {"TodososlanamentosRemovidos1", "Todos os lançamentos ( Removidos )", nullptr},
    {"N11", nullptr, nullptr},
    {"Relatriodegrupos1", "Grupos", nullptr},
    {"Relatriodeagncias1", "&Agências", nullptr},
    {"RelatriodeClientes1", "&Clientes", nullptr},
    {"N9", nullptr, nullptr},
    {"RelatriodeLanamentosConcludos1", "Lançamentos Concluídos", "Ctrl+I"},
    {"RelatriodeLanamentosRejeitados1", "Lançamentos Rejeitados", "Ctrl+J"},
    {"RelatriodeLanamentosPendentes1", "Lançamentos Pendentes", "Ctrl+L"},
    {"N8", nullptr, nullptr},
    {"LucroporCliente1", "Lucro por Cliente", nullptr},
    {"N12", nullptr, nullptr},
    {"RelatriodoltimoLOGgerado1", "Último LOG gerado", "Ctrl+O"},
    {"Sair1", "Sair", nullptr},
};

} // namespace

void JanelaPrincipal::criaMenu() {
    QMenuBar* barra = menuBar();
    barra->setObjectName("MainMenu1");
    m_relatorios = barra->addMenu("&Relatórios");
    m_relatorios->setObjectName("Relatorios");
    for (const ItemMenu& item : kItens) {
        QAction* acao = item.legenda != nullptr ? m_relatorios->addAction(QString::fromUtf8(item.legenda))
                                                : m_relatorios->addSeparator();
        acao->setObjectName(item.nome);
        if (item.atalho != nullptr) {
            acao->setShortcut(QKeySequence(item.atalho));
        }
        if (item.legenda == nullptr) {
            continue;
        }
        if (acao->objectName() == "Sair1") {
            connect(acao, &QAction::triggered, this, &QWidget::close);
        } else {
            connect(acao, &QAction::triggered, this, &JanelaPrincipal::relatorioIndisponivel);
        }
    }
    m_itemCliente = m_relatorios->findChild<QAction*>("RelatriodoslanamentosdeumCLIENTE1");
    m_itemRemovidos = m_relatorios->findChild<QAction*>("TodososlanamentosRemovidos1");
    m_itemClientes = m_relatorios->findChild<QAction*>("RelatriodeClientes1");
    new PrioridadeAtalhos(*this, *m_relatorios);
}

// The menu as a whole, every item included; the removed-entries item stays off once the
// removed-entries file was found missing.
void JanelaPrincipal::habilitaMenu(bool habilitado) {
    m_relatorios->menuAction()->setEnabled(habilitado);
    for (QAction* acao : m_relatorios->actions()) {
        acao->setEnabled(habilitado && (acao != m_itemRemovidos || m_removidosDisponivel));
    }
}

} // namespace veldra
