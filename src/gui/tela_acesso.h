#pragma once

// The access screen: the program's main window. When first shown it prepares the data
// folder (first run, parameters, folders and files, manual, parameter import, date checks);
// then it takes the login and opens the main window. Closing it ends the program.

#include "data/parametros.h"

#include <QWidget>
#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldra {

class Plataforma;
class JanelaPrincipal;
class DialogoConfirmacao;

class TelaAcesso final : public QWidget {
    Q_OBJECT

public:
    TelaAcesso(Plataforma& plataforma, TabelaParametros& tabela, std::filesystem::path pastaPrograma);

    // The main window that "Acessar" opens and the confirmation dialog of the parameter
    // import, both created after this window.
    void liga(JanelaPrincipal& principal, DialogoConfirmacao& confirmacao);

    bool acessoLiberado() const { return m_acessoLiberado; }

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void criaComponentes();
    void reiniciaLogin();
    void executaInicio();
    void atualizaRelogioEAcessar();

    // Start-up steps (tela_acesso_ativacao.cpp).
    bool configuraPrimeiraExecucao();
    bool importaParametros();
    void verificaData();

    // Login (tela_acesso_login.cpp).
    void limpaUsuario();
    void confereLogin();
    void acessa();
    void sai();

    void iniciaRelogio();
    void atualizaRelogio();

    Plataforma& m_plataforma;
    TabelaParametros& m_tabela;
    const std::filesystem::path m_pastaPrograma;
    JanelaPrincipal* m_principal = nullptr;
    DialogoConfirmacao* m_confirmacao = nullptr;
    bool m_iniciada = false;
    bool m_acessoLiberado = false; // AcessoLiberado

    QLabel* m_versao = nullptr;
    QLabel* m_relogio = nullptr;
    QLabel* m_nomeConvenio = nullptr;
    QLineEdit* m_usuario = nullptr;
    QLineEdit* m_senha = nullptr;
    QPushButton* m_acessar = nullptr;
    QPushButton* m_sair = nullptr;
};

} // namespace veldra
