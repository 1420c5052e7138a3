// The main window opened by "Acessar": its activation steps, its menu and its files.

#include "ambiente.h"
#include "common/texto.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace veldra::testes {
namespace {

class MainWindow : public Programa {
protected:
    // Every test here starts with an agreement, one client line in Veldra2.bin and an empty
    // Veldra5.bin, so the Relatórios menu and its removed-entries item start enabled unless a test
    // changes these files before acessa.
    void SetUp() override {
        Programa::SetUp();
        criaConvenio();
        escreve("Veldra2.bin", "CLIENTE\r\n");
        escreve("Veldra5.bin", "");
    }

    // Looks the menu up by its object name, so renaming the Relatorios object breaks every test
    // that calls this.
    static QMenu& relatorios(const JanelaPrincipal& janela) {
        return componente<QMenu>(janela, "Relatorios");
    }
    static QAction& item(const JanelaPrincipal& janela, const char* nome) {
        return componente<QAction>(janela, nome);
    }
};

// Every item of the Relatórios menu is checked in order: its caption with the & that marks its
// letter, its shortcut and where the separators fall; each item must also be enabled.
TEST_F(MainWindow, MenuItemsCaptionsLettersShortcutsAndSeparators) {
    QStringList itens;
    acessa({[&](JanelaPrincipal& janela) {
        EXPECT_EQ(relatorios(janela).title(), "&Relatórios");
        for (const QAction* acao : relatorios(janela).actions()) {
            // A separator becomes "-" and any other item "caption|shortcut"; an item with no
            // shortcut ends in a bare bar, as in "Movimento|".
            itens.append(acao->isSeparator() ? "-" : acao->text() + "|" + acao->shortcut().toString());
            EXPECT_TRUE(acao->isEnabled()) << acao->objectName().toStdString();
        }
    }});
    EXPECT_EQ(itens, (QStringList{"Arquivo a ser &Gerado - Por Data|Ctrl+E",
                                  "Arquivo a ser Gerado - Todos|Ctrl+F",
                                  "-",
                                  "Movimento|",
                                  "Arquivo Gerado|",
                                  "Arquivo de &Retorno|",
                                  "-",
                                  "Todos lançamentos|",
                                  "Lançamentos de um C&liente|",
                                  "Todos os lançamentos ( Removidos )|",
                                  "-",
                                  "Grupos|",
                                  "&Agências|",
                                  "&Clientes|",
                                  "-",
                                  "Lançamentos Concluídos|Ctrl+I",
                                  "Lançamentos Rejeitados|Ctrl+J",
                                  "Rejeições por &Motivo|",
                                  "Lançamentos Pendentes|Ctrl+L",
                                  "-",
                                  "Lucro por Cliente|",
                                  "-",
                                  "Último LOG gerado|Ctrl+O",
                                  "Sair|"}));
}

TEST_F(MainWindow, CaptionNameKindAndEventDate) {
    // acessa runs its callbacks on successive accesses, so the second one sees the event date the
    // first one set, 15/01/2027 in place of the scripted 07/12/2026.
    acessa({[](JanelaPrincipal& janela) {
                // The title has two blanks before Versão; the comparison is exact.
                EXPECT_EQ(janela.windowTitle(), "VELDRA 9 - Convênio de débito  Versão 2.8");
                EXPECT_EQ(componente<QLabel>(janela, "Label4").text(), "Convênio de débito automático");
                EXPECT_EQ(componente<QLabel>(janela, "Label3").text(), "     CONVENIO TESTE     ");
                EXPECT_EQ(componente<QLabel>(janela, "Label5").text(), ".");
                EXPECT_EQ(janela.modoDoConvenio(), ModoConvenio::Debito);
                EXPECT_EQ(janela.dataEvento(), "07/12/2026");
                // Either check is accepted: a window manager may report the window as maximized,
                // or only size it to the screen's available area.
                EXPECT_TRUE(janela.isMaximized() ||
                            janela.geometry() == janela.screen()->availableGeometry());
                janela.defineDataEvento("15/01/2027");
            },
            [](JanelaPrincipal& janela) { EXPECT_EQ(janela.dataEvento(), "15/01/2027"); }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// With today set to 31/12/2030, Label5 switches from "." to the new-version notice.
TEST_F(MainWindow, NewVersionNoticeAfterTheNoticeDate) {
    m_plataforma.hojeFixo = {2030, 12, 31};
    acessa({[](JanelaPrincipal& janela) {
        EXPECT_EQ(componente<QLabel>(janela, "Label5").text(),
                  "Está disponível nova versão deste aplicativo. Clique aqui para baixar.");
    }});
}

// An empty client file disables the menu title and every item, and the guidance message comes
// again on each access: two accesses give two messages.
TEST_F(MainWindow, EmptyClientFileDisablesTheMenuAndGuidesTheUserEachTime) {
    escreve("Veldra2.bin", "");
    const auto verifica = [](JanelaPrincipal& janela) {
        EXPECT_FALSE(relatorios(janela).menuAction()->isEnabled());
        for (const QAction* acao : relatorios(janela).actions()) {
            EXPECT_FALSE(acao->isEnabled()) << acao->objectName().toStdString();
        }
    };
    acessa({verifica, verifica});
    ASSERT_EQ(m_plataforma.mensagens.size(), 2u);
    const std::string& mensagem = m_plataforma.mensagens[0];
    // Only the start, one middle step and the end are checked; the agreement name CONVENIO TESTE
    // is put inside step 2.
    EXPECT_TRUE(mensagem.starts_with("Este é provavelmente o primeiro acesso.\rNão existem ainda clientes "
                                     "cadastrados.\r"));
    EXPECT_NE(mensagem.find("\r2. CONVENIO TESTE leva até a CAIXA e entrega ao gerente.\r3. "),
              std::string::npos);
    EXPECT_TRUE(mensagem.ends_with("\r10. Não esqueça de clicar em AJUDA e baixar o manual"));
}

// Activating the client statement adds no message; activating the main window again re-runs its
// activation steps, and with no clients these steps show the guidance a second time.
TEST_F(MainWindow, ComingBackFromTheClientStatementRunsTheActivationAgain) {
    escreve("Veldra2.bin", "");
    acessa({[&](JanelaPrincipal& janela) {
        ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
        QWidget& extrato = m_janelas->extrato();
        extrato.show();
        ativa(extrato);
        processaEventos();
        EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
        ativa(janela);
        // The focus change reaches the window through the X server: wait for it, a loaded
        // machine may take longer than one round of events.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_plataforma.mensagens.size() == 2u; }, 5000))
            << m_plataforma.mensagens.size() << " messages";
        extrato.hide();
    }});
}

// The value FOLHA PAGTO in slot 10 makes a payroll agreement: the captions say Funcionário, and
// with no clients the menu is disabled but no guidance message is shown.
TEST_F(MainWindow, PayrollAgreementWithoutClientsHasNoGuidance) {
    escreve("Veldra2.bin", "");
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 10, "FOLHA PAGTO"); });
    acessa({[](JanelaPrincipal& janela) {
        EXPECT_FALSE(relatorios(janela).menuAction()->isEnabled());
        EXPECT_EQ(componente<QLabel>(janela, "Label4").text(), "Convênio de Folha de pagamento");
        EXPECT_EQ(item(janela, "RelatriodeClientes1").text(), "Relatório de Funcionários");
        EXPECT_EQ(item(janela, "RelatriodoslanamentosdeumCLIENTE1").text(),
                  "Relatório de lançamentos de um Funcionário");
        EXPECT_EQ(janela.modoDoConvenio(), ModoConvenio::Folha);
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

TEST_F(MainWindow, PayrollCaptionsWithClients) {
    // A slot 10 of just FOLHA is also taken as payroll, and with one line in the client file the
    // menu and its renamed items are enabled.
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 10, "FOLHA"); });
    escreve("Veldra2.bin", "FUNCIONARIO\r\n");
    acessa({[](JanelaPrincipal& janela) {
        EXPECT_TRUE(relatorios(janela).menuAction()->isEnabled());
        EXPECT_EQ(item(janela, "RelatriodeClientes1").text(), "Relatório de Funcionários");
        EXPECT_EQ(item(janela, "RelatriodoslanamentosdeumCLIENTE1").text(),
                  "Relatório de lançamentos de um Funcionário");
        EXPECT_TRUE(item(janela, "RelatriodeClientes1").isEnabled());
    }});
}

// A name of 23 characters shows in Label3 with one blank on each side, then is cut to its first 20
// characters, NOME DE VINTE E TRES, both in memory and in the 06: line of Veldra1.bin.
TEST_F(MainWindow, LongAgreementNameIsCentredThenCutAndRewritten) {
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 6, "NOME DE VINTE E TRES CH"); });
    escreve("Veldra2.bin", "CLIENTE\r\n");
    acessa({[](JanelaPrincipal& janela) {
        EXPECT_EQ(componente<QLabel>(janela, "Label3").text(), " NOME DE VINTE E TRES CH ");
    }});
    EXPECT_EQ(m_janelas->parametros()[6], "NOME DE VINTE E TRES");
    const auto linhas = linhasDe(m_pasta / "Veldra1.bin");
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "06:NOME DE VINTE E TRES"), linhas.end());
    // Rewriting the parameter file must not add lines a second time: the 99:GRUPO01 line appears
    // once.
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "99:GRUPO01"), 1);
}

