#pragma once

// The commands over a report's data, for the last report shown (the main window's menu
// "&Dados") and for the report a window shows (the table window, the page window): show it as
// a table, save it as a spreadsheet, a CSV or a PDF. Each command builds the report again from
// its request: the page is not kept in memory. The work runs on a thread of its own under a
// progress dialog with "Cancelar".
//
// When a data file the report read has changed since it was shown, the user is told and the
// command reads the data as they are now, under a new "now": what is saved or shown is always
// what the files hold, and says when it was made.

#include "data/parametros.h"
#include "desktop/gravacao_dados.h"
#include "desktop/relatorio_feito.h"

#include <QObject>
#include <filesystem>
#include <optional>

class QWidget;

namespace veldra {

class JanelaPagina;
class JanelaTabela;
class Plataforma;

class ComandosDados final : public QObject {
    Q_OBJECT

public:
    // `principal` owns the table window; `pagina` is the page window, whose report a command
    // given there acts on.
    ComandosDados(Plataforma& plataforma, const TabelaParametros& tabela, QWidget& principal,
                  JanelaPagina& pagina);
    ~ComandosDados() override;

    // The last report shown whole, by the main window or the client statement window.
    const std::optional<RelatorioFeito>& ultimo() const { return m_ultimo; }
    void registra(RelatorioFeito feito);

    // The report of the window the user is in: the one the table window or the page window
    // shows while that window is the active one; else the last report shown.
    std::optional<RelatorioFeito> relatorioAtivo() const;
    // The last report shown when `pagina` is its page: what the page window shows.
    std::optional<RelatorioFeito> relatorioDaPagina(const std::filesystem::path& pagina) const;

    void mostraTabela(const RelatorioFeito& relatorio);
    // Asks for the file in the save dialog, offering a name made from the report and its
    // inputs in the folder last saved into (this run), the user's documents folder at first.
    void salva(const RelatorioFeito& relatorio, FormatoDados formato);

    // The table window, once a table was shown.
    JanelaTabela* janelaTabela() const { return m_janelaTabela; }

Q_SIGNALS:
    void ultimoMudou();

private:
    bool confereDados(RelatorioFeito& relatorio);
    QWidget* janelaAtiva() const;

    Plataforma& m_plataforma;
    const TabelaParametros& m_tabela;
    QWidget& m_principal;
    JanelaPagina& m_pagina;
    JanelaTabela* m_janelaTabela = nullptr; // a window of the main window, which deletes it
    std::optional<RelatorioFeito> m_ultimo;
    std::filesystem::path m_pastaGravacao;
    bool m_ocupado = false;
};

} // namespace veldra
