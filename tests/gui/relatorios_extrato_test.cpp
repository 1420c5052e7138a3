// The client statement window: beside the main window, the client names in alphabetical order
// with their accents, "Visualizar" only after a pick, the tick box "Só os removidos", the list
// refilled each time the window becomes active, and its own page.

#include "common/cp1252.h"
#include "dialogos_teste.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "platform/lista_suspensa.h"
#include "relatorios_teste.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace veldra::testes {
namespace {

// A client line: the name filled to 40, an account, an identification and a group.
std::string linhaCliente(const char* nomeUtf8, const char* conta = "0104001000123450") {
    std::string linha = deUtf8(nomeUtf8);
    linha.resize(40, ' ');
    return linha + conta + "ID-" + std::string(22, ' ') + "GRUPO01   \r\n";
}

class Extrato : public Relatorios {
protected:
    JanelaExtratoCliente& extrato() { return m_janelas->extrato(); }
    QComboBox& lista() { return componente<QComboBox>(extrato(), "Combo1"); }
    QPushButton& visualizar() { return componente<QPushButton>(extrato(), "BitBtn1"); }
    QCheckBox& soRemovidos() { return componente<QCheckBox>(extrato(), "CheckBox1"); }

    // Chooses "Lançamentos de um Cliente" and waits for the window to be the active one.
    void abre(JanelaPrincipal& janela) {
        escolheNoMenu(janela, "RelatriodoslanamentosdeumCLIENTE1");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == extrato().windowHandle(); }));
        processaEventos();
    }

    // The list's items without the blanks that fill the names to 40.
    QStringList itens() {
        QStringList nomes;
        for (int i = 0; i < lista().count(); ++i) {
            nomes.append(lista().itemText(i).trimmed());
        }
        return nomes;
    }

    // Picks the item with the keyboard, as the user does in a drop-down list.
    void escolhe(int indice) { escolheNaLista(lista(), indice); }

    // The list's accounts, shown beside the names.
    QStringList contas() {
        QStringList detalhes;
        for (int i = 0; i < lista().count(); ++i) {
            detalhes.append(lista().itemData(i, ListaSuspensa::kPapelDetalhe).toString());
        }
        return detalhes;
    }

    // Opens the list with Alt+Down, as the user does; its view once on view.
    QAbstractItemView& abreLista() {
        QTest::keyClick(&lista(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* vista = lista().view();
        EXPECT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
        processaEventos();
        return *vista;
    }

    // Waits until the keys typed so far no longer add to a search of the list.
    static void pausaDigitacao() { QTest::qWait(QApplication::keyboardInputInterval() + 100); }
};

// The window the X server holds as the one `janela` is transient for (WM_TRANSIENT_FOR),
// which the window manager keeps `janela` above; 0 when none.
WId transienteDe(const QWidget& janela) {
    xcb_connection_t* conexao = xcb_connect(nullptr, nullptr);
    const auto pedido = xcb_get_property(conexao, 0, static_cast<xcb_window_t>(janela.winId()),
                                         XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* resposta = xcb_get_property_reply(conexao, pedido, nullptr);
    WId dono = 0;
    if (resposta != nullptr && xcb_get_property_value_length(resposta) == 4) {
        dono = *static_cast<const xcb_window_t*>(xcb_get_property_value(resposta));
    }
    std::free(resposta);
    xcb_disconnect(conexao);
    return dono;
}

TEST_F(Extrato, OpensBesideTheMainWindowWithTheNamesInAlphabeticalOrder) {
    geraDemo();
    escreve("Veldra2.bin",
            linhaCliente("JOÃO DA SILVA") + linhaCliente("ZÉLIA") + linhaCliente("joao batista") +
                linhaCliente("ANTÔNIO GONÇALVES") + linhaCliente("ÉRICA") + linhaCliente("ÁLVARO LIMA") +
                linhaCliente("ANTÔNIO GONÇALVES", "0230001000999990") + linhaCliente("Ñandu Reis"));
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        EXPECT_EQ(extrato().objectName(), "TForm8");
        EXPECT_EQ(extrato().windowTitle(), "Relatório de um cliente");
        EXPECT_FALSE(extrato().isModal());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(componente<QLabel>(extrato(), "Label1").text(), "Escolha o Cliente");
        EXPECT_FALSE(lista().isEditable());
        // Accents shown as they are; case and accents aside for the order; names equal but
        // for nothing stay both.
        EXPECT_EQ(itens(), (QStringList{"ÁLVARO LIMA", "ANTÔNIO GONÇALVES", "ANTÔNIO GONÇALVES", "ÉRICA",
                                        "joao batista", "JOÃO DA SILVA", "Ñandu Reis", "ZÉLIA"}));
        EXPECT_EQ(lista().itemText(0).size(), 40);
        EXPECT_EQ(lista().currentIndex(), -1);
        EXPECT_EQ(nomeDoFoco(), "Combo1");
        EXPECT_FALSE(visualizar().isEnabled());
        EXPECT_EQ(componente<QPushButton>(extrato(), "BitBtn2").text(), "Sair");
        EXPECT_EQ(soRemovidos().text(), "Só os removidos");
        EXPECT_TRUE(soRemovidos().isEnabled());
        EXPECT_EQ(soRemovidos().palette().color(soRemovidos().foregroundRole()), QColor(Qt::red));

        // A pick enables "Visualizar"; the tab order is the list, "Visualizar", "Sair", the
        // tick box.
        escolhe(3);
        EXPECT_TRUE(visualizar().isEnabled());
        for (const char* proximo : {"BitBtn1", "BitBtn2", "CheckBox1", "Combo1"}) {
            tecla(Qt::Key_Tab);
            EXPECT_EQ(nomeDoFoco(), proximo);
        }

        // The main window stays usable beside it: a report from its menu while the
        // statement is open.
        ativa(janela);
        escolheNoMenu(janela, "Relatriodegrupos1");
        EXPECT_EQ(m_plataforma.paginas.size(), 1u);
        EXPECT_TRUE(extrato().isVisible());
        clica(extrato(), "BitBtn2");
        EXPECT_FALSE(extrato().isVisible());
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// Each name shows its account beside it, in the open list and in the closed field: two clients
// of one name can be told apart.
TEST_F(Extrato, EachNameShowsItsAccountSoClientsOfOneNameDiffer) {
    geraDemo();
    escreve("Veldra2.bin", linhaCliente("ANTÔNIO GONÇALVES", "0104001000123456") + linhaCliente("ÂNGELA") +
                               linhaCliente("ANTÔNIO GONÇALVES", "0230001000999990"));
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        EXPECT_EQ(itens(), (QStringList{"ÂNGELA", "ANTÔNIO GONÇALVES", "ANTÔNIO GONÇALVES"}));
        EXPECT_EQ(contas(),
                  (QStringList{"0104.001.00012345-0", "0104.001.00012345-6", "0230.001.00099999-0"}));
        // The closed field shows the account of the name picked.
        escolhe(1);
        const QImage primeiro = lista().grab().toImage();
        escolhe(2);
        EXPECT_NE(lista().grab().toImage(), primeiro);
        // So do the open list's rows, neither of them the current one.
        escolhe(0);
        QAbstractItemView& vista = abreLista();
        const QImage linhas = vista.viewport()->grab().toImage();
        const QRect linha1 = vista.visualRect(vista.model()->index(1, 0));
        const QRect linha2 = vista.visualRect(vista.model()->index(2, 0));
        EXPECT_NE(linhas.copy(linha1), linhas.copy(linha2));
        QTest::keyClick(&vista, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vista.isVisible(); }));
        clica(extrato(), "BitBtn2");
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// Typing in the list, closed or open, lands on the name that begins with what was typed,
// accents and letter case aside; landing on it is a pick.
TEST_F(Extrato, TypingLandsOnANameWhateverItsAccents) {
    geraDemo();
    escreve("Veldra2.bin", linhaCliente("ÁLVARO LIMA") + linhaCliente("ANTÔNIO GONÇALVES") +
                               linhaCliente("ÂNGELA BRAGANÇA") + linhaCliente("JOÃO DA SILVA") +
                               linhaCliente("JOANA"));
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        ASSERT_EQ(nomeDoFoco(), "Combo1");
        digita(lista(), "ang");
        EXPECT_EQ(lista().currentText().trimmed(), "ÂNGELA BRAGANÇA");
        EXPECT_TRUE(visualizar().isEnabled());
        pausaDigitacao();
        digita(lista(), "joao");
        EXPECT_EQ(lista().currentText().trimmed(), "JOÃO DA SILVA");
        pausaDigitacao();
        QAbstractItemView& vista = abreLista();
        digita(vista, "ANT");
        EXPECT_EQ(vista.currentIndex().data().toString().trimmed(), "ANTÔNIO GONÇALVES");
        QTest::keyClick(&vista, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vista.isVisible(); }));
        clica(extrato(), "BitBtn2");
    }});
    EXPECT_TRUE(m_plataforma.paginas.empty());
}

