#pragma once

// Looking for a text in the lines of a report page, as the page window's search does: letters
// without regard to accents or letter case (textoDeBusca), round the whole page from where the
// search starts, a slice of lines at a time so that the window keeps answering between slices.

#include "reports/texto_pagina.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// A place in the lines: a line and a character of it.
struct PosicaoLinha {
    std::size_t linha = 0;
    std::size_t coluna = 0;

    bool operator==(const PosicaoLinha&) const = default;
};

// Characters of one line.
struct TrechoLinha {
    std::size_t linha = 0;
    std::size_t coluna = 0;
    std::size_t tamanho = 0;

    bool operator==(const TrechoLinha&) const = default;
};

enum class SentidoProcura { Adiante, Atras };

class ProcuraPagina final {
public:
    enum class Estado { Procurando, Achou, NaoAchou };

    // Looks for `procurado` (Windows-1252) in `linhas`, which must outlive the search.
    // Forward: the first match that begins after `desde` (or at it, with `incluiDesde`), on
    // to the last line and on from the first; backward: the last match that begins before
    // `desde`, back to the first line and on from the last. The match that begins at `desde`
    // itself is found last, when it is the only one. An empty text is never found.
    ProcuraPagina(const LinhasPagina& linhas, std::string_view procurado, PosicaoLinha desde,
                  SentidoProcura sentido, bool incluiDesde = false);

    // Goes through up to `quantasLinhas` more lines, unless the search is over.
    Estado continua(std::size_t quantasLinhas);

    Estado estado() const { return m_estado; }

    // The match, once found.
    const TrechoLinha& achado() const { return m_achado; }

private:
    bool procuraNaLinha(std::size_t linha, std::size_t deColuna, std::size_t ateColuna);

    const LinhasPagina& m_linhas;
    const std::string m_agulha; // the text sought, as textoDeBusca
    const PosicaoLinha m_desde;
    const SentidoProcura m_sentido;
    // The columns where a match may begin in the first line visited, from m_corte on
    // forward and before it backward; in the last visit (the same line) the others.
    const std::size_t m_corte;
    std::size_t m_visitadas = 0;
    Estado m_estado = Estado::Procurando;
    TrechoLinha m_achado;
    std::string m_linha;                // the line being looked at
    std::string m_busca;                // the line as textoDeBusca
    std::vector<std::size_t> m_origens; // for each byte of m_busca, the character it came from
};

} // namespace veldra
