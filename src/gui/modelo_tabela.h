#pragma once

// The rows a table window shows, as Qt's views ask for them: only the cells on screen are ever
// turned into text, so a table of a million rows opens as fast as one of ten.

#include "desktop/tabela_dados.h"

#include <QAbstractTableModel>

namespace veldra {

class ModeloTabela final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of `tabela` (kept by the caller; nothing: no rows).
    void define(TabelaDados* tabela);
    TabelaDados* tabela() const { return m_tabela; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    // By one column: names alphabetically, dates as dates, money and counts as numbers.
    void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

    // Keeps the rows that hold the text (TabelaDados::filtra).
    void filtra(const QString& busca);

private:
    Qt::Alignment alinhamento(int coluna) const;

    TabelaDados* m_tabela = nullptr;
};

} // namespace veldra
