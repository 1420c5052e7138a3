#pragma once

// The client statement window "Relatório de um cliente": a list of the clients, each name with
// its account, "Visualizar", "Sair" and the tick box "Só os removidos". It is the one window
// that stays usable beside the main window: not modal, and kept above the main window, its
// parent, by the window manager (a dialog window, which X11 marks as transient for it).

#include "data/parametros.h"

#include <QWidget>
#include <filesystem>

class QCheckBox;
class QPushButton;
class QWindow;

namespace veldra {

class ComandosDados;
class ListaSuspensa;
class Plataforma;

class JanelaExtratoCliente final : public QWidget {
    Q_OBJECT

public:
    JanelaExtratoCliente(Plataforma& plataforma, const TabelaParametros& tabela,
                         std::filesystem::path pastaPrograma, QWidget* principal);

    // Where a statement shown whole is kept as the last report (the menu "&Dados").
    void ligaDados(ComandosDados& dados) { m_dados = &dados; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void criaComponentes();
    void focoMudou(QWindow* janela);
    bool ehDestaJanela(const QWindow* janela) const;
    void preenche();
    void visualiza();

    Plataforma& m_plataforma;
    const TabelaParametros& m_tabela;
    const std::filesystem::path m_pastaPrograma;
    // This window had the focus since it was shown.
    bool m_teveFoco = false;
    // Another window of the program had the focus since this one last had it.
    bool m_outraJanelaAtiva = false;
    bool m_removidosDisponivel = true;
    ComandosDados* m_dados = nullptr;

    ListaSuspensa* m_clientes = nullptr; // Combo1
    QPushButton* m_visualizar = nullptr; // BitBtn1
    QPushButton* m_sair = nullptr;       // BitBtn2
    QCheckBox* m_soRemovidos = nullptr;  // CheckBox1
};

} // namespace veldra
