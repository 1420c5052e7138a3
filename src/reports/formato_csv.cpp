#include "reports/formato_csv.h"

#include "common/cp1252.h"
#include "reports/formato_dados.h"

#include <algorithm>

namespace veldra {

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool mesmasColunas(std::span<const ColunaRelatorio> a, std::span<const ColunaRelatorio> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.nome == y.nome && x.tipo == y.tipo; });
}

} // namespace

void FormatoCsv::acrescentaCampo(std::string_view texto) {
    if (texto.find_first_of(";\"\r\n") == std::string_view::npos) {
        acrescentaUtf8(m_linha, texto);
        return;
    }
    m_linha.push_back('"');
    // Each quote doubled.
    std::size_t inicio = 0;
    for (std::size_t aspas = texto.find('"'); aspas != std::string_view::npos;
         aspas = texto.find('"', inicio)) {
        acrescentaUtf8(m_linha, texto.substr(inicio, aspas + 1 - inicio));
        m_linha.push_back('"');
        inicio = aspas + 1;
    }
    acrescentaUtf8(m_linha, texto.substr(inicio));
    m_linha.push_back('"');
}

void FormatoCsv::tabela(const TabelaRelatorio& tabela) {
    if (!m_colunas.empty()) {
        m_escrevendo = mesmasColunas(m_colunas, tabela.colunas);
        return;
    }
    m_colunas.assign(tabela.colunas.begin(), tabela.colunas.end());
    m_escrevendo = true;
    m_linha.assign(kMarcaUtf8);
    for (std::size_t i = 0; i < m_colunas.size(); ++i) {
        if (i > 0) {
            m_linha.push_back(';');
        }
        acrescentaCampo(m_colunas[i].nome);
    }
    m_destino.linha(m_linha);
}

void FormatoCsv::linha(std::span<const Valor> valores) {
    if (!m_escrevendo) {
        return;
    }
    m_linha.clear();
    for (std::size_t i = 0; i < m_colunas.size() && i < valores.size(); ++i) {
        if (i > 0) {
            m_linha.push_back(';');
        }
        m_campo.clear();
        acrescentaValor(m_campo, m_colunas[i].tipo, valores[i], true);
        acrescentaCampo(m_campo);
    }
    m_destino.linha(m_linha);
}

} // namespace veldra
