#pragma once

// The main window: the agreement's name and kind, the agreement at a glance below them, the
// menu "&Relatórios", and the menu "&Dados" over the last report shown. Each time it becomes
// active it refreshes itself from the parameters, keeps the agreement name to 20 characters,
// trims the access log and guides a user who has no clients yet.

#include "data/parametros.h"
#include "desktop/gravacao_dados.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace veldra {

class Plataforma;
class ComandosDados;
class DialogoData;
class DialogoPeriodo;
class JanelaExtratoCliente;
class PainelResumo;

class JanelaPrincipal final : public QMainWindow {
    Q_OBJECT

public:
    JanelaPrincipal(Plataforma& plataforma, TabelaParametros& tabela, std::filesystem::path pastaPrograma);

    // The windows the menu opens: the client statement window (coming back from it runs the
    // activation again), the date dialog and the date-range dialog.
    void liga(JanelaExtratoCliente& extrato, DialogoData& dialogoData, DialogoPeriodo& dialogoPeriodo);
    // What the menu "&Dados" runs; until it is given the menu's items stay off.
    void ligaDados(ComandosDados& dados);

    // The event date the date dialog offers next (dd/mm/yyyy, Windows-1252): today's from the
    // first activation on, then the last one confirmed or taken by a report.
    const std::string& dataEvento() const { return m_dataEvento; }
    void defineDataEvento(std::string nova) { m_dataEvento = std::move(nova); }
    // The agreement's kind, as the last activation found it.
    ModoConvenio modoDoConvenio() const { return m_modoConvenio; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaComponentes();
    void criaMenu(); // janela_principal_menu.cpp
    // The menu "&Dados" (janela_principal_dados.cpp).
    void criaMenuDados();
    void atualizaDados();
    void comandoDados(std::optional<FormatoDados> formato);
    void executaAtivacao();
    bool atualizaMenu();
    void habilitaMenu(bool habilitado);
    void abrePerguntas();
    // The report handlers (janela_principal_relatorios.cpp).
    void relatorioEscolhido(TipoRelatorio tipo);
    void relatorioDoResumo(const PedidoRelatorio& pedido);
    void executa(const PedidoRelatorio& pedido);
    bool pedeEntrada(PedidoRelatorio& pedido);
    void abreExtrato();

    Plataforma& m_plataforma;
    TabelaParametros& m_tabela;
    const std::filesystem::path m_pastaPrograma;
    ModoConvenio m_modoConvenio = ModoConvenio::Debito;
    std::string m_dataEvento;
    JanelaExtratoCliente* m_extrato = nullptr;
    DialogoData* m_dialogoData = nullptr;
    DialogoPeriodo* m_dialogoPeriodo = nullptr;
    bool m_extratoTeveFoco = false;
    bool m_removidosDisponivel = true;
    ComandosDados* m_dados = nullptr;
    bool m_menuHabilitado = true;

    QLabel* m_nomeConvenio = nullptr;
    QLabel* m_tipoConvenio = nullptr;
    QLabel* m_avisoVersao = nullptr;
    QLabel* m_linkPerguntas = nullptr;
    PainelResumo* m_resumo = nullptr;
    QMenu* m_relatorios = nullptr;
    QMenu* m_menuDados = nullptr;       // Dados
    QAction* m_itemCliente = nullptr;   // RelatriodoslanamentosdeumCLIENTE1
    QAction* m_itemRemovidos = nullptr; // TodososlanamentosRemovidos1
    QAction* m_itemClientes = nullptr;  // RelatriodeClientes1
};

} // namespace veldra
