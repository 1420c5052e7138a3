// Every report of the menu run through the real windows, as the user runs it (a shortcut or a
// click in the menu, dates typed into the masked fields, a client picked in the statement
// window), for a debit and a payroll agreement: the page written is byte for byte the page
// that veldra9-relatorio writes for the same inputs, and the messages are the same.

#include "dialogos_teste.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "gui/painel_resumo.h"
#include "relatorios_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace veldra::testes {
namespace {

struct CasoRelatorio {
    ComandoMenu comando;
    const char* arquivo;                 // the file picked in the file dialog, under the folder; a folder
                                         // ending in "/": the one file in it
    const char* cliente;                 // the name picked in the statement window (UTF-8)
    std::vector<std::string> argumentos; // the batch tool's report and arguments
};

const QString kDe = "01102026";
const QString kAte = "07122026";

const CasoRelatorio kCasos[] = {
    {{"RelatriodoArquivoasergerado1", Qt::Key_E, {"07122026"}},
     nullptr,
     nullptr,
     {"a-gerar-data", "07/12/2026"}},
    {{"RelatriodoArquivoaserGeradoTodos1", Qt::Key_F, {}},
     nullptr,
     nullptr,
     {"--data-evento", "07/12/2026", "a-gerar-todos"}},
    {{"Relatriodomovimento1", Qt::Key_unknown, {"07122026"}}, nullptr, nullptr, {"movimento", "07/12/2026"}},
    {{"Relatriodearquivogerado1", Qt::Key_unknown, {}},
     "remessa/REM000124.rem",
     nullptr,
     {"arquivo-gerado", "remessa/REM000124.rem"}},
    {{"ArquivodeRetorno1", Qt::Key_unknown, {}}, "retorno/", nullptr, {"arquivo-retorno", "retorno/"}},
    {{"Relatriodetodoslanamentos1", Qt::Key_unknown, {kDe, kAte}},
     nullptr,
     nullptr,
     {"todos", "01/10/2026", "07/12/2026"}},
    {{"RelatriodoslanamentosdeumCLIENTE1", Qt::Key_unknown, {}},
     nullptr,
     "ANTÔNIO GONÇALVES",
     {"cliente", "ANTÔNIO GONÇALVES"}},
    {{"TodososlanamentosRemovidos1", Qt::Key_unknown, {kDe, kAte}},
     nullptr,
     nullptr,
     {"removidos", "01/10/2026", "07/12/2026"}},
    {{"Relatriodegrupos1", Qt::Key_unknown, {}}, nullptr, nullptr, {"grupos"}},
    {{"Relatriodeagncias1", Qt::Key_unknown, {}}, nullptr, nullptr, {"agencias"}},
    {{"RelatriodeClientes1", Qt::Key_unknown, {}}, nullptr, nullptr, {"clientes"}},
    {{"RelatriodeLanamentosConcludos1", Qt::Key_I, {kDe, kAte}},
     nullptr,
     nullptr,
     {"concluidos", "01/10/2026", "07/12/2026"}},
    {{"RelatriodeLanamentosRejeitados1", Qt::Key_J, {kDe, kAte}},
     nullptr,
     nullptr,
     {"rejeitados", "01/10/2026", "07/12/2026"}},
    {{"RejeicoesporMotivo1", Qt::Key_unknown, {kDe, kAte}},
     nullptr,
     nullptr,
     {"rejeicoes", "01/10/2026", "07/12/2026"}},
    {{"RelatriodeLanamentosPendentes1", Qt::Key_L, {kDe, kAte}},
     nullptr,
     nullptr,
     {"pendentes", "01/10/2026", "07/12/2026"}},
    {{"LucroporCliente1", Qt::Key_unknown, {"01112026", "30112026"}},
     nullptr,
     nullptr,
     {"lucro", "01/11/2026", "30/11/2026"}},
    {{"RelatriodoltimoLOGgerado1", Qt::Key_O, {}}, nullptr, nullptr, {"log"}},
};

class RelatorioDoMenu : public Relatorios,
                        public ::testing::WithParamInterface<std::tuple<CasoRelatorio, bool>> {
protected:
    // Picks the client in the statement window that the menu item showed, and "Visualizar".
    void visualizaExtrato(const char* cliente) {
        JanelaExtratoCliente& extrato = m_janelas->extrato();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == extrato.windowHandle(); }));
        processaEventos();
        escolheNaLista(componente<QComboBox>(extrato, "Combo1"), QString::fromUtf8(cliente));
        clica(extrato, "BitBtn1");
        clica(extrato, "BitBtn2");
        EXPECT_FALSE(extrato.isVisible());
    }
};

