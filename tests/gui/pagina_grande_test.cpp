// A report page of 100 MB in the program's own page window: its first and last lines are
// reachable at once, and the search goes through it without holding up the window.

#include "ambiente.h"
#include "common/cp1252.h"
#include "gui/janela_pagina.h"
#include "gui/janelas.h"
#include "platform/visor_texto.h"
#include "reports/pagina.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace veldra::testes {
namespace {

using namespace Qt::StringLiterals;

// The page's lines before the report's body: the program's name, the title, an empty line.
constexpr std::size_t kCabecalho = 3;
constexpr std::size_t kMarcaInicio = kCabecalho + 1000;

class PaginaGrande : public ::testing::Test {
protected:
    // A page of about 100 MB of the "Todos lançamentos" report's lines; "MARCA ÚNICA" in its
    // body's line 1000 and in the fifth line from the end, "FIM DO RELATÓRIO" the last.
    void SetUp() override {
        std::string corpo;
        corpo.reserve(101'000'000);
        char linha[128];
        for (unsigned i = 0; corpo.size() < 100'000'000; ++i) {
            if (i == 1000) {
                corpo += "MARCA ÚNICA\r\n"_w;
                continue;
            }
            std::snprintf(linha, sizeof linha, "%-30s%04u.001.%08u-%u %12u,%02u %02u/%02u/2026\r\n",
                          i % 2 == 0 ? "JOAO DA CONCEICAO" : "MARIA & FILHOS", 104 + i % 3000, i, i % 10,
                          i % 99991, i % 100, 1 + i % 28, 1 + i % 12);
            corpo += linha;
        }
        corpo += "MARCA ÚNICA\r\n"_w;
        for (int i = 0; i < 3; ++i) {
            corpo += std::string(80, '_') + "\r\n";
        }
        corpo += "FIM DO RELATÓRIO\r\n"_w;
        m_ultima = kCabecalho + static_cast<std::size_t>(std::count(corpo.begin(), corpo.end(), '\n')) - 1;
        m_pasta.escreve("relatorio.tmp", corpo);
        ASSERT_TRUE(escrevePagina(m_pasta / "relatorio.tmp", m_pasta / "Relatorio.html",
                                  "VELDRA 9  - TODOS LANÇAMENTOS"_w, {"07/12/2026", "14:05:33"},
                                  VariantePagina::JanelaPrincipal));
        ASSERT_GE(std::filesystem::file_size(m_pasta / "Relatorio.html"), 100'000'000u);
        m_janelas = std::make_unique<Janelas>(m_plataforma, m_pasta.caminho());
    }

    void TearDown() override {
        m_janelas.reset();
        processaEventos();
    }

    // The page window with the page on view and active.
    JanelaPagina& abre() {
        JanelaPagina& janela = m_janelas->pagina();
        janela.mostra(m_pasta / "Relatorio.html", "VELDRA 9  - TODOS LANÇAMENTOS"_w);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return janela.isVisible() && janela.windowHandle()->isExposed(); }));
        ativa(janela);
        return janela;
    }

    // What Ctrl+C in the view puts on the clipboard.
    static QString copiado(VisorTexto& visor) {
        QApplication::clipboard()->clear();
        QTest::keyClick(&visor, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    static bool naVista(const VisorTexto& visor, std::size_t linha) {
        return linha >= visor.primeiraVisivel() && linha < visor.primeiraVisivel() + visor.linhasVisiveis();
    }

    // The match in the fifth line from the end.
    std::size_t marcaFim() const { return m_ultima - 4; }

    PlataformaRoteirizada m_plataforma;
    const PastaTeste m_pasta;
    std::size_t m_ultima = 0;
    std::unique_ptr<Janelas> m_janelas;
};

// The first lines show; Ctrl+End brings the last line into view, Ctrl+Home the first again.
TEST_F(PaginaGrande, FirstAndLastLinesAreReachable) {
    JanelaPagina& janela = abre();
    auto& visor = componente<VisorTexto>(janela, "Visor");
    EXPECT_EQ(QApplication::focusWidget(), &visor);
    EXPECT_EQ(visor.primeiraVisivel(), 0u);
    QTest::keyClick(&visor, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(copiado(visor), u"VELDRA 9 - RELATORIOS"_s);

    QTest::keyClick(&visor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(visor.cursor().linha, m_ultima);
    EXPECT_TRUE(naVista(visor, m_ultima)) << visor.primeiraVisivel();
    QTest::keyClick(&visor, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(copiado(visor), u"FIM DO RELATÓRIO"_s);

    QTest::keyClick(&visor, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(visor.primeiraVisivel(), 0u);
    EXPECT_EQ(visor.cursor(), (PontoTexto{0, 0}));
}

// Ctrl+F, the text, Enter: the first match; F3 goes through the 100 MB to the one near the
// end while the window keeps answering, "Procurando…" meanwhile; Shift+F3 back to the one
// before. A text that is nowhere is told; Esc closes the bar, and then the window.
TEST_F(PaginaGrande, SearchFindsALineNearTheEndAndThePreviousOne) {
    JanelaPagina& janela = abre();
    auto& visor = componente<VisorTexto>(janela, "Visor");
    auto& barra = componente<QWidget>(janela, "BarraProcura");
    auto& campo = componente<QLineEdit>(janela, "Procura");
    const auto& situacao = componente<QLabel>(janela, "Situacao");
    EXPECT_FALSE(barra.isVisible());
    QTest::keyClick(&visor, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(barra.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &campo);

    // The search is over once it tells nothing or that nothing was found.
    int tiques = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++tiques; });
    relogio.start(10);
    const auto procura = [&](Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
        tiques = 0;
        QTest::keyClick(&campo, tecla, modificadores);
        const bool procurando = situacao.text() == u"Procurando…"_s;
        EXPECT_TRUE(QTest::qWaitFor([&] { return situacao.text() != u"Procurando…"_s; }, 20000));
        return procurando;
    };

    QTest::keyClicks(&campo, "marca unica");
    procura(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(situacao.text(), QString());
    EXPECT_EQ(visor.inicioSelecao(), (PontoTexto{kMarcaInicio, 0}));
    EXPECT_EQ(copiado(visor), u"MARCA ÚNICA"_s);

    EXPECT_TRUE(procura(Qt::Key_F3, Qt::NoModifier));
    EXPECT_GT(tiques, 0);
    EXPECT_EQ(visor.inicioSelecao(), (PontoTexto{marcaFim(), 0}));
    EXPECT_TRUE(naVista(visor, marcaFim())) << visor.primeiraVisivel();
    EXPECT_EQ(copiado(visor), u"MARCA ÚNICA"_s);

    EXPECT_TRUE(procura(Qt::Key_F3, Qt::ShiftModifier));
    EXPECT_EQ(visor.inicioSelecao(), (PontoTexto{kMarcaInicio, 0}));
    EXPECT_TRUE(naVista(visor, kMarcaInicio)) << visor.primeiraVisivel();

    QTest::keyClick(&visor, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(campo.selectedText(), u"marca unica"_s);
    QTest::keyClicks(&campo, "inexistente");
    EXPECT_TRUE(procura(Qt::Key_Return, Qt::NoModifier));
    EXPECT_EQ(situacao.text(), u"Texto não encontrado."_s);
    EXPECT_EQ(visor.inicioSelecao(), (PontoTexto{kMarcaInicio, 0}));

    QTest::keyClick(&campo, Qt::Key_Escape);
    EXPECT_FALSE(barra.isVisible());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &visor);
    QTest::keyClick(&visor, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

} // namespace
} // namespace veldra::testes
