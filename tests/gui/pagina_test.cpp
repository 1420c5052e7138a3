// Opening a page: xdg-open started without waiting, and the program's own page window when
// the desktop cannot open the page. A fake xdg-open on PATH plays the desktop.

#include "ambiente.h"
#include "common/cp1252.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "gui/janelas.h"
#include "platform/plataforma_qt.h"
#include "relatorios_teste.h"
#include "reports/pagina.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace veldra::testes {
namespace {

const char* const kTitulo = "VELDRA 9  - LANÇAMENTOS CONCLUÍDOS";

// The body of a report with accents, markup-like text and a long line.
std::string corpoRelatorio() {
    return std::string("Cliente                        Valor\r\n"
                       "JOÃO & FILHOS <B> AÇÚCAR     1.234,56\r\n"
                       "\r\n"
                       "Total  R$ 1.234,56\r\n"_w) +
           std::string(150, '=') + "\r\n";
}

// PATH holds only a folder of the test's, where a fake xdg-open may be written; restored
// afterwards.
class PaginaPlataformaQt : public ::testing::Test {
protected:
    void SetUp() override {
        m_caminhoAnterior = qgetenv("PATH");
        std::filesystem::create_directory(m_bin);
        qputenv("PATH", QByteArray::fromStdString(m_bin.string()));
        m_pasta.escreve("relatorio.tmp", corpoRelatorio());
        ASSERT_TRUE(escrevePagina(m_pasta / "relatorio.tmp", m_pagina, deUtf8(kTitulo),
                                  {"07/12/2026", "14:05:33"}, VariantePagina::JanelaPrincipal));
        m_bytesPagina = m_pasta.le("Relatorio.html");
        m_janelas = std::make_unique<Janelas>(m_plataforma, m_pasta.caminho());
    }

    void TearDown() override {
        std::filesystem::remove(m_pasta / "segue");
        m_janelas.reset();
        processaEventos();
        qputenv("PATH", m_caminhoAnterior);
    }

    // xdg-open writes the file it was given to "argumento", then runs `corpo`.
    void xdgOpen(const std::string& corpo) {
        const auto script = m_bin / "xdg-open";
        gravaTudo(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + (m_pasta / "argumento").string() + "'\n" +
                              corpo + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    // The time a handler needs to end and be seen ending, once it has run.
    void esperaFim() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pasta.existe("argumento"); }));
        QTest::qWait(300);
        processaEventos();
    }

    JanelaPagina& janelaPagina() { return m_janelas->pagina(); }

    const PastaTeste m_pasta;
    const std::filesystem::path m_bin = m_pasta / "bin";
    const std::filesystem::path m_pagina = m_pasta / "Relatorio.html";
    std::string m_bytesPagina;
    QByteArray m_caminhoAnterior;
    PlataformaQt m_plataforma;
    std::unique_ptr<Janelas> m_janelas;
};

struct CasoFalha {
    const char* nome;
    const char* corpo; // nothing: no xdg-open at all
};

void PrintTo(const CasoFalha& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class FalhaAoAbrir : public PaginaPlataformaQt, public ::testing::WithParamInterface<CasoFalha> {};

// The page shows in the page window, under the report's title, as the fixed-width text of
// the report with its accents; the page file stays as it was.
TEST_P(FalhaAoAbrir, ShowsThePageInThePageWindow) {
    if (GetParam().corpo != nullptr) {
        xdgOpen(GetParam().corpo);
    }
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    EXPECT_EQ(janelaPagina().windowTitle(), QString::fromUtf8(kTitulo));
    const auto& texto = componente<QTextEdit>(janelaPagina(), "Texto");
    EXPECT_TRUE(texto.isReadOnly());
    EXPECT_TRUE(QFontInfo(texto.font()).fixedPitch()) << QFontInfo(texto.font()).family().toStdString();
    EXPECT_EQ(texto.lineWrapMode(), QTextEdit::NoWrap);
    const QString linhas = texto.toPlainText();
    EXPECT_TRUE(linhas.startsWith("VELDRA 9 - RELATORIOS\n" + QString::fromUtf8(kTitulo) +
                                  " Gerado em 07/12/2026   14:05:33\n\nCliente"))
        << linhas.toStdString();
    EXPECT_TRUE(linhas.contains("\nJOÃO & FILHOS <B> AÇÚCAR     1.234,56\n\nTotal  R$ 1.234,56\n"))
        << linhas.toStdString();
    EXPECT_EQ(m_pasta.le("Relatorio.html"), m_bytesPagina);
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaAoAbrir,
                         ::testing::Values(CasoFalha{"NoMethodAvailable", "exit 3"},
                                           CasoFalha{"BrowserRefusesToStart", "exit 4"},
                                           CasoFalha{"NoXdgOpen", nullptr}),
                         [](const auto& teste) { return std::string(teste.param.nome); });

// The handler gets the page's full path as one argument, blanks and accents included.
TEST_F(PaginaPlataformaQt, OpenedPageShowsNoWindow) {
    const auto pasta = m_pasta / "pasta com espaço";
    std::filesystem::create_directory(pasta);
    std::filesystem::copy_file(m_pagina, pasta / "Relatorio.html");
    xdgOpen("exit 0");
    m_plataforma.abrePagina(pasta / "Relatorio.html", deUtf8(kTitulo));
    esperaFim();
    EXPECT_EQ(m_pasta.le("argumento"), (pasta / "Relatorio.html").string());
    EXPECT_FALSE(janelaPagina().isVisible());
}

// A browser that keeps xdg-open running: the program goes on at once, its event loop runs,
// and no window appears, neither while it runs nor when it ends well.
TEST_F(PaginaPlataformaQt, BrowserKeepingXdgOpenRunningBlocksNothing) {
    m_pasta.escreve("segue", "");
    xdgOpen("while [ -e '" + (m_pasta / "segue").string() + "' ]; do /bin/sleep 0.05; done\nexit 0");
    QElapsedTimer relogio;
    relogio.start();
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    EXPECT_LT(relogio.elapsed(), 1000);

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pasta.existe("argumento"); }));
    int tiques = 0;
    QTimer relogioTela;
    QObject::connect(&relogioTela, &QTimer::timeout, [&] { ++tiques; });
    relogioTela.start(10);
    QTest::qWait(500);
    EXPECT_GE(tiques, 10);
    EXPECT_FALSE(janelaPagina().isVisible());

    std::filesystem::remove(m_pasta / "segue");
    QTest::qWait(500);
    processaEventos();
    EXPECT_FALSE(janelaPagina().isVisible());
}

