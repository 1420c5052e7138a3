#pragma once

// The table window: a report's rows as a table, one column per field. A click on a column's
// header sorts by it (again: the other way round); the search box keeps, as the user types,
// the rows that hold the text in any column, without regard to accents or letter case; the
// line under the table counts the rows shown and sums each money column over them; Ctrl+C
// copies the selected rows as tab-separated text with the column names on the first line (a
// spreadsheet takes it as columns). Above the table: the report's title, agreement, inputs
// and when it was made, and, for a report of several tables, the table to show. The buttons
// save the same report as a spreadsheet, a CSV or a PDF. One window, reused for each table.

#include "desktop/relatorio_feito.h"
#include "desktop/tabela_dados.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veldra {

class ComandosDados;
class ModeloTabela;

class JanelaTabela final : public QWidget {
    Q_OBJECT

public:
    // A window of its own owned by `principal`, so that it stays usable beside it.
    JanelaTabela(ComandosDados& comandos, QWidget* principal);
    ~JanelaTabela() override;

    // Shows the rows of `relatorio` (its first table), in front.
    void mostra(std::unique_ptr<DadosRelatorio> dados, RelatorioFeito relatorio);
    const std::optional<RelatorioFeito>& relatorio() const { return m_relatorio; }

private:
    void criaComponentes();
    void escolheTabela(int indice);
    void buscaMudou(const QString& busca);
    void ordena(int coluna, Qt::SortOrder ordem);
    void atualizaResumo();
    void ajustaColunas();
    void copia();

    ComandosDados& m_comandos;
    std::unique_ptr<DadosRelatorio> m_dados;
    std::optional<RelatorioFeito> m_relatorio;
    ModeloTabela* m_modelo;
    // The column each table was last sorted by (-1: none) and its order.
    std::vector<std::pair<int, Qt::SortOrder>> m_ordens;

    QLabel* m_titulo = nullptr;        // Titulo
    QLabel* m_descricao = nullptr;     // Descricao
    QLabel* m_rotuloEscolha = nullptr; // RotuloEscolhaTabela
    QComboBox* m_escolha = nullptr;    // EscolhaTabela
    QLabel* m_itens = nullptr;         // Itens
    QLineEdit* m_busca = nullptr;      // Busca
    QTableView* m_vista = nullptr;     // Tabela
    QLabel* m_resumo = nullptr;        // Resumo
    QPushButton* m_planilha = nullptr; // SalvarPlanilha
    QPushButton* m_csv = nullptr;      // SalvarCsv
    QPushButton* m_pdf = nullptr;      // SalvarPdf
    QPushButton* m_fechar = nullptr;   // Fechar
};

} // namespace veldra
