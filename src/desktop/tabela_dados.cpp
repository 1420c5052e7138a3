/*
 * Holds a report table column by column for the table window. Text and code columns keep each
 * distinct text once with every row storing only its index, money and count columns keep each
 * row's number, and date columns keep both. Rows go in through acrescenta, then conclui must run
 * once to drop the lookup map, rank the distinct texts and build their search forms. After that,
 * ordena and filtra only rearrange row numbers in m_ordem and m_visiveis, and m_casa remembers
 * which rows held the last search so that a longer search can skip the rest.
 */
#include "desktop/tabela_dados.h"

#include "common/ordem_alfabetica.h"
#include "common/texto.h"
#include "reports/formato_dados.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace veldra {

namespace {

// Date columns count both as text and as number: their written text serves display, search and
// ranking, and their number serves sorting.
bool ehTexto(TipoCampo tipo) {
    return tipo == TipoCampo::Texto || tipo == TipoCampo::Codigo || tipo == TipoCampo::Data;
}

bool ehNumero(TipoCampo tipo) {
    return tipo == TipoCampo::Dinheiro || tipo == TipoCampo::Contagem || tipo == TipoCampo::Data;
}

// A search that only digits, dots, commas and a minus can hold may be in a number.
bool podeSerNumero(std::string_view busca) {
    return busca.find_first_not_of("0123456789.,-") == std::string_view::npos;
}

// Together with std::equal_to<> on the map, this lets the index be searched with a string_view
// without building a std::string for each cell.
struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
};

} // namespace

// One column: the distinct texts once, each row their number; or each row its number.
struct TabelaDados::Dados {
    // Per row, the index of its text in textos; filled for text, code and date columns only.
    std::vector<std::uint32_t> ids;
    // Per row, its number; filled for date, money and count columns only.
    std::vector<std::int64_t> numeros;
    std::vector<std::string> textos;
    // Maps a text to its place in textos; only needed while rows are added, and conclui empties
    // it.
    std::unordered_map<std::string, std::uint32_t, HashTexto, std::equal_to<>> indice;
    std::vector<std::uint32_t> posicao; // each text's place in the column's order
    std::vector<std::string> busca;     // each text as textoDeBusca

    // Returns the index a text already has, or appends it and indexes the stored copy; e.g. the
    // texts A, B, A give indices 0, 1, 0 and leave two entries in textos.
    std::uint32_t id(std::string_view texto) {
        if (const auto it = indice.find(texto); it != indice.end()) {
            return it->second;
        }
        const auto novo = static_cast<std::uint32_t>(textos.size());
        textos.emplace_back(texto);
        indice.emplace(textos.back(), novo);
        return novo;
    }
};

// Columns and their Dados are pushed in step, so m_dados[c] always belongs to m_colunas[c]; the
// table's header items come first in m_itens.
TabelaDados::TabelaDados(const TabelaRelatorio& tabela) : m_nome(tabela.nome) {
    for (const auto& c : tabela.colunas) {
        m_colunas.push_back({std::string(c.nome), c.tipo});
        m_dados.push_back(std::make_unique<Dados>());
    }
    acrescentaItens(tabela.cabecalho);
}

TabelaDados::~TabelaDados() = default;
TabelaDados::TabelaDados(TabelaDados&&) noexcept = default;
TabelaDados& TabelaDados::operator=(TabelaDados&&) noexcept = default;

// A row with fewer values than columns gets a default Valor for the rest, and extra values are
// ignored. Each column's vectors grow by exactly one entry, which keeps a row's index the same in
// every column.
void TabelaDados::acrescenta(std::span<const Valor> valores) {
    std::string buffer;
    std::string data;
    for (std::size_t c = 0; c < m_colunas.size(); ++c) {
        const Valor v = c < valores.size() ? valores[c] : Valor{};
        Dados& d = *m_dados[c];
        switch (m_colunas[c].tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Codigo:
            // Only the text's index is kept per row, so repeated names share one stored copy.
            d.ids.push_back(d.id(textoDeDados(v.texto, buffer)));
            break;
        case TipoCampo::Data:
            data.clear();
            // The date's written form becomes the shared text, while its number is kept per row
            // for sorting.
            acrescentaValor(data, TipoCampo::Data, v);
            d.ids.push_back(d.id(data));
            d.numeros.push_back(v.numero);
            break;
        case TipoCampo::Dinheiro:
        case TipoCampo::Contagem:
            d.numeros.push_back(v.numero);
            break;
        }
    }
    // A new row takes the next row number and goes last in the order.
    m_ordem.push_back(static_cast<std::uint32_t>(m_ordem.size()));
}

// Each item's value is written to text now, with the same formatting the cells use.
void TabelaDados::acrescentaItens(std::span<const ItemRelatorio> itens) {
    for (const auto& item : itens) {
        std::string valor;
        acrescentaValor(valor, item.tipo, item.valor);
        m_itens.emplace_back(std::string(item.rotulo), std::move(valor));
    }
}