TEST_F(MainWindow, AgreementNameShowsAsPlainTextWithItsBlanks) {
    criaConvenio([](auto& linhas) { trocaSlot(linhas, 6, kNomeComMarcacao); });
    escreve("Veldra2.bin", "CLIENTE\r\n");
    acessa({[](JanelaPrincipal& janela) {
        const QLabel& nome = componente<QLabel>(janela, "Label3");
        // The markup in the name shows literally, with its inner blanks kept, and the label must
        // be set to plain text.
        EXPECT_EQ(nome.text(), "     <B>ACME</B>   X     ");
        EXPECT_TRUE(mostraTextoSimples(nome));
    }});
}

// Veldra5.bin is missing at the first access and is created during it, yet the item stays disabled
// at the second access.
TEST_F(MainWindow, NoRemovedEntriesFileDisablesItsItemForTheWholeRun) {
    std::filesystem::remove(m_pasta / "Veldra5.bin");
    acessa({[&](JanelaPrincipal& janela) {
                EXPECT_FALSE(item(janela, "TodososlanamentosRemovidos1").isEnabled());
                EXPECT_TRUE(item(janela, "Relatriodetodoslanamentos1").isEnabled());
                escreve("Veldra5.bin", "");
            },
            [](JanelaPrincipal& janela) {
                EXPECT_FALSE(item(janela, "TodososlanamentosRemovidos1").isEnabled());
            }});
}

