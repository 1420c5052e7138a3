/*
 * Searches report page lines a slice at a time. The constructor normalises the sought text and
 * clamps the start line to the page. Each continua call visits up to the given number of lines
 * round the page. procuraNaLinha looks in one normalised line and maps a match back to original
 * columns. Once the state is Achou or NaoAchou, continua does nothing more.
 */
#include "reports/procura_pagina.h"

#include "common/ordem_alfabetica.h"

#include <algorithm>
#include <limits>

namespace veldra {

namespace {

// Means that no upper column limit applies.
constexpr std::size_t kSemFim = std::numeric_limits<std::size_t>::max();

} // namespace

ProcuraPagina::ProcuraPagina(const LinhasPagina& linhas, std::string_view procurado, PosicaoLinha desde,
                             SentidoProcura sentido, bool incluiDesde)
    : m_linhas(linhas),
      m_agulha(textoDeBusca(procurado)), m_desde{std::min(desde.linha,
                                                          linhas.quantas() == 0 ? 0 : linhas.quantas() - 1),
                                                 desde.coluna},
      m_sentido(sentido),
      m_corte(sentido == SentidoProcura::Adiante && !incluiDesde ? desde.coluna + 1 : desde.coluna) {
    if (m_agulha.empty() || linhas.quantas() == 0) {
        m_estado = Estado::NaoAchou;
    }
}

ProcuraPagina::Estado ProcuraPagina::continua(std::size_t quantasLinhas) {
    const std::size_t n = m_linhas.quantas();
    // The first line is visited twice: first and last.
    for (std::size_t feitas = 0; m_estado == Estado::Procurando && feitas < quantasLinhas; ++feitas) {
        const std::size_t passo = m_visitadas % n;
        const bool adiante = m_sentido == SentidoProcura::Adiante;
        const std::size_t linha = adiante ? (m_desde.linha + passo) % n : (m_desde.linha + n - passo) % n;
        std::size_t de = 0;
        std::size_t ate = kSemFim;
        // The first visit keeps only the columns on the far side of m_corte, and the last visit
        // keeps only the near side. When de >= ate the line is skipped.
        if (m_visitadas == 0) {
            (adiante ? de : ate) = m_corte;
        } else if (m_visitadas == n) {
            (adiante ? ate : de) = m_corte;
        }
        ++m_visitadas;
        if (de < ate && procuraNaLinha(linha, de, ate)) {
            m_estado = Estado::Achou;
        } else if (m_visitadas > n) {
            m_estado = Estado::NaoAchou;
        }
    }
    return m_estado;
}

// The first match (forward) or the last (backward) in `linha` that begins at a character
// from `deColuna` up to, not including, `ateColuna`.
bool ProcuraPagina::procuraNaLinha(std::size_t linha, std::size_t deColuna, std::size_t ateColuna) {
    m_linha.clear();
    m_linhas.acrescentaLinha(m_linha, linha);
    m_busca.clear();
    acrescentaTextoDeBusca(m_busca, m_linha);
    if (m_busca.find(m_agulha) == std::string::npos) {
        return false;
    }
    m_origens.clear();
    for (std::size_t i = 0; i < m_linha.size(); ++i) {
        // letraDeBusca may turn one character into several bytes or none, so each normalised byte
        // records its source character for mapping positions back.
        m_origens.insert(m_origens.end(), letraDeBusca(m_linha[i]).size(), i);
    }
    bool achou = false;
    for (std::size_t s = m_busca.find(m_agulha); s != std::string::npos; s = m_busca.find(m_agulha, s + 1)) {
        const std::size_t coluna = m_origens[s];
        if (coluna < deColuna) {
            continue;
        }
        if (coluna >= ateColuna) {
            break;
        }
        // The length runs from the first character to the one that produced the match's last
        // normalised byte.
        m_achado = {linha, coluna, m_origens[s + m_agulha.size() - 1] - coluna + 1};
        achou = true;
        // Backward keeps scanning, so the last match before ateColuna wins.
        if (m_sentido == SentidoProcura::Adiante) {
            break;
        }
    }
    return achou;
}

} // namespace veldra
