// The menu "&Relatórios" of the main window: each item and what choosing it does; the menu
// as a whole on and off.

#include "gui/janela_principal.h"
#include "platform/atalhos.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// What choosing an item does.
enum class Papel {
    // A dividing line in the menu; nothing is connected to it.
    Separador,
    Relatorio, // the report of `tipo`
    Extrato,   // shows the client statement window
    Sair,      // closes the main window
};

// One row of the menu table; `tipo` is read only for Papel::Relatorio, so other rows keep the
// default.
struct ItemMenu {
    const char* nome;
    const char* legenda; // nothing for a separator
    // Qt's portable key text, or null for an item without a shortcut.
    const char* atalho;
    Papel papel;
    TipoRelatorio tipo = TipoRelatorio::Log;
};

// The order here is the menu's order. Three names are looked up by findChild in criaMenu, so
// renaming them leaves those pointers null. Shortcuts use Ctrl with a letter, leaving Ctrl+Shift
// to the menu "&Dados".
constexpr ItemMenu kItens[] = {
    {"RelatriodoArquivoasergerado1", "Arquivo a ser &Gerado - Por Data", "Ctrl+E", Papel::Relatorio,
     TipoRelatorio::AGerarData},
    {"RelatriodoArquivoaserGeradoTodos1", "Arquivo a ser Gerado - Todos", "Ctrl+F", Papel::Relatorio,
     TipoRelatorio::AGerarTodos},
    {"N6", nullptr, nullptr, Papel::Separador},
    {"Relatriodomovimento1", "Movimento", nullptr, Papel::Relatorio, TipoRelatorio::Movimento},
    {"Relatriodearquivogerado1", "Arquivo Gerado", nullptr, Papel::Relatorio, TipoRelatorio::ArquivoGerado},
    {"ArquivodeRetorno1", "Arquivo de &Retorno", nullptr, Papel::Relatorio, TipoRelatorio::ArquivoRetorno},
    {"N10", nullptr, nullptr, Papel::Separador},
    {"Relatriodetodoslanamentos1", "Todos lançamentos", nullptr, Papel::Relatorio, TipoRelatorio::Todos},
    {"RelatriodoslanamentosdeumCLIENTE1", "Lançamentos de um C&liente", nullptr, Papel::Extrato},
    {"TodososlanamentosRemovidos1", "Todos os lançamentos ( Removidos )", nullptr, Papel::Relatorio,
     TipoRelatorio::Removidos},
    {"N11", nullptr, nullptr, Papel::Separador},
    {"Relatriodegrupos1", "Grupos", nullptr, Papel::Relatorio, TipoRelatorio::Grupos},
    {"Relatriodeagncias1", "&Agências", nullptr, Papel::Relatorio, TipoRelatorio::Agencias},
    {"RelatriodeClientes1", "&Clientes", nullptr, Papel::Relatorio, TipoRelatorio::Clientes},
    {"N9", nullptr, nullptr, Papel::Separador},
    {"RelatriodeLanamentosConcludos1", "Lançamentos Concluídos", "Ctrl+I", Papel::Relatorio,
     TipoRelatorio::Concluidos},
    {"RelatriodeLanamentosRejeitados1", "Lançamentos Rejeitados", "Ctrl+J", Papel::Relatorio,
     TipoRelatorio::Rejeitados},
    {"RejeicoesporMotivo1", "Rejeições por &Motivo", nullptr, Papel::Relatorio, TipoRelatorio::Motivos},
    {"RelatriodeLanamentosPendentes1", "Lançamentos Pendentes", "Ctrl+L", Papel::Relatorio,
     TipoRelatorio::Pendentes},
    {"N8", nullptr, nullptr, Papel::Separador},
    {"LucroporCliente1", "Lucro por Cliente", nullptr, Papel::Relatorio, TipoRelatorio::Lucro},
    {"N12", nullptr, nullptr, Papel::Separador},
    {"RelatriodoltimoLOGgerado1", "Último LOG gerado", "Ctrl+O", Papel::Relatorio, TipoRelatorio::Log},
    {"Sair1", "Sair", nullptr, Papel::Sair},
};

} // namespace

void JanelaPrincipal::criaMenu() {
    QMenuBar* barra = menuBar();
    barra->setObjectName("MainMenu1");
    m_relatorios = barra->addMenu(u"&Relatórios"_s);
    m_relatorios->setObjectName("Relatorios");
    for (const ItemMenu& item : kItens) {
        // addSeparator also returns an action, so every row, separators included, gets its object
        // name.
        QAction* acao = item.legenda != nullptr ? m_relatorios->addAction(QString::fromUtf8(item.legenda))
                                                : m_relatorios->addSeparator();
        acao->setObjectName(item.nome);
        if (item.atalho != nullptr) {
            // Shortcut strings are ASCII, so Latin-1 conversion suffices; captions go through
            // UTF-8 for their accents.
            acao->setShortcut(QKeySequence(QString::fromLatin1(item.atalho)));
        }
        switch (item.papel) {
        case Papel::Separador:
            break;
        case Papel::Relatorio:
            // Example: choosing "Movimento" calls relatorioEscolhido(TipoRelatorio::Movimento),
            // which asks for a date before running the report.
            connect(acao, &QAction::triggered, this, [this, tipo = item.tipo] { relatorioEscolhido(tipo); });
            break;
        case Papel::Extrato:
            connect(acao, &QAction::triggered, this, &JanelaPrincipal::abreExtrato);
            break;
        case Papel::Sair:
            // Closing the window runs closeEvent, which removes the report page before accepting.
            connect(acao, &QAction::triggered, this, &QWidget::close);
            break;
        }
    }
    // Actions added by text are children of the menu, so findChild finds them; activation later
    // disables the removed-entries item and relabels the other two for payroll agreements.
    m_itemCliente = m_relatorios->findChild<QAction*>(u"RelatriodoslanamentosdeumCLIENTE1"_s);
    m_itemRemovidos = m_relatorios->findChild<QAction*>(u"TodososlanamentosRemovidos1"_s);
    m_itemClientes = m_relatorios->findChild<QAction*>(u"RelatriodeClientes1"_s);
    new PrioridadeAtalhos(*this, *m_relatorios);
    // Created after "&Relatórios" so it sits to its right; its atualizaDados already reads
    // m_menuHabilitado, initialised on.
    criaMenuDados();
}

// The menu as a whole, every item included; the removed-entries item stays off once the
// removed-entries file was found missing.
void JanelaPrincipal::habilitaMenu(bool habilitado) {
    // Disabling the menu action greys the menu title in the bar as well as its items.
    m_relatorios->menuAction()->setEnabled(habilitado);
    for (QAction* acao : m_relatorios->actions()) {
        // Example: habilitado true with the removed-entries file missing turns every item on
        // except that one; false turns all of them off.
        acao->setEnabled(habilitado && (acao != m_itemRemovidos || m_removidosDisponivel));
    }
    // Stored so that atualizaDados and relatorioDoResumo follow the same on or off state.
    m_menuHabilitado = habilitado;
    atualizaDados();
}

} // namespace veldra
