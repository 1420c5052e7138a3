// The menu "&Dados" of the main window: its items, their shortcuts (none shared with the menu
// "&Relatórios" or with a key Qt's widgets take), off until a report has been shown and while
// there are no clients; its commands given from the client statement window and from the page
// window act on the report shown there.

#include "dados_teste.h"
#include "dialogos_teste.h"
#include "gui/comandos_dados.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "gui/janela_tabela.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace veldra::testes {
namespace {

class MenuDados : public Relatorios {
protected:
    static QMenu& dados(const JanelaPrincipal& janela) { return componente<QMenu>(janela, "Dados"); }

    // "Lançamentos Concluídos" of October to today, by Ctrl+I.
    void concluidos(JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela,
                       {"RelatriodeLanamentosConcludos1", Qt::Key_I, {"01102026", "07122026"}});
    }

    std::string documentos(const char* nome) const { return (m_plataforma.documentos / nome).string(); }
};

TEST_F(MenuDados, ItemsShortcutsAndStates) {
    geraDemo();
    QStringList itens;
    QStringList ligados;
    acessa({[&](JanelaPrincipal& janela) {
        QMenuBar& barra = componente<QMenuBar>(janela, "MainMenu1");
        ASSERT_EQ(barra.actions().size(), 2);
        EXPECT_EQ(barra.actions()[0]->text(), "&Relatórios");
        EXPECT_EQ(barra.actions()[1]->text(), "&Dados");
        EXPECT_TRUE(dados(janela).menuAction()->isEnabled());
        QList<QKeySequence> doQt;
        const QMetaEnum padrao = QMetaEnum::fromType<QKeySequence::StandardKey>();
        for (int i = 0; i < padrao.keyCount(); ++i) {
            doQt += QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(padrao.value(i)));
        }
        for (const QAction* acao : dados(janela).actions()) {
            itens.append(acao->objectName() + "|" + acao->text() + "|" + acao->shortcut().toString());
            // Off until a report has been shown.
            EXPECT_FALSE(acao->isEnabled()) << acao->objectName().toStdString();
            for (const QAction* relatorio : componente<QMenu>(janela, "Relatorios").actions()) {
                EXPECT_NE(acao->shortcut(), relatorio->shortcut()) << acao->objectName().toStdString();
            }
            EXPECT_FALSE(doQt.contains(acao->shortcut())) << acao->shortcut().toString().toStdString();
        }
        concluidos(janela);
        for (const QAction* acao : dados(janela).actions()) {
            if (acao->isEnabled()) {
                ligados.append(acao->objectName());
            }
        }
    }});
    EXPECT_EQ(itens, (QStringList{"DadosTabela|Mostrar como &tabela|Ctrl+Shift+T",
                                  "DadosPlanilha|Salvar como &planilha (.xlsx)...|Ctrl+Shift+X",
                                  "DadosCsv|Salvar como &CSV...|Ctrl+Shift+C",
                                  "DadosPdf|Salvar como P&DF...|Ctrl+Shift+P"}));
    EXPECT_EQ(ligados, (QStringList{"DadosTabela", "DadosPlanilha", "DadosCsv", "DadosPdf"}));
}

// A report that shows nothing (a period dialog closed without "OK") leaves the items off.
TEST_F(MenuDados, OffUntilAReportIsShownWhole) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.aoExibir([](QWidget& dialogo) { fechaPelaBarraDeTitulo(dialogo); });
        escolheNoMenu(janela, "LucroporCliente1");
        EXPECT_FALSE(componente<QAction>(janela, "DadosCsv").isEnabled());
        // No command runs while they are off: no dialog is asked for.
        QTest::keyClick(&janela, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }});
    EXPECT_TRUE(m_plataforma.dialogosGravar.empty());
}

// Without clients the menu is off as a whole, like "&Relatórios".
TEST_F(MenuDados, OffWithoutClients) {
    criaConvenio();
    acessa({[&](JanelaPrincipal& janela) {
        EXPECT_FALSE(dados(janela).menuAction()->isEnabled());
        for (const QAction* acao : dados(janela).actions()) {
            EXPECT_FALSE(acao->isEnabled()) << acao->objectName().toStdString();
        }
    }});
}