TEST_P(RelatorioDoMenu, WritesThePageTheBatchToolWrites) {
    const CasoRelatorio& caso = std::get<0>(GetParam());
    geraDemo(std::get<1>(GetParam()));
    std::optional<std::filesystem::path> arquivo;
    if (caso.arquivo != nullptr) {
        arquivo = m_pasta / caso.arquivo;
        if (!arquivo->has_filename()) {
            arquivo = std::filesystem::directory_iterator(*arquivo)->path();
        }
    }
    const bool retorno = caso.comando.item == std::string_view("ArquivodeRetorno1");
    std::string pagina;
    acessa({[&](JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela, caso.comando, arquivo);
        if (caso.cliente != nullptr) {
            visualizaExtrato(caso.cliente);
        }
        pagina = paginaPrograma();
    }});
    EXPECT_EQ(m_plataforma.paginas, std::vector<std::filesystem::path>{m_pasta / "Relatorio.html"});
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "relatorio.tmp"));
    if (retorno) {
        // The bank's answers first, in the return folder (the parameters' slot 02).
        EXPECT_EQ(
            m_plataforma.dialogosArquivo,
            std::vector<std::string>{"Escolha o arquivo|Retorno|*.ret|Remessa|*.rem|Folha|*.fol|Texto|*.txt|"
                                     "Todos|*.*"});
        ASSERT_EQ(m_plataforma.pastasArquivo.size(), 1u);
        EXPECT_TRUE(std::filesystem::equivalent(m_plataforma.pastasArquivo[0], m_pasta / "retorno"));
    } else if (arquivo) {
        EXPECT_EQ(
            m_plataforma.dialogosArquivo,
            std::vector<std::string>{"Escolha o arquivo|Remessa|*.rem|Retorno|*.ret|Folha|*.fol|Texto|*.txt|"
                                     "Todos|*.*"});
        EXPECT_EQ(m_plataforma.pastasArquivo, std::vector<std::filesystem::path>{{}});
    }

    std::vector<std::string> argumentos = caso.argumentos;
    if (arquivo) {
        argumentos.back() = arquivo->string();
    }
    const PaginaFerramenta esperada = ferramenta(argumentos);
    EXPECT_EQ(esperada.status, 0) << esperada.mensagens;
    ASSERT_FALSE(esperada.pagina.empty());
    EXPECT_TRUE(mesmosBytes(esperada.pagina, pagina));
    EXPECT_EQ(comoNaFerramenta(m_plataforma.mensagens), esperada.mensagens);
}

std::string nomeDoCaso(const ::testing::TestParamInfo<std::tuple<CasoRelatorio, bool>>& info) {
    return std::string(std::get<0>(info.param).comando.item) +
           (std::get<1>(info.param) ? "_Folha" : "_Debito");
}

INSTANTIATE_TEST_SUITE_P(CadaItem, RelatorioDoMenu,
                         ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Bool()), nomeDoCaso);

class MenuRelatorios : public Relatorios {};