// On X11 a focused line edit claims Ctrl+E, Ctrl+U and other keys for itself; the menu's
// shortcuts must still reach the menu, each to its own report.
TEST_F(MainWindow, ShortcutsReachTheMenuWhileALineEditHasTheFocus) {
    acessa({[&](JanelaPrincipal& janela) {
        // The date dialog and the three period dialogs are closed without a date.
        for (int i = 0; i < 4; ++i) {
            // Four Escape answers are queued, one for each of the four dialogs that open during
            // the loop below.
            m_plataforma.aoExibir([](QWidget& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); });
        }
        // A line edit is placed in the central widget only to hold the focus while the shortcuts
        // are pressed.
        auto* campo = new QLineEdit(janela.centralWidget());
        campo->setText("texto");
        campo->show();
        ativa(janela);
        // Before each key the window is activated again and the focus put back in the line edit,
        // since the dialog or page a shortcut opens can take the focus away.
        for (const Qt::Key tecla : {Qt::Key_E, Qt::Key_F, Qt::Key_I, Qt::Key_J, Qt::Key_L, Qt::Key_O}) {
            ativa(janela);
            campo->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), campo);
            QTest::keyClick(campo, tecla, Qt::ControlModifier);
            processaEventos();
        }
        // The text is unchanged, so no key edited the field.
        EXPECT_EQ(campo->text(), "texto");
        delete campo;
    }});
    // The six shortcuts give five modal dialogs and five messages, each in the order listed; the
    // three "no date selected" messages follow the three TForm30 dialogs closed with Escape.
    EXPECT_EQ(m_plataforma.modais,
              (std::vector<std::string>{"TForm1", "TForm9", "TForm30", "TForm30", "TForm30"}));
    const std::string semPeriodo = "Não foi selecionado uma data válida !!!!";
    EXPECT_EQ(m_plataforma.mensagens,
              (std::vector<std::string>{"Não existem lançamentos pendentes.", semPeriodo, semPeriodo,
                                        semPeriodo, "Não existe arquivo gerado !!"}));
    // Only "Arquivo a ser Gerado - Todos" has a page (with its head only); the main window
    // removed it when it closed.
    EXPECT_EQ(m_plataforma.paginas, std::vector<std::filesystem::path>{m_pasta / "Relatorio.html"});
}