// Must run once after the last row: texto, ordena and filtra read posicao and busca, which exist
// only afterwards, and m_visiveis starts out as every row.
void TabelaDados::conclui() {
    for (std::size_t c = 0; c < m_colunas.size(); ++c) {
        Dados& d = *m_dados[c];
        // The index is freed because rows are only added before conclui; id() would not find the
        // earlier texts after this.
        d.indice = {};
        if (!ehTexto(m_colunas[c].tipo)) {
            continue;
        }
        // The order of the texts: names alphabetically, as a Portuguese reader expects;
        // codes and dates by their bytes (dates sort by their numbers anyway).
        std::vector<std::string> chaves;
        chaves.reserve(d.textos.size());
        for (const auto& t : d.textos) {
            chaves.push_back(m_colunas[c].tipo == TipoCampo::Texto ? chaveOrdemAlfabetica(t) : t);
        }
        // Ranks the text indices by key, texts with equal keys keeping the order they were first
        // seen; e.g. textos C, A, B give ordem 1, 2, 0 and then posicao 2, 0, 1.
        std::vector<std::uint32_t> ordem(d.textos.size());
        std::iota(ordem.begin(), ordem.end(), 0u);
        // (std::string compares its bytes as unsigned, as the keys need.)
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return chaves[a] < chaves[b]; });
        d.posicao.assign(d.textos.size(), 0);
        for (std::uint32_t p = 0; p < ordem.size(); ++p) {
            d.posicao[ordem[p]] = p;
        }
        // Search forms are built once per distinct text, so filtra tests each text once instead of
        // once per row.
        d.busca.clear();
        d.busca.reserve(d.textos.size());
        for (const auto& t : d.textos) {
            d.busca.push_back(textoDeBusca(t));
        }
    }
    m_visiveis = m_ordem;
}

// decimal reaches only the money format; copia passes true and texto passes false.
void TabelaDados::acrescentaTexto(std::string& saida, std::uint32_t linha, std::size_t coluna,
                                  bool decimal) const {
    const Dados& d = *m_dados[coluna];
    switch (m_colunas[coluna].tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Codigo:
    case TipoCampo::Data:
        saida.append(d.textos[d.ids[linha]]);
        return;
    case TipoCampo::Dinheiro:
        acrescentaValor(saida, TipoCampo::Dinheiro, Valor::deDinheiro(d.numeros[linha]), decimal);
        return;
    case TipoCampo::Contagem:
        acrescentaValor(saida, TipoCampo::Contagem, Valor{{}, d.numeros[linha]});
        return;
    }
}

// linha is a place among the rows shown, mapped through m_visiveis to the stored row.
std::string TabelaDados::texto(std::size_t linha, std::size_t coluna) const {
    std::string saida;
    acrescentaTexto(saida, linhaReal(linha), coluna, false);
    return saida;
}

// Builds a key per row, sorts the key pairs, then rebuilds m_ordem and, while a search is active,
// m_visiveis from m_casa, so that the rows kept follow the new order.
void TabelaDados::ordena(std::size_t coluna, bool decrescente) {
    const Dados& d = *m_dados[coluna];
    const TipoCampo tipo = m_colunas[coluna].tipo;
    // Each row's key and its place in the present order, which breaks ties: a stable sort.
    std::vector<std::pair<std::int64_t, std::uint32_t>> chaves(m_ordem.size());
    for (std::uint32_t p = 0; p < m_ordem.size(); ++p) {
        const std::uint32_t linha = m_ordem[p];
        std::int64_t chave = 0;
        if (ehNumero(tipo)) {
            chave = d.numeros[linha];
            // E.g. with 5 distinct texts, a non-date text ranked 2 gets key -5 + 2 = -3; such keys
            // are always negative, since posicao is below the count.
            if (tipo == TipoCampo::Data && chave == 0) {
                // A text that is no date: before every date, in the order of its text.
                chave = -static_cast<std::int64_t>(d.textos.size()) + d.posicao[d.ids[linha]];
            }
        } else {
            chave = d.posicao[d.ids[linha]];
        }
        // E.g. keys 0 and 5 become -1 and -6, reversing their order, while the place p stays
        // ascending, so ties keep their present order in both directions.
        chaves[p] = {decrescente ? -chave - 1 : chave, p};
    }
    // Each pair's place is unique, so plain sort gives one fixed result, as a stable sort would.
    std::sort(chaves.begin(), chaves.end());
    std::vector<std::uint32_t> nova(m_ordem.size());
    for (std::size_t p = 0; p < chaves.size(); ++p) {
        nova[p] = m_ordem[chaves[p].second];
    }
    m_ordem = std::move(nova);
    if (m_busca.empty()) {
        m_visiveis = m_ordem;
        return;
    }
    // m_casa is indexed by stored row, so it stays valid across sorts and only the order of the
    // kept rows changes.
    m_visiveis.clear();
    for (const std::uint32_t linha : m_ordem) {
        if (m_casa[linha] != 0) {
            m_visiveis.push_back(linha);
        }
    }
}