// Enter on a name, in the closed list or the open one, and a double click on a name of the
// open list do what "Visualizar" does; a single click only picks. Enter with nothing picked
// does nothing, as "Visualizar" is off then.
TEST_F(Extrato, EnterOrADoubleClickOnANameDoesWhatVisualizarDoes) {
    geraDemo();
    std::vector<std::pair<QString, std::string>> vistos; // the name and its page
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        const auto guarda = [&](std::size_t paginas) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_plataforma.paginas.size() == paginas; }))
                << m_plataforma.paginas.size() << " pages";
            vistos.emplace_back(lista().currentText().trimmed(), paginaPrograma());
        };
        QTest::keyClick(&lista(), Qt::Key_Return);
        processaEventos();
        EXPECT_TRUE(m_plataforma.paginas.empty());

        digita(lista(), "seb");
        QTest::keyClick(&lista(), Qt::Key_Return);
        guarda(1);

        QAbstractItemView& vista = abreLista();
        QTest::keyClick(&vista, Qt::Key_Down);
        QTest::keyClick(&vista, Qt::Key_Return);
        guarda(2);
        EXPECT_FALSE(vista.isVisible());

        abreLista();
        // A release right after the list opened is taken as the end of the opening click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint item = vista.visualRect(vista.model()->index(4, 0)).center();
        QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, item);
        // Open still: the second click of a double click comes to it.
        EXPECT_TRUE(vista.isVisible());
        QTest::mouseDClick(vista.viewport(), Qt::LeftButton, {}, item);
        guarda(3);
        EXPECT_EQ(lista().currentIndex(), 4);
        EXPECT_FALSE(vista.isVisible());

        abreLista();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(vista.viewport(), Qt::LeftButton, {},
                          vista.visualRect(vista.model()->index(2, 0)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vista.isVisible(); }));
        processaEventos();
        EXPECT_EQ(lista().currentIndex(), 2);
        EXPECT_TRUE(visualizar().isEnabled());
        EXPECT_EQ(m_plataforma.paginas.size(), 3u);
        EXPECT_TRUE(extrato().isVisible());
        clica(extrato(), "BitBtn2");
    }});
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_TRUE(vistos[0].first.startsWith("SEBASTIÃO")) << vistos[0].first.toStdString();
    for (const auto& [nome, pagina] : vistos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(mesmosBytes(ferramenta({"cliente", nome.toStdString()}).pagina, pagina));
    }
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The statement window is a dialog of the main window: not modal, and marked on the X server
// as transient for the main window, which makes the window manager keep it above that window
// while it is open, however the main window is clicked.
TEST_F(Extrato, StaysAboveTheMainWindowWithoutBlockingIt) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        EXPECT_EQ(extrato().windowType(), Qt::Dialog);
        EXPECT_FALSE(extrato().isModal());
        EXPECT_EQ(extrato().windowHandle()->transientParent(), janela.windowHandle());
        EXPECT_EQ(transienteDe(extrato()), janela.winId());
        // The main window's shortcuts still reach it from the statement.
        escolhe(1);
        m_plataforma.aoExibir(digitaPeriodo("01122026", "31122026"));
        QTest::keyClick(&lista(), Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(m_plataforma.paginas.size(), 1u);
        EXPECT_TRUE(extrato().isVisible());
        clica(extrato(), "BitBtn2");
    }});
}