// The menu's shortcuts also work from the windows the main window owns: the client
// statement, with the focus in its drop-down list or its tick box.
TEST_F(MainWindow, ShortcutsReachTheMenuFromTheClientStatementWindow) {
    std::vector<std::string> acionados;
    acessa({[&](JanelaPrincipal& janela) {
        // All handlers are cut from every item and replaced by one that records the item's object
        // name, so the test sees only which item each key reached.
        for (QAction* acao : relatorios(janela).actions()) {
            // What the items do is not the point here: each records that it ran.
            QObject::disconnect(acao, &QAction::triggered, nullptr, nullptr);
            QObject::connect(acao, &QAction::triggered,
                             [&acionados, acao] { acionados.push_back(acao->objectName().toStdString()); });
        }
        QWidget& extrato = m_janelas->extrato();
        extrato.show();
        ativa(extrato);
        auto& lista = componente<QComboBox>(extrato, "Combo1");
        auto& caixa = componente<QCheckBox>(extrato, "CheckBox1");
        // The single line in Veldra2.bin gives the statement's list exactly one entry.
        ASSERT_EQ(lista.count(), 1);
        // Ctrl+E and Ctrl+O are pressed from each of the two controls, which should give four
        // recorded items.
        for (QWidget* controle : {static_cast<QWidget*>(&lista), static_cast<QWidget*>(&caixa)}) {
            controle->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), controle);
            for (const Qt::Key tecla : {Qt::Key_E, Qt::Key_O}) {
                QTest::keyClick(controle, tecla, Qt::ControlModifier);
            }
        }
        // The keys went to the menu, not to the list's search or the tick box.
        EXPECT_EQ(lista.currentIndex(), -1);
        EXPECT_FALSE(caixa.isChecked());
        extrato.close();

        // A dialog over the main window (a message box, the file dialog) keeps its keys.
        QDialog dialogo(&janela);
        auto* campo = new QLineEdit(&dialogo);
        // The timer with 0 delay fires once exec has started its event loop; the close inside the
        // handler is what makes exec return.
        QTimer::singleShot(0, &dialogo, [&] {
            ativa(dialogo);
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_E, Qt::ControlModifier);
            dialogo.close();
        });
        dialogo.exec();
    }});
    // From the list and then from the tick box, Ctrl+E reached RelatriodoArquivoasergerado1 and
    // Ctrl+O reached RelatriodoltimoLOGgerado1.
    EXPECT_EQ(acionados,
              (std::vector<std::string>{"RelatriodoArquivoasergerado1", "RelatriodoltimoLOGgerado1",
                                        "RelatriodoArquivoasergerado1", "RelatriodoltimoLOGgerado1"}));
}