// The summary under the agreement's heading is figured as the window becomes active; a click
// on one of its lines runs that line's report as the menu would, with its inputs filled in.
TEST_F(MenuRelatorios, TheSummarysLinesRunTheirReports) {
    geraDemo();
    std::string rejeitados;
    std::string aGerar;
    acessa({[&](JanelaPrincipal& janela) {
        auto& painel = componente<PainelResumo>(janela, "PainelResumo");
        ASSERT_TRUE(painel.isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !painel.calculando(); }, 10000));
        processaEventos();
        // Below the heading and the notes, which stay where they were.
        EXPECT_GE(painel.geometry().top(), 160);
        EXPECT_EQ(componente<QLabel>(janela, "Label3").geometry().topLeft(), QPoint(8, 48));
        QTest::mouseClick(&componente<QPushButton>(painel, "ResumoGrupo3"), Qt::LeftButton);
        rejeitados = paginaPrograma();
        janela.defineDataEvento("05/12/2026");
        QTest::mouseClick(&componente<QPushButton>(painel, "ResumoGrupo0"), Qt::LeftButton);
        aGerar = paginaPrograma();
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_EQ(m_plataforma.paginas.size(), 2u);
    const PaginaFerramenta r = ferramenta({"rejeitados", "01/01/2026", "31/12/2026"});
    EXPECT_TRUE(mesmosBytes(r.pagina, rejeitados));
    const PaginaFerramenta g = ferramenta({"--data-evento", "05/12/2026", "a-gerar-todos"});
    EXPECT_TRUE(mesmosBytes(g.pagina, aGerar));
}

// "Cancela" ends the command: no page, no message, and the event date stays as it was.
TEST_F(MenuRelatorios, CancelaLeavesTheEventDateAsItWas) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        janela.defineDataEvento("15/11/2026");
        m_plataforma.aoExibir([](QWidget& dialogo) {
            digitaSobreTudo("01122026");
            tecla(Qt::Key_Return);
            ASSERT_EQ(nomeDoFoco(), "BitBtn1");
            clica(dialogo, "BitBtn2");
        });
        QTest::keyClick(&janela, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(janela.dataEvento(), "15/11/2026");
        ativa(janela);
        // The movement report offers the same date and gives it up the same way.
        m_plataforma.aoExibir([](QWidget& dialogo) {
            EXPECT_EQ(componente<QLineEdit>(dialogo, "MaskEdit1").displayText(), "15/11/2026");
            clica(dialogo, "BitBtn2");
        });
        escolheNoMenu(janela, "Relatriodomovimento1");
        EXPECT_EQ(janela.dataEvento(), "15/11/2026");
    }});
    EXPECT_TRUE(m_plataforma.paginas.empty());
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
}

// The date confirmed for one report is the event date the next one offers and the one the
// "Todos" summary prints.
TEST_F(MenuRelatorios, TheChosenDateBecomesTheEventDate) {
    geraDemo();
    std::string pagina;
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.aoExibir(digitaData("01122026"));
        escolheNoMenu(janela, "Relatriodomovimento1");
        EXPECT_EQ(janela.dataEvento(), "01/12/2026");
        ativa(janela);
        QTest::keyClick(&janela, Qt::Key_F, Qt::ControlModifier);
        pagina = paginaPrograma();
    }});
    EXPECT_NE(pagina.find("Movimento de 01/12/2026  com "), std::string::npos);
    EXPECT_TRUE(mesmosBytes(ferramenta({"--data-evento", "01/12/2026", "a-gerar-todos"}).pagina, pagina));
}

// A period dialog closed without "OK" is answered by the report; no page.
TEST_F(MenuRelatorios, PeriodDialogClosedWithoutOkGivesTheMessageAndNoPage) {
    geraDemo();
    escreve("Relatorio.html", "anterior");
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.aoExibir([](QWidget& dialogo) { fechaPelaBarraDeTitulo(dialogo); });
        escolheNoMenu(janela, "LucroporCliente1");
        EXPECT_EQ(paginaPrograma(), "anterior");
    }});
    EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{"Não foi selecionado uma data válida !!!!"});
    EXPECT_TRUE(m_plataforma.paginas.empty());
}

// No file picked: nothing happens.
TEST_F(MenuRelatorios, NoFilePickedEndsSilently) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.respondeArquivo(std::nullopt);
        escolheNoMenu(janela, "Relatriodearquivogerado1");
    }});
    EXPECT_EQ(m_plataforma.dialogosArquivo.size(), 1u);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_TRUE(m_plataforma.paginas.empty());
}

// While a report runs every window shows the busy cursor and the run handles no event; the
// cursor is back once it has ended, whether a page was made or not.
TEST_F(MenuRelatorios, BusyCursorWhileTheReportRunsOnEveryPath) {
    geraDemo();
    std::vector<int> cursores;
    bool falha = false;
    m_plataforma.renomeacao = [&](const std::filesystem::path&) {
        const QCursor* cursor = QApplication::overrideCursor();
        cursores.push_back(cursor != nullptr ? cursor->shape() : -1);
        return !falha;
    };
    acessa({[&](JanelaPrincipal& janela) {
        // The run's page is replaced through a rename: the seam is inside the run.
        cursores.clear();
        QTest::keyClick(&janela, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(cursores, std::vector<int>{Qt::WaitCursor});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        falha = true;
        cursores.clear();
        QTest::keyClick(&janela, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(cursores, std::vector<int>{Qt::WaitCursor});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }});
    EXPECT_EQ(m_plataforma.paginas.size(), 1u);
    ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
    EXPECT_NE(m_plataforma.mensagens[0].find("Relatorio.html"), std::string::npos)
        << m_plataforma.mensagens[0];
}

} // namespace
} // namespace veldra::testes