// Trims the search and turns it into its search form, then marks per row whether any column holds
// it.
void TabelaDados::filtra(std::string_view busca) {
    const std::string agulha = textoDeBusca(Apara(busca));
    if (agulha.empty()) {
        m_busca.clear();
        m_casa.clear();
        m_visiveis = m_ordem;
        return;
    }
    // A search that holds the one before can only keep rows that one kept.
    const bool refina = !m_busca.empty() && agulha.find(m_busca) != std::string::npos;
    // When refining (e.g. "an" then "ang"), m_casa keeps the earlier result and the rows it
    // rejected are skipped; otherwise every row starts as a candidate.
    m_busca = agulha;
    if (!refina) {
        m_casa.assign(m_ordem.size(), 1);
    }
    // Which distinct texts of each column hold it.
    std::vector<std::vector<char>> textosQueCasam(m_colunas.size());
    // Text columns are tested per distinct text here, so each row later only looks up its text's
    // flag.
    for (std::size_t c = 0; c < m_colunas.size(); ++c) {
        if (ehTexto(m_colunas[c].tipo)) {
            const Dados& d = *m_dados[c];
            auto& casam = textosQueCasam[c];
            casam.resize(d.busca.size());
            for (std::size_t i = 0; i < d.busca.size(); ++i) {
                casam[i] = d.busca[i].find(agulha) != std::string::npos ? 1 : 0;
            }
        }
    }
    // Money and count cells are formatted and searched only when the search could appear in a
    // number: "1.234" is tried against them, "ana" is not.
    const bool numeros = podeSerNumero(agulha);
    std::string texto;
    m_visiveis.clear();
    for (const std::uint32_t linha : m_ordem) {
        if (m_casa[linha] == 0) {
            continue;
        }
        bool casa = false;
        for (std::size_t c = 0; c < m_colunas.size() && !casa; ++c) {
            const TipoCampo tipo = m_colunas[c].tipo;
            if (ehTexto(tipo)) {
                casa = textosQueCasam[c][m_dados[c]->ids[linha]] != 0;
            } else if (numeros) {
                texto.clear();
                // Formatted as texto() shows the cell, with thousands dots, so the search is
                // compared against what the user sees.
                acrescentaTexto(texto, linha, c, false);
                casa = texto.find(agulha) != std::string::npos;
            }
        }
        // A rejected row is marked 0, so a later, longer search skips it.
        m_casa[linha] = casa ? 1 : 0;
        if (casa) {
            m_visiveis.push_back(linha);
        }
    }
}

// Only the rows shown are added, so the total follows the search; each step goes through
// somaSaturada.
Centavos TabelaDados::soma(std::size_t coluna) const {
    if (m_colunas[coluna].tipo != TipoCampo::Dinheiro) {
        return 0;
    }
    const auto& numeros = m_dados[coluna]->numeros;
    Centavos total = 0;
    for (const std::uint32_t linha : m_visiveis) {
        total = somaSaturada(total, numeros[linha]);
    }
    return total;
}

// Places beyond the rows shown are skipped, so a stale selection yields just the header line;
// decimal set to true asks for the copy's money format.
std::string TabelaDados::copia(std::span<const std::size_t> linhas) const {
    std::string saida;
    for (std::size_t c = 0; c < m_colunas.size(); ++c) {
        saida.append(c > 0 ? "\t" : "").append(m_colunas[c].nome);
    }
    saida.push_back('\n');
    for (const std::size_t visivel : linhas) {
        if (visivel >= m_visiveis.size()) {
            continue;
        }
        for (std::size_t c = 0; c < m_colunas.size(); ++c) {
            if (c > 0) {
                saida.push_back('\t');
            }
            acrescentaTexto(saida, linhaReal(visivel), c, true);
        }
        saida.push_back('\n');
    }
    return saida;
}

// Each new table becomes the target of the rows and items that follow; those arriving before any
// table are dropped.
void DadosRelatorio::tabela(const TabelaRelatorio& tabela) {
    m_tabelas.push_back(std::make_unique<TabelaDados>(tabela));
}

void DadosRelatorio::linha(std::span<const Valor> valores) {
    if (!m_tabelas.empty()) {
        m_tabelas.back()->acrescenta(valores);
    }
}

void DadosRelatorio::itens(std::span<const ItemRelatorio> itens) {
    if (!m_tabelas.empty()) {
        m_tabelas.back()->acrescentaItens(itens);
    }
}

// Must run after the report's last row and before any table is shown or searched.
void DadosRelatorio::conclui() {
    for (auto& t : m_tabelas) {
        t->conclui();
    }
}

} // namespace veldra