TEST_F(Extrato, TwoClientsOfOneNameAndTheRemovedEntries) {
    geraDemo();
    std::vector<std::string> paginas;
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        const int primeiro = lista().findText("ANTÔNIO GONÇALVES", Qt::MatchStartsWith);
        ASSERT_GE(primeiro, 0);
        ASSERT_TRUE(lista().itemText(primeiro + 1).startsWith("ANTÔNIO GONÇALVES"));
        for (const int indice : {primeiro, primeiro + 1}) {
            escolhe(indice);
            clica(extrato(), "BitBtn1");
            paginas.push_back(paginaPrograma());
        }
        clica(extrato(), "CheckBox1");
        EXPECT_TRUE(soRemovidos().isChecked());
        clica(extrato(), "BitBtn1");
        paginas.push_back(paginaPrograma());
        clica(extrato(), "BitBtn2");
    }});
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(m_plataforma.paginas.size(), 3u);
    // Either item lists the entries of both clients of that name, in the statement's page.
    const PaginaFerramenta lancamentos = ferramenta({"cliente", "ANTÔNIO GONÇALVES"});
    EXPECT_TRUE(mesmosBytes(lancamentos.pagina, paginas[0]));
    EXPECT_TRUE(mesmosBytes(lancamentos.pagina, paginas[1]));
    EXPECT_NE(paginas[0].find("<TITLE>VELDRA9 - RELATORIOS</TITLE>"), std::string::npos);
    const PaginaFerramenta removidos = ferramenta({"cliente", "ANTÔNIO GONÇALVES", "--removidos"});
    EXPECT_TRUE(mesmosBytes(removidos.pagina, paginas[2]));
    EXPECT_NE(paginas[2], paginas[0]);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The list's drop-down is part of the window: picking in it with the mouse is a pick, not a
