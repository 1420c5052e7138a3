/*
 * Presents a TabelaDados, whose pointer the caller keeps, to Qt views as a flat table: counts,
 * cell text and header names are read from it on each request. define, sort and filtra each wrap
 * their change in beginResetModel/endResetModel, so views drop every index and ask again. With no
 * table set, every query answers empty and every change is ignored.
 */
#include "gui/modelo_tabela.h"

#include "platform/texto_qt.h"

namespace veldra {

void ModeloTabela::define(TabelaDados* tabela) {
    beginResetModel();
    m_tabela = tabela;
    endResetModel();
}

// Counts visiveis(), the rows left after the last filtra; the row numbers that data passes to
// texto count only these rows.
int ModeloTabela::rowCount(const QModelIndex& pai) const {
    return pai.isValid() || m_tabela == nullptr ? 0 : static_cast<int>(m_tabela->visiveis());
}

int ModeloTabela::columnCount(const QModelIndex& pai) const {
    return pai.isValid() || m_tabela == nullptr ? 0 : static_cast<int>(m_tabela->colunas().size());
}

// Assumes a table is set and the column is in range: data gets only valid indices, and headerData
// checks the range first.
Qt::Alignment ModeloTabela::alinhamento(int coluna) const {
    const TipoCampo tipo = m_tabela->colunas()[static_cast<std::size_t>(coluna)].tipo;
    const bool numero = tipo == TipoCampo::Dinheiro || tipo == TipoCampo::Contagem;
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant ModeloTabela::data(const QModelIndex& indice, int papel) const {
    if (m_tabela == nullptr || !indice.isValid()) {
        return {};
    }
    if (papel == Qt::DisplayRole) {
        return paraQt(m_tabela->texto(static_cast<std::size_t>(indice.row()),
                                      static_cast<std::size_t>(indice.column())));
    }
    if (papel == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alinhamento(indice.column()));
    }
    return {};
}

QVariant ModeloTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (m_tabela == nullptr || orientacao != Qt::Horizontal || secao < 0 ||
        secao >= static_cast<int>(m_tabela->colunas().size())) {
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    if (papel == Qt::DisplayRole) {
        return paraQt(m_tabela->colunas()[static_cast<std::size_t>(secao)].nome);
    }
    if (papel == Qt::TextAlignmentRole) {
        return QVariant::fromValue(alinhamento(secao));
    }
    return {};
}

// Out-of-range columns, such as -1, are ignored; the order reaches the table as a single
// descending flag.
void ModeloTabela::sort(int coluna, Qt::SortOrder ordem) {
    if (m_tabela == nullptr || coluna < 0 || coluna >= columnCount()) {
        return;
    }
    beginResetModel();
    m_tabela->ordena(static_cast<std::size_t>(coluna), ordem == Qt::DescendingOrder);
    endResetModel();
}

// The search text is converted with deQt and handed to the table, which decides what a match is.
void ModeloTabela::filtra(const QString& busca) {
    if (m_tabela == nullptr) {
        return;
    }
    beginResetModel();
    m_tabela->filtra(deQt(busca));
    endResetModel();
}

} // namespace veldra
