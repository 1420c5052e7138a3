#include "reports/texto_pagina.h"

#include "data/blocos_arquivo.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

namespace veldra {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Where the tag `procurado` (ASCII, upper case, beginning with "<") begins in `texto` from
// `desde` on, letter case aside. A page's text holds few "<" outside its tags, so the search
// runs at the speed of memchr.
std::size_t procuraMarca(std::string_view texto, std::string_view procurado, std::size_t desde = 0) {
    while (desde + procurado.size() <= texto.size()) {
        const void* menor = std::memchr(texto.data() + desde, '<', texto.size() - desde);
        if (menor == nullptr) {
            return npos;
        }
        const auto i = static_cast<std::size_t>(static_cast<const char*>(menor) - texto.data());
        if (i + procurado.size() > texto.size()) {
            return npos;
        }
        std::size_t k = 1;
        while (k < procurado.size() &&
               std::toupper(static_cast<unsigned char>(texto[i + k])) == procurado[k]) {
            ++k;
        }
        if (k == procurado.size()) {
            return i;
        }
        desde = i + 1;
    }
    return npos;
}

// Where byte `c` stands in `texto` from `desde` on; the text's size when it does not.
std::size_t proximo(std::string_view texto, char c, std::size_t desde) {
    if (desde >= texto.size()) {
        return texto.size();
    }
    const void* achado = std::memchr(texto.data() + desde, c, texto.size() - desde);
    return achado == nullptr ? texto.size()
                             : static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data());
}

struct Entidade {
    std::string_view nome;
    char caractere;
};

constexpr Entidade kEntidades[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};

// One line of the page as it reads, appended to `saida`: no tags, the entities decoded.
// Returns whether the line held tags and nothing else.
bool acrescentaTexto(std::string& saida, std::string_view linha) {
    const std::size_t antes = saida.size();
    bool temMarcacao = false;
    std::size_t i = 0;
    while (i < linha.size()) {
        // A plain loop: find_first_of calls memchr on its set for every byte.
        const auto especial = std::find_if(linha.begin() + static_cast<std::ptrdiff_t>(i), linha.end(),
                                           [](char c) { return c == '<' || c == '&'; });
        if (especial == linha.end()) {
            saida.append(linha.substr(i));
            break;
        }
        const auto j = static_cast<std::size_t>(especial - linha.begin());
        saida.append(linha.substr(i, j - i));
        i = j;
        if (linha[i] == '<') {
            const std::size_t fim = linha.find('>', i);
            if (fim != npos) {
                temMarcacao = true;
                i = fim + 1;
                continue;
            }
        } else {
            const auto e =
                std::find_if(std::begin(kEntidades), std::end(kEntidades), [&](const Entidade& candidata) {
                    return linha.substr(i).starts_with(candidata.nome);
                });
            if (e != std::end(kEntidades)) {
                saida.push_back(e->caractere);
                i += e->nome.size();
                continue;
            }
        }
        saida.push_back(linha[i]);
        ++i;
    }
    return temMarcacao && saida.size() == antes;
}

// The line of `texto` that begins at `inicio`, without its line end (LF or CR LF).
std::string_view linhaEm(std::string_view texto, std::size_t inicio) {
    const std::size_t fim = proximo(texto, '\n', inicio);
    std::string_view linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') {
        linha.remove_suffix(1);
    }
    return linha;
}

} // namespace

Resultado<std::string> lePagina(const std::filesystem::path& arquivo) {
    // The data layer's blocks report a failed read (a folder, a device error) as an error
    // code; a stream would throw or hide it.
    auto blocos = BlocosArquivo::abre(arquivo, std::size_t{1} << 20);
    if (!blocos) {
        return blocos.erro();
    }
    std::string bytes;
    std::error_code erro;
    if (const auto tamanho = std::filesystem::file_size(arquivo, erro); !erro) {
        bytes.reserve(static_cast<std::size_t>(tamanho));
    }
    const char* inicio = nullptr;
    const char* fim = nullptr;
    while ((*blocos)->proximo(inicio, fim)) {
        bytes.append(inicio, fim);
    }
    if ((*blocos)->alterado()) {
        return Erro::doSistema(Erro::Tipo::Alterado, arquivo, 0);
    }
    if (const int codigo = (*blocos)->codigoErro(); codigo != 0) {
        return Erro::doSistema(Erro::Tipo::Ler, arquivo, codigo);
    }
    return bytes;
}

