#pragma once

// The main window: the agreement's name and kind and the menu "&Relatórios". Each time it
// becomes active it refreshes itself from the parameters, keeps the agreement name to 20
// characters, trims the access log and guides a user who has no clients yet.

#include "data/parametros.h"
#include "reports/pedido_relatorio.h"
#include "reports/relatorio.h"

#include <QMainWindow>
#include <filesystem>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace veldra {

class Plataforma;
class DialogoData;
class DialogoPeriodo;
class JanelaExtratoCliente;

// Values the main window holds for the whole run and the report windows read.
struct ValoresPrincipal {
    std::filesystem::path PastaPrograma;
    veldra::ModoConvenio ModoConvenio = veldra::ModoConvenio::Debito;
    std::string DataEvento; // dd/mm/yyyy, Windows-1252
    bool Cancelado = false;
    // Exchanged with the date dialog (DialogoData) and the date-range dialog (DialogoPeriodo).
    std::string MensagemData;   // the date dialog's prompt
    std::string DataEscolhida;  // the date the date dialog confirmed
    std::string AvisoIntervalo; // the date-range dialog's note
    std::string DataInicial;    // the period confirmed; both empty when the dialog was closed
    std::string DataFinal;
};

class JanelaPrincipal final : public QMainWindow {
    Q_OBJECT

public:
    JanelaPrincipal(Plataforma& plataforma, TabelaParametros& tabela, std::filesystem::path pastaPrograma);

    // The windows the menu opens: the client statement window (coming back from it runs the
    // activation again), the date dialog and the date-range dialog.
    void liga(JanelaExtratoCliente& extrato, DialogoData& dialogoData, DialogoPeriodo& dialogoPeriodo);

    ValoresPrincipal& valores() { return m_valores; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaComponentes();
    void criaMenu(); // janela_principal_menu.cpp
    void executaAtivacao();
    bool atualizaMenu();
    void habilitaMenu(bool habilitado);
    void abrePerguntas();
    // The report handlers (janela_principal_relatorios.cpp).
    void relatorioEscolhido(TipoRelatorio tipo);
    bool pedeEntrada(PedidoRelatorio& pedido);
    void abreExtrato();

    Plataforma& m_plataforma;
    TabelaParametros& m_tabela;
    ValoresPrincipal m_valores;
    JanelaExtratoCliente* m_extrato = nullptr;
    DialogoData* m_dialogoData = nullptr;
    DialogoPeriodo* m_dialogoPeriodo = nullptr;
    bool m_extratoTeveFoco = false;
    bool m_removidosDisponivel = true;

    QLabel* m_nomeConvenio = nullptr;
    QLabel* m_tipoConvenio = nullptr;
    QLabel* m_avisoVersao = nullptr;
    QLabel* m_linkPerguntas = nullptr;
    QMenu* m_relatorios = nullptr;
    QAction* m_itemCliente = nullptr;   // RelatriodoslanamentosdeumCLIENTE1
    QAction* m_itemRemovidos = nullptr; // TodososlanamentosRemovidos1
    QAction* m_itemClientes = nullptr;  // RelatriodeClientes1
};

} // namespace veldra