// One window for every page that fails: the next failure replaces its title and text. Esc
// closes it, as "Fechar" does.
TEST_F(PaginaPlataformaQt, OneWindowReusedAndEscapeClosesIt) {
    xdgOpen("exit 3");
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    ativa(janelaPagina());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(janelaPagina().isVisible());

    m_pasta.escreve("relatorio.tmp", "SEGUNDO RELATÓRIO\r\n"_w);
    ASSERT_TRUE(escrevePagina(m_pasta / "relatorio.tmp", m_pagina, "OUTRO", {"08/12/2026", "09:00:00"},
                              VariantePagina::Extrato));
    m_plataforma.abrePagina(m_pagina, "OUTRO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    EXPECT_EQ(janelaPagina().windowTitle(), "OUTRO");
    EXPECT_TRUE(
        componente<QTextEdit>(janelaPagina(), "Texto").toPlainText().endsWith("\nSEGUNDO RELATÓRIO\n"));
    int janelas = 0;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        janelas += qobject_cast<JanelaPagina*>(janela) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(janelas, 1);
    clica(janelaPagina(), "Fechar");
    EXPECT_FALSE(janelaPagina().isVisible());
}

// A failure that comes after a later opening is dropped: the first handler gives up only
// once the second page, which failed at once, is on view; the window keeps the second page.
TEST_F(PaginaPlataformaQt, LateFailureOfAnEarlierOpeningIsIgnored) {
    m_pasta.escreve("segue", "");
    xdgOpen("if [ \"$1\" = '" + m_pagina.string() + "' ]; then\n" + "while [ -e '" +
            (m_pasta / "segue").string() + "' ]; do /bin/sleep 0.05; done\nfi\nexit 4");
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pasta.existe("argumento"); }));
    std::filesystem::remove(m_pasta / "argumento");
    const auto outra = m_pasta / "Outro.html";
    m_pasta.escreve("relatorio.tmp", "SEGUNDO RELATÓRIO\r\n"_w);
    ASSERT_TRUE(escrevePagina(m_pasta / "relatorio.tmp", outra, "OUTRO", {"08/12/2026", "09:00:00"},
                              VariantePagina::Extrato));
    m_plataforma.abrePagina(outra, "OUTRO");
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    EXPECT_EQ(janelaPagina().windowTitle(), "OUTRO");

    std::filesystem::remove(m_pasta / "segue");
    QTest::qWait(500);
    processaEventos();
    EXPECT_EQ(janelaPagina().windowTitle(), "OUTRO");
    EXPECT_TRUE(
        componente<QTextEdit>(janelaPagina(), "Texto").toPlainText().endsWith("\nSEGUNDO RELATÓRIO\n"));
}

// A page that cannot be read (here a folder in its place) is told, naming the file; no
// window shows.
TEST(PaginaIlegivel, FolderInPlaceOfThePageIsToldByName) {
    const PastaTeste pasta;
    std::filesystem::create_directory(pasta / "Relatorio.html");
    PlataformaRoteirizada plataforma;
    Janelas janelas(plataforma, pasta.caminho());
    janelas.pagina().mostra(pasta / "Relatorio.html", "VELDRA 9");
    EXPECT_EQ(plataforma.mensagens,
              std::vector<std::string>{"Erro ao ler o arquivo " + (pasta / "Relatorio.html").string() +
                                       " (é uma pasta)."});
    EXPECT_FALSE(janelas.pagina().isVisible());
}

