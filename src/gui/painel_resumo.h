#pragma once

// The agreement at a glance, for the main window's empty area: the groups of Veldra3.bin with
// their counts and amounts, the removed entries, the last remittance and return, the chart of
// the last twelve months and the five costliest return codes of the last 90 days. It reads the
// files in a thread of its own and never holds the window up: "Calculando…" shows meanwhile. A
// click on a group or a code hands the window the request of its report (relatorioPedido).
//
// A file that fails shows its note in the panel's place, never a message box.

#include "data/parametros.h"
#include "desktop/apresentacao_resumo.h"
#include "reports/pedido_relatorio.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QThread;

namespace veldra {

class Andamento;
class GraficoMeses;

class PainelResumo final : public QWidget {
    Q_OBJECT

public:
    explicit PainelResumo(QWidget* pai = nullptr);
    ~PainelResumo() override;

    // Reads the agreement's files again, as of `hoje`, in the background. A request made while
    // one runs replaces it: the running reading is cancelled, its figures dropped, and the new
    // one starts as soon as it has stopped. The table is copied.
    void atualiza(const TabelaParametros& tabela, const Data& hoje);

    // A reading is under way.
    bool calculando() const { return m_trabalho != nullptr; }

protected:
    void changeEvent(QEvent* evento) override;

signals:
    // A group or a code was clicked: the request of the report it opens.
    void relatorioPedido(const veldra::PedidoRelatorio& pedido);
    // New figures are on show.
    void calculado();

private:
    struct Pedido {
        TabelaParametros tabela;
        Data hoje;
    };
    struct Linha {
        QPushButton* rotulo = nullptr;
        QLabel* lancamentos = nullptr;
        QLabel* valor = nullptr;
        std::optional<DestinoResumo> destino;
    };
    static constexpr int kGrupos = 6;
    static constexpr int kCodigos = 5;

    void criaComponentes();
    void aplicaEstilo();
    QWidget* criaColunaGrupos();
    QWidget* criaColunaGrafico();
    QWidget* criaColunaCodigos();
    Linha criaLinha(QWidget& pai, const char* nome, int indice);
    void clicou(const Linha& linha);

    void inicia();
    void terminou(const ResumoConvenio& resumo);
    void mostra(const ApresentacaoResumo& a);
    static void mostraLinha(Linha& linha, const LinhaResumo* dados);

    std::optional<Pedido> m_pendente;
    QThread* m_trabalho = nullptr;
    std::shared_ptr<Andamento> m_andamento;
    Data m_hoje;

    QLabel* m_titulo = nullptr;
    QLabel* m_calculando = nullptr;
    QLabel* m_remessa = nullptr;
    QLabel* m_retorno = nullptr;
    QLabel* m_nota = nullptr;
    QWidget* m_figuras = nullptr;
    std::array<Linha, kGrupos> m_grupos;
    QLabel* m_tituloGrafico = nullptr;
    GraficoMeses* m_grafico = nullptr;
    QLabel* m_tituloCodigos = nullptr;
    std::array<Linha, kCodigos> m_codigos;
    QLabel* m_semCodigos = nullptr;
};

} // namespace veldra