// return from another window that would empty the list again.
TEST_F(Extrato, PickWithTheMouseInTheDropDown) {
    geraDemo();
    std::string pagina;
    QString escolhido;
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        QTest::mouseClick(&lista(), Qt::LeftButton);
        QAbstractItemView* vista = lista().view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
        // It drops below the field, as wide as the field, leaving the prompt and the field
        // on view.
        const QRect campo(lista().mapToGlobal(QPoint(0, 0)), lista().size());
        const QRect suspensa = vista->window()->geometry();
        EXPECT_GE(suspensa.top(), campo.bottom()) << "the list covers the field";
        EXPECT_EQ(suspensa.left(), campo.left());
        EXPECT_EQ(suspensa.width(), campo.width());
        // A release right after the list opened is taken as the end of the opening click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect item = vista->visualRect(vista->model()->index(4, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vista->isVisible(); }));
        processaEventos();
        EXPECT_EQ(lista().currentIndex(), 4);
        EXPECT_TRUE(visualizar().isEnabled());
        escolhido = lista().currentText().trimmed();
        clica(extrato(), "BitBtn1");
        pagina = paginaPrograma();
        clica(extrato(), "BitBtn2");
    }});
    EXPECT_TRUE(mesmosBytes(ferramenta({"cliente", escolhido.toStdString()}).pagina, pagina));
}

// Esc leaves as "Sair" does, wherever the focus is in the window, and writes no page; with
// the drop-down open it closes the drop-down alone.
TEST_F(Extrato, EscapeClosesTheWindowAsSairDoes) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        for (const char* foco : {"Combo1", "BitBtn1", "BitBtn2", "CheckBox1"}) {
            abre(janela);
            escolhe(2);
            componente<QWidget>(extrato(), foco).setFocus();
            processaEventos();
            ASSERT_EQ(nomeDoFoco(), foco);
            tecla(Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !extrato().isVisible(); })) << foco;
            EXPECT_TRUE(janela.isVisible()) << foco;
            ativa(janela);
        }

        abre(janela);
        escolhe(2);
        QTest::keyClick(&lista(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* vista = lista().view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
        QTest::keyClick(vista, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vista->isVisible(); }));
        processaEventos();
        EXPECT_TRUE(extrato().isVisible());
        EXPECT_EQ(lista().currentIndex(), 2);
        EXPECT_TRUE(visualizar().isEnabled());
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !extrato().isVisible(); }));
    }});
    EXPECT_TRUE(m_plataforma.paginas.empty());
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
}

TEST_F(Extrato, EachActivationRefillsTheListAndDisablesVisualizar) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        const int antes = lista().count();
        escolhe(2);
        clica(extrato(), "CheckBox1");
        ASSERT_TRUE(visualizar().isEnabled());
        // A client registered meanwhile by the other software.
        escreve("Veldra2.bin", conteudoDe(m_pasta / "Veldra2.bin") + linhaCliente("AARÃO NOVO"));
        ativa(janela);
        ativa(extrato());
        EXPECT_EQ(lista().count(), antes + 1);
        EXPECT_EQ(itens().front(), "AARÃO NOVO");
        EXPECT_EQ(lista().currentIndex(), -1);
        EXPECT_FALSE(visualizar().isEnabled());
        EXPECT_TRUE(soRemovidos().isChecked());
        // Shown again from the menu: the same.
        escolhe(1);
        ativa(janela);
        abre(janela);
        EXPECT_EQ(lista().currentIndex(), -1);
        EXPECT_FALSE(visualizar().isEnabled());
        clica(extrato(), "BitBtn2");
    }});
    EXPECT_TRUE(m_plataforma.paginas.empty());
}

