// The summary panel on its own, as the main window will hold it: computed in the background on
// the demo agreement, its figures, the report requests its clicks hand over, the chart's colours
// and tooltips, and the notes of files that fail.
//
// With VELDRA_CAPTURA_PAINEL=FILE.png the demo's panel is also saved as a picture there.

#include "common/cp1252.h"
#include "desktop/apresentacao_resumo.h"
#include "gui/grafico_meses.h"
#include "gui/painel_resumo.h"
#include "platform/fontes.h"
#include "platform/rotulos.h"
#include "platform/texto_qt.h"
#include "relatorios_teste.h"
#include "reports/resumo.h"

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <set>

namespace veldra::testes {
namespace {

class PainelResumoDemo : public Relatorios {
protected:
    void SetUp() override {
        Relatorios::SetUp();
        geraDemo();
        carrega();
    }
    void TearDown() override {
        m_painel.reset();
        Relatorios::TearDown();
    }

    void carrega() { ASSERT_TRUE(carregaParametros(m_tabela, m_pasta)); }

    // The panel in the main window's colours, on view, with its requests gathered.
    PainelResumo& painel() {
        if (!m_painel) {
            m_painel = std::make_unique<PainelResumo>();
            defineCores(*m_painel, Qt::white, Qt::blue);
            m_painel->setAutoFillBackground(true);
            m_painel->setFont(fonteVerdana(13));
            m_painel->resize(1120, 400);
            QObject::connect(m_painel.get(), &PainelResumo::relatorioPedido,
                             [this](const PedidoRelatorio& p) { m_pedidos.push_back(p); });
            QObject::connect(m_painel.get(), &PainelResumo::calculado, [this] { ++m_calculados; });
            m_painel->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_painel.get()));
        }
        return *m_painel;
    }

    // Asks for the summary and waits for its figures.
    void calcula(const Data& hoje) {
        painel().atualiza(m_tabela, hoje);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !painel().calculando(); }, 10000));
        processaEventos();
    }

    QString texto(const char* nome) { return componente<QLabel>(painel(), nome).text(); }
    QPushButton& botao(const char* nome) { return componente<QPushButton>(painel(), nome); }

    TabelaParametros m_tabela;
    std::unique_ptr<PainelResumo> m_painel;
    std::vector<PedidoRelatorio> m_pedidos;
    int m_calculados = 0;
};

TEST_F(PainelResumoDemo, ShowsCalculatingMeanwhileThenTheDemosFigures) {
    painel().atualiza(m_tabela, m_plataforma.hojeFixo);
    // The reading runs in its own thread: the call is back before it ends.
    EXPECT_TRUE(painel().calculando());
    EXPECT_TRUE(componente<QLabel>(painel(), "ResumoCalculando").isVisible());
    EXPECT_EQ(texto("ResumoCalculando"), "Calculando…");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painel().calculando(); }, 10000));
    processaEventos();
    EXPECT_FALSE(componente<QLabel>(painel(), "ResumoCalculando").isVisible());
    EXPECT_EQ(m_calculados, 1);

    const ResumoConvenio r = calculaResumo(m_tabela, m_plataforma.hojeFixo);
    ASSERT_TRUE(r.completo());
    EXPECT_EQ(texto("ResumoTitulo"), "Situação do convênio em 07/12/2026");
    ASSERT_TRUE(r.dataUltimoLog);
    EXPECT_EQ(texto("ResumoRetorno"),
              paraQt("Último retorno tratado em "_w) + paraQt(formataData(*r.dataUltimoLog)));
    const char* nomes[] = {"A gerar", "Aguardando retorno", "Pagos", "Rejeitados"};
    for (int i = 0; i < 4; ++i) {
        const GrupoResumo& g = r.grupos[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        EXPECT_EQ(botao(("ResumoGrupo" + n).c_str()).text(), nomes[i]);
        EXPECT_EQ(texto(("ResumoGrupoLancamentos" + n).c_str()), paraQt(numeroComPontos(g.lancamentos)));
        EXPECT_EQ(texto(("ResumoGrupoValor" + n).c_str()), paraQt("R$ " + formataCentavos(g.valor)));
    }
    EXPECT_EQ(texto("ResumoGrupoLancamentos4"), paraQt(numeroComPontos(r.total.lancamentos)));
    EXPECT_EQ(texto("ResumoGrupoLancamentos5"), "5");
    // The demo's rejections of the last 90 days: "05" costs the most.
    ASSERT_FALSE(r.maioresRejeicoes.empty());
    EXPECT_TRUE(botao("ResumoCodigo0").text().startsWith("05  Insufici"));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(botao(("ResumoCodigo" + std::to_string(i)).c_str()).isVisible(),
                  i < r.maioresRejeicoes.size());
    }
    EXPECT_FALSE(componente<QLabel>(painel(), "ResumoNota").isVisible());
    EXPECT_TRUE(m_plataforma.mensagens.empty());

    if (const QByteArray arquivo = qgetenv("VELDRA_CAPTURA_PAINEL"); !arquivo.isEmpty()) {
        EXPECT_TRUE(painel().grab().save(QString::fromLocal8Bit(arquivo)));
    }
}