// The last report shown is the one saved, whichever window showed it; a shortcut given in the
// statement window saves the statement.
TEST_F(MenuDados, ActsOnTheLastReportShownFromTheStatementWindowToo) {
    geraDemo();
    std::filesystem::create_directory(m_pasta / "saidas");
    acessa({[&](JanelaPrincipal& janela) {
        concluidos(janela);
        comandoDados(m_plataforma, janela, Qt::Key_C, m_pasta / "saidas" / "a.csv");
        escolheNoMenu(janela, "RelatriodoslanamentosdeumCLIENTE1");
        JanelaExtratoCliente& extrato = m_janelas->extrato();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == extrato.windowHandle(); }));
        processaEventos();
        escolheNaLista(componente<QComboBox>(extrato, "Combo1"), QString::fromUtf8("ANTÔNIO GONÇALVES"));
        clica(extrato, "BitBtn1");
        ativa(extrato);
        comandoDados(m_plataforma, extrato, Qt::Key_C, m_pasta / "saidas" / "b.csv");
        clica(extrato, "BitBtn2");
    }});
    // The name offered comes from the report and its inputs; the second time, in the folder
    // the first went to.
    EXPECT_EQ(m_plataforma.dialogosGravar,
              (std::vector<std::string>{
                  "Salvar como CSV|CSV (separado por ponto e vírgula)|*.csv|" +
                      documentos("Lancamentos-Concluidos-01-10-2026-a-07-12-2026.csv"),
                  "Salvar como CSV|CSV (separado por ponto e vírgula)|*.csv|" +
                      (m_pasta / "saidas" / "Lancamentos-de-um-Cliente-ANTONIO-GONCALVES.csv").string()}));
    EXPECT_EQ(leCsv(m_pasta / "saidas" / "a.csv").linhas[0],
              (std::vector<std::string>{"Nome", "Conta", "Valor", "Data"}));
    const CsvLido extrato = leCsv(m_pasta / "saidas" / "b.csv");
    ASSERT_GT(extrato.linhas.size(), 1u);
    EXPECT_EQ(extrato.linhas[1][0], "ANTÔNIO GONÇALVES");
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The page window (the desktop could not open the page) offers the commands beside
// "Imprimir" for the report it shows, even after a later report opened in the browser; for a
// page that is no report they are off.
TEST_F(MenuDados, PageWindowActsOnTheReportItShows) {
    geraDemo();
    std::filesystem::create_directory(m_pasta / "saidas");
    acessa({[&](JanelaPrincipal& janela) {
        JanelaPagina& pagina = m_janelas->pagina();
        m_plataforma.paginasNaoAbrem = true;
        concluidos(janela);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina.isVisible(); }));
        for (const char* botao : {"MostrarTabela", "SalvarPlanilha", "SalvarCsv", "SalvarPdf"}) {
            EXPECT_TRUE(componente<QPushButton>(pagina, botao).isEnabled()) << botao;
        }
        // A later report opens in the browser; the page window still shows the first.
        m_plataforma.paginasNaoAbrem = false;
        ativa(janela);
        executaComando(m_plataforma, janela, {"RelatriodoltimoLOGgerado1", Qt::Key_O, {}});
        m_plataforma.respondeArquivoParaGravar(m_pasta / "saidas" / "pagina.csv");
        clica(pagina, "SalvarCsv");
        ativa(pagina);
        comandoDados(m_plataforma, pagina, Qt::Key_P, m_pasta / "saidas" / "pagina.pdf");
        ativa(janela);
        comandoDados(m_plataforma, janela, Qt::Key_C, m_pasta / "saidas" / "log.csv");
        clica(pagina, "MostrarTabela");
        ASSERT_NE(m_janelas->dados().janelaTabela(), nullptr);
        EXPECT_TRUE(m_janelas->dados().janelaTabela()->isVisible());
        EXPECT_TRUE(m_janelas->dados().janelaTabela()->windowTitle().contains("LANÇAMENTOS CONCLUÍDOS"));
        m_janelas->dados().janelaTabela()->close();

        // The questions page is no report.
        m_plataforma.paginasNaoAbrem = true;
        ativa(janela);
        QTest::mouseClick(&componente<QLabel>(janela, "Label6"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina.windowTitle().contains("Dúvidas"); }));
        for (const char* botao : {"MostrarTabela", "SalvarPlanilha", "SalvarCsv", "SalvarPdf"}) {
            EXPECT_FALSE(componente<QPushButton>(pagina, botao).isEnabled()) << botao;
        }
        pagina.close();
    }});
    ASSERT_EQ(m_plataforma.dialogosGravar.size(), 3u);
    const std::string concluidos = "Lancamentos-Concluidos-01-10-2026-a-07-12-2026";
    EXPECT_TRUE(m_plataforma.dialogosGravar[0].ends_with(concluidos + ".csv"))
        << m_plataforma.dialogosGravar[0];
    EXPECT_TRUE(m_plataforma.dialogosGravar[1].ends_with(concluidos + ".pdf"))
        << m_plataforma.dialogosGravar[1];
    EXPECT_TRUE(m_plataforma.dialogosGravar[2].ends_with("Ultimo-LOG-gerado.csv"))
        << m_plataforma.dialogosGravar[2];
    EXPECT_EQ(leCsv(m_pasta / "saidas" / "pagina.csv").linhas[0],
              (std::vector<std::string>{"Nome", "Conta", "Valor", "Data"}));
    EXPECT_TRUE(std::filesystem::exists(m_pasta / "saidas" / "pagina.pdf"));
    EXPECT_EQ(leCsv(m_pasta / "saidas" / "log.csv").linhas[0], (std::vector<std::string>{"Linha"}));
}

} // namespace
} // namespace veldra::testes