std::optional<LinhasPagina> LinhasPagina::le(std::string_view pagina) {
    const std::size_t abre = procuraMarca(pagina, "<PRE>");
    if (abre == npos) {
        return std::nullopt;
    }
    std::size_t corpo = abre + 5;
    // A line break right after <PRE> is not part of the text.
    if (pagina.substr(corpo, 2) == "\r\n") {
        corpo += 2;
    } else if (pagina.substr(corpo, 1) == "\n") {
        corpo += 1;
    }
    const std::size_t fecha = procuraMarca(pagina, "</PRE>", corpo);
    const std::size_t fimCorpo = fecha == npos ? pagina.size() : fecha;

    LinhasPagina linhas;
    // The heading runs from the body's start to the line that opens the block; its blank
    // lines are left out.
    const std::size_t cabecalho = procuraMarca(pagina.substr(0, abre), "<BODY");
    const std::size_t fimCabecalho = pagina.rfind('\n', abre);
    if (cabecalho != npos && fimCabecalho != npos && fimCabecalho > cabecalho) {
        const std::string_view trecho = pagina.substr(cabecalho, fimCabecalho - cabecalho);
        for (std::size_t inicio = 0; inicio < trecho.size(); inicio = proximo(trecho, '\n', inicio) + 1) {
            std::string texto;
            const bool soMarcacao = acrescentaTexto(texto, linhaEm(trecho, inicio));
            if (!soMarcacao && texto.find_first_not_of(' ') != npos) {
                linhas.m_largura = std::max(linhas.m_largura, texto.size());
                linhas.m_cabecalho.push_back(std::move(texto));
            }
        }
    }
    if (!linhas.m_cabecalho.empty()) {
        linhas.m_cabecalho.emplace_back();
    }

    // The block's lines: only those that hold a tag or an entity are read now, to leave out
    // the lines of markup alone and to measure what they show.
    const std::string_view bloco = pagina.substr(corpo, fimCorpo - corpo);
    linhas.m_bloco = bloco;
    std::size_t marca = proximo(bloco, '<', 0);
    std::size_t entidade = proximo(bloco, '&', 0);
    std::string texto;
    for (std::size_t inicio = 0; inicio < bloco.size();) {
        const std::size_t fim = proximo(bloco, '\n', inicio);
        const std::size_t seguinte = std::min(fim + 1, bloco.size());
        std::size_t largura = fim - inicio;
        if (largura > 0 && bloco[fim - 1] == '\r') {
            --largura;
        }
        if (marca < fim || entidade < fim) {
            texto.clear();
            const bool soMarcacao = acrescentaTexto(texto, bloco.substr(inicio, largura));
            marca = marca < fim ? proximo(bloco, '<', seguinte) : marca;
            entidade = entidade < fim ? proximo(bloco, '&', seguinte) : entidade;
            if (soMarcacao) {
                inicio = seguinte;
                continue;
            }
            largura = texto.size();
        }
        linhas.m_inicios.push_back(inicio);
        linhas.m_largura = std::max(linhas.m_largura, largura);
        inicio = seguinte;
    }
    return linhas;
}

std::string LinhasPagina::linha(std::size_t i) const {
    std::string texto;
    acrescentaLinha(texto, i);
    return texto;
}

void LinhasPagina::acrescentaLinha(std::string& saida, std::size_t i) const {
    if (i < m_cabecalho.size()) {
        saida.append(m_cabecalho[i]);
        return;
    }
    acrescentaTexto(saida, linhaEm(m_bloco, m_inicios[i - m_cabecalho.size()]));
}

std::optional<std::string> textoRelatorio(std::string_view pagina) {
    const auto linhas = LinhasPagina::le(pagina);
    if (!linhas) {
        return std::nullopt;
    }
    std::string saida;
    for (std::size_t i = 0; i < linhas->quantas(); ++i) {
        linhas->acrescentaLinha(saida, i);
        saida.push_back('\n');
    }
    return saida;
}

} // namespace veldra