// A click, or Space on the focused line, hands over the request of the line's report.
TEST_F(PainelResumoDemo, AGroupOrACodeHandsTheRequestOfItsReport) {
    calcula(m_plataforma.hojeFixo);
    QTest::mouseClick(&botao("ResumoGrupo3"), Qt::LeftButton);
    QTest::mouseClick(&botao("ResumoCodigo0"), Qt::LeftButton);
    botao("ResumoGrupo2").setFocus();
    QTest::keyClick(&botao("ResumoGrupo2"), Qt::Key_Space);
    ASSERT_EQ(m_pedidos.size(), 3u);
    EXPECT_EQ(m_pedidos[0].tipo, TipoRelatorio::Rejeitados);
    EXPECT_EQ(m_pedidos[0].de, "01/01/2026");
    EXPECT_EQ(m_pedidos[0].ate, "31/12/2026");
    EXPECT_EQ(m_pedidos[1].tipo, TipoRelatorio::Motivos);
    EXPECT_EQ(m_pedidos[1].de, "09/09/2026");
    EXPECT_EQ(m_pedidos[1].ate, "07/12/2026");
    EXPECT_EQ(m_pedidos[2].tipo, TipoRelatorio::Concluidos);
    EXPECT_TRUE(
        botao("ResumoGrupo3").toolTip().contains("Lançamentos Rejeitados de 01/01/2026 a 31/12/2026"));
}

// Blue bars and hatched orange ones where a month has both amounts, none where it has neither;
// the tooltip over a month gives its two amounts.
TEST_F(PainelResumoDemo, TheChartDrawsEachMonthsAmountsAndTellsThemOnHover) {
    calcula(m_plataforma.hojeFixo);
    const ResumoConvenio r = calculaResumo(m_tabela, m_plataforma.hojeFixo);
    auto& grafico = componente<GraficoMeses>(painel(), "ResumoGrafico");
    const QImage imagem = grafico.grab().toImage();
    const auto cores = [&](int mes) {
        const QRect coluna = grafico.colunaDoMes(mes);
        std::set<QRgb> vistas;
        for (int y = coluna.top(); y <= coluna.bottom(); ++y) {
            for (int x = coluna.left(); x <= coluna.right(); ++x) {
                vistas.insert(imagem.pixel(x, y) & 0xFFFFFF);
            }
        }
        return std::pair(vistas.count(GraficoMeses::kCorPagos.rgb() & 0xFFFFFF) > 0,
                         vistas.count(GraficoMeses::kCorRejeitados.rgb() & 0xFFFFFF) > 0);
    };
    for (int mes = 0; mes < 12; ++mes) {
        const MesResumo& m = r.meses[static_cast<std::size_t>(mes)];
        SCOPED_TRACE(mes);
        EXPECT_EQ(cores(mes), std::pair(m.pago > 0, m.rejeitado > 0));
    }
    EXPECT_GT(r.meses[9].pago, 0);
    EXPECT_GT(r.meses[9].rejeitado, 0);

    const QPoint ponto = grafico.colunaDoMes(9).center();
    QTest::mouseMove(&grafico, ponto);
    QHelpEvent ajuda(QEvent::ToolTip, ponto, grafico.mapToGlobal(ponto));
    QApplication::sendEvent(&grafico, &ajuda);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), paraQt("outubro de 2026\rPagos: R$ " + formataCentavos(r.meses[9].pago) +
                                       "\rRejeitados: R$ " + formataCentavos(r.meses[9].rejeitado))
                                    .replace('\r', '\n'));
    QToolTip::hideText();
}

// A request made while one runs replaces it: one set of figures comes, those of the newer one.
TEST_F(PainelResumoDemo, ASecondRequestWhileOneRunsReplacesIt) {
    painel().atualiza(m_tabela, m_plataforma.hojeFixo);
    painel().atualiza(m_tabela, Data{2027, 1, 7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painel().calculando(); }, 10000));
    processaEventos();
    EXPECT_EQ(m_calculados, 1);
    EXPECT_EQ(texto("ResumoTitulo"), "Situação do convênio em 07/01/2027");
    // Its periods too: the months up to January 2027.
    QTest::mouseClick(&botao("ResumoGrupo2"), Qt::LeftButton);
    ASSERT_EQ(m_pedidos.size(), 1u);
    EXPECT_EQ(m_pedidos[0].de, "01/02/2026");
    EXPECT_EQ(m_pedidos[0].ate, "31/01/2027");
}

// The panel may go while it reads: it stops the reading and waits for it.
TEST_F(PainelResumoDemo, GoesAwayWhileReading) {
    painel().atualiza(m_tabela, m_plataforma.hojeFixo);
    m_painel.reset();
    processaEventos();
    EXPECT_EQ(m_calculados, 0);
}

// A date that cannot be read, or a missing entry file: a note in the panel's place, no message
// box, no figures; the parameters' last remittance stays.
TEST_F(PainelResumoDemo, AFileThatFailsShowsItsNoteInsteadOfTheFigures) {
    std::string entradas = conteudoDe(m_pasta / "Veldra3.bin");
    entradas.replace(40, 10, "31/02/2026");
    escreve("Veldra3.bin", entradas);
    calcula(m_plataforma.hojeFixo);
    EXPECT_TRUE(componente<QLabel>(painel(), "ResumoNota").isVisible());
    EXPECT_EQ(texto("ResumoNota"), "Data inválida na linha 1 de Veldra3.bin: \"31/02/2026\"");
    EXPECT_FALSE(botao("ResumoGrupo0").isVisible());
    EXPECT_FALSE(componente<GraficoMeses>(painel(), "ResumoGrafico").isVisible());
    EXPECT_TRUE(texto("ResumoRemessa").startsWith("Última remessa: NSA 000124"));

    std::filesystem::remove(m_pasta / "Veldra3.bin");
    calcula(m_plataforma.hojeFixo);
    EXPECT_TRUE(texto("ResumoNota").contains("Veldra3.bin"));
    EXPECT_FALSE(botao("ResumoGrupo0").isVisible());
    EXPECT_TRUE(m_plataforma.mensagens.empty());
}

} // namespace
} // namespace veldra::testes