class PaginaNaTela : public Relatorios {
protected:
    // "Arquivo a ser Gerado - Todos" (Ctrl+F) from the main window, whose page the desktop
    // cannot open: the page window, once on view and exposed.
    JanelaPagina& abrePagina(JanelaPrincipal& janela) {
        ativa(janela);
        QTest::keyClick(&janela, Qt::Key_F, Qt::ControlModifier);
        JanelaPagina& pagina = m_janelas->pagina();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pagina.isVisible() && pagina.windowHandle()->isExposed(); }));
        processaEventos();
        return pagina;
    }
};

// Opened again and again, the page window lies wholly inside the screen's free area, at its
// size, centred on the main window; one larger than the screen is shrunk to fit it.
TEST_F(PaginaNaTela, EachOpeningLiesWhollyInsideTheScreenCentredOnTheMainWindow) {
    geraDemo();
    m_plataforma.paginasNaoAbrem = true;
    acessa({[&](JanelaPrincipal& janela) {
        for (int vez = 1; vez <= 20; ++vez) {
            SCOPED_TRACE(vez);
            JanelaPagina& pagina = abrePagina(janela);
            const QRect area = pagina.screen()->availableGeometry();
            const QRect quadro = pagina.frameGeometry();
            EXPECT_TRUE(area.contains(quadro))
                << quadro.x() << ',' << quadro.y() << ' ' << quadro.width() << 'x' << quadro.height();
            EXPECT_EQ(pagina.size(), QSize(1000, 700));
            EXPECT_LE((quadro.center() - janela.frameGeometry().center()).manhattanLength(), 2);
            clica(pagina, "Fechar");
            ASSERT_FALSE(pagina.isVisible());
        }
        JanelaPagina& pagina = m_janelas->pagina();
        const QRect area = pagina.screen()->availableGeometry();
        pagina.resize(area.width() + 300, area.height() + 200);
        abrePagina(janela);
        EXPECT_TRUE(area.contains(pagina.frameGeometry()));
        EXPECT_EQ(pagina.frameGeometry().size(), area.size());
        clica(pagina, "Fechar");
    }});
    EXPECT_EQ(m_plataforma.paginas.size(), 21u);
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

// The text of a PDF file, through pdftotext (poppler-utils, installed by ./test), looked for
// where PATH pointed before the test.
std::string textoDoPdf(const std::filesystem::path& pdf, const QByteArray& caminho) {
    const QString programa = QStandardPaths::findExecutable("pdftotext", QString(caminho).split(u':'));
    QProcess processo;
    processo.start(programa, {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (./test installs poppler-utils): "
                      << processo.readAllStandardError().toStdString();
        return {};
    }
    return processo.readAllStandardOutput().toStdString();
}

// "Imprimir" opens the system's print dialog; printed to a PDF file, the report's text with
// its accents reaches the paper, the longest line whole on one line.
TEST_F(PaginaPlataformaQt, ImprimirPrintsTheTextThroughThePrintDialog) {
    xdgOpen("exit 3");
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    const auto pdf = m_pasta / "impresso.pdf";
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        QPrintDialog* dialogo = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            return dialogo != nullptr && dialogo->isVisible();
        }));
        abriu = true;
        auto& impressoras = componente<QComboBox>(*dialogo, "printers");
        impressoras.setCurrentIndex(impressoras.count() - 1);
        componente<QLineEdit>(*dialogo, "filename").setText(QString::fromStdString(pdf.string()));
        dialogo->accept();
    });
    clica(janelaPagina(), "Imprimir");
    ASSERT_TRUE(abriu);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texto = textoDoPdf(pdf, m_caminhoAnterior);
    // pdftotext reads two blanks in a row as one.
    EXPECT_NE(texto.find("LANÇAMENTOS CONCLUÍDOS Gerado em 07/12/2026"), std::string::npos) << texto;
    EXPECT_NE(texto.find("JOÃO & FILHOS <B> AÇÚCAR"), std::string::npos) << texto;
    EXPECT_NE(texto.find(std::string(150, '=')), std::string::npos) << texto;
}

// Cancelling the print dialog prints nothing.
TEST_F(PaginaPlataformaQt, CancelledPrintDialogPrintsNothing) {
    xdgOpen("exit 3");
    m_plataforma.abrePagina(m_pagina, deUtf8(kTitulo));
    ASSERT_TRUE(QTest::qWaitFor([&] { return janelaPagina().isVisible(); }));
    const auto pdf = m_pasta / "impresso.pdf";
    QTimer::singleShot(0, [&] {
        QPrintDialog* dialogo = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            return dialogo != nullptr && dialogo->isVisible();
        }));
        auto& impressoras = componente<QComboBox>(*dialogo, "printers");
        impressoras.setCurrentIndex(impressoras.count() - 1);
        componente<QLineEdit>(*dialogo, "filename").setText(QString::fromStdString(pdf.string()));
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    clica(janelaPagina(), "Imprimir");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace veldra::testes