// The Sair item hides the main window at once and shows no message.
TEST_F(MainWindow, SairClosesTheWindow) {
    acessa({[](JanelaPrincipal& janela) {
        item(janela, "Sair1").trigger();
        EXPECT_FALSE(janela.isVisible());
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// Both files are written while the window is open; closing it deletes only Relatorio.html, and
// relatorio.tmp stays.
TEST_F(MainWindow, ClosingRemovesTheReportPage) {
    acessa({[&](JanelaPrincipal&) {
        escreve("Relatorio.html", "<html></html>");
        escreve("relatorio.tmp", "");
    }});
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
    EXPECT_TRUE(std::filesystem::exists(m_pasta / "relatorio.tmp"));
}

// A click on Label6 writes perguntas.html in the program folder and asks the platform to open it;
// the page holds the questions title and text about return codes.
TEST_F(MainWindow, QuestionsLabelWritesAndOpensTheQuestionsPage) {
    acessa({[](JanelaPrincipal& janela) {
        QTest::mouseClick(&componente<QLabel>(janela, "Label6"), Qt::LeftButton);
    }});
    ASSERT_EQ(m_plataforma.paginas, std::vector<std::filesystem::path>{m_pasta / "perguntas.html"});
    const std::string pagina = conteudoDe(m_pasta / "perguntas.html");
    EXPECT_NE(pagina.find("<title>VELDRA 9 - Dúvidas frequentes</title>"), std::string::npos);
    EXPECT_NE(pagina.find("códigos de retorno"), std::string::npos);
}

// A desktop that cannot open the questions page: the page window shows it.
TEST_F(MainWindow, QuestionsPageTheDesktopCannotOpenShowsInThePageWindow) {
    // When the platform reports that pages cannot be opened, the same click shows the page in the
    // program's own page window, and the title is also recorded.
    m_plataforma.paginasNaoAbrem = true;
    acessa({[&](JanelaPrincipal& janela) {
        QTest::mouseClick(&componente<QLabel>(janela, "Label6"), Qt::LeftButton);
        JanelaPagina& pagina = m_janelas->pagina();
        // The page window may show only after later events, hence the wait rather than a single
        // check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina.isVisible(); }));
        EXPECT_EQ(pagina.windowTitle(), "VELDRA 9 - Dúvidas frequentes");
        EXPECT_TRUE(componente<QTextEdit>(pagina, "Texto").toPlainText().contains("Como entro no programa?"));
        // A page that is not a report has no search; Ctrl+F runs no report either.
        ativa(pagina);
        // Ctrl+F is sent to whichever widget has the focus in the page window; the search bar must
        // stay hidden.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_FALSE(componente<QWidget>(pagina, "BarraProcura").isVisible());
        pagina.close();
    }});
    EXPECT_EQ(m_plataforma.titulosPaginas, std::vector<std::string>{"VELDRA 9 - Dúvidas frequentes"});
}

// Putting a folder in the place of Veldra2.bin makes the client file unreadable: the next
// activation shows one message naming the file and stops, so the emptied event date is not set
// again.
TEST_F(MainWindow, UnreadableClientFileStopsTheActivation) {
    acessa({[&](JanelaPrincipal& janela) {
                EXPECT_EQ(componente<QLabel>(janela, "Label3").text(), "     CONVENIO TESTE     ");
                std::filesystem::remove(m_pasta / "Veldra2.bin");
                std::filesystem::create_directory(m_pasta / "Veldra2.bin");
                janela.defineDataEvento({});
            },
            [](JanelaPrincipal& janela) { EXPECT_EQ(janela.dataEvento(), ""); }});
    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_NE(m_plataforma.mensagens[0].find("Veldra2.bin"), std::string::npos) << m_plataforma.mensagens[0];
}

} // namespace
} // namespace veldra::testes