TEST_F(Extrato, NoRemovedEntriesFileDisablesTheTickBoxForTheRun) {
    geraDemo();
    std::filesystem::remove(m_pasta / "Veldra5.bin");
    acessa({[&](JanelaPrincipal& janela) {
                abre(janela);
                EXPECT_FALSE(soRemovidos().isEnabled());
                EXPECT_FALSE(soRemovidos().isChecked());
                escreve("Veldra5.bin", "");
                clica(extrato(), "BitBtn2");
                ativa(janela);
                abre(janela);
                EXPECT_FALSE(soRemovidos().isEnabled());
                clica(extrato(), "BitBtn2");
            },
            [&](JanelaPrincipal& janela) {
                abre(janela);
                EXPECT_FALSE(soRemovidos().isEnabled());
                clica(extrato(), "BitBtn2");
            }});
}

// "Sair" closes the main window while the statement window it owns stays open: the main
// window's shortcuts typed there run nothing any more (no dialog, no page).
TEST_F(Extrato, ShortcutsRunNothingOnceTheMainWindowIsClosed) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        escolhe(1);
        ativa(janela);
        componente<QAction>(janela, "Sair1").trigger();
        ASSERT_FALSE(janela.isVisible());
    }});
    ASSERT_TRUE(extrato().isVisible());
    ativa(extrato());
    for (QWidget* controle : {static_cast<QWidget*>(&lista()), static_cast<QWidget*>(&soRemovidos())}) {
        controle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), controle);
        for (const Qt::Key tecla : {Qt::Key_E, Qt::Key_F, Qt::Key_I, Qt::Key_J, Qt::Key_L, Qt::Key_O}) {
            QTest::keyClick(controle, tecla, Qt::ControlModifier);
            processaEventos();
        }
    }
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm1"});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_TRUE(m_plataforma.paginas.empty());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
    extrato().close();
}

// The desktop tells that it could not open the page only after "Sair" has closed the main
// window and removed the page: nothing is shown, no error about a missing page.
TEST_F(Extrato, PageFailureThatComesAfterTheMainWindowClosedShowsNothing) {
    geraDemo();
    m_plataforma.paginasNaoAbrem = true;
    m_plataforma.msAteNaoAbrir = 300;
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        escolhe(1);
        QTest::mouseClick(&visualizar(), Qt::LeftButton);
        ASSERT_EQ(m_plataforma.paginas.size(), 1u);
        ativa(janela);
        componente<QAction>(janela, "Sair1").trigger();
        ASSERT_FALSE(janela.isVisible());
    }});
    QTest::qWait(600);
    EXPECT_FALSE(m_janelas->pagina().isVisible());
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
    extrato().close();
}

// A report runs without turning the event loop, so a click and a shortcut given meanwhile
// wait in the queue; they are dropped when it ends, not run as a second report.
TEST_F(Extrato, InputGivenWhileAReportRunsIsDropped) {
    geraDemo();
    int renomeacoes = 0;
    acessa({[&](JanelaPrincipal& janela) {
        abre(janela);
        escolhe(1);
        // Played during the run, as the window system queues what the user does: a click on
        // "Visualizar" and Ctrl+E ("Arquivo a ser Gerado - Por Data") in the list.
        m_plataforma.renomeacao = [&](const std::filesystem::path&) {
            if (renomeacoes++ == 0) {
                QPushButton& botao = visualizar();
                const QPointF centro = QRectF(botao.rect()).center();
                const QPointF tela = botao.mapToGlobal(centro);
                QCoreApplication::postEvent(&botao,
                                            new QMouseEvent(QEvent::MouseButtonPress, centro, tela,
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(&botao,
                                            new QMouseEvent(QEvent::MouseButtonRelease, centro, tela,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
                QCoreApplication::postEvent(&lista(),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier));
                QCoreApplication::postEvent(
                    &lista(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_E, Qt::ControlModifier));
            }
            return true;
        };
        clica(extrato(), "BitBtn1");
        processaEventos();
        m_plataforma.renomeacao = {};
        EXPECT_GE(renomeacoes, 1);
        EXPECT_EQ(m_plataforma.paginas.size(), 1u);
        // Once the report is over the window takes input again.
        clica(extrato(), "BitBtn1");
        EXPECT_EQ(m_plataforma.paginas.size(), 2u);
        clica(extrato(), "BitBtn2");
    }});
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm1"});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

} // namespace
} // namespace veldra::testes
