#include "reports/texto_pagina.h"

#include "data/blocos_arquivo.h"

#include <cctype>
#include <cstddef>

namespace veldra {

namespace {

// Where `procurado` (ASCII, upper case) begins in `texto`, letter case aside.
std::size_t procura(std::string_view texto, std::string_view procurado, std::size_t desde = 0) {
    for (std::size_t i = desde; i + procurado.size() <= texto.size(); ++i) {
        std::size_t k = 0;
        while (k < procurado.size() &&
               std::toupper(static_cast<unsigned char>(texto[i + k])) == procurado[k]) {
            ++k;
        }
        if (k == procurado.size()) {
            return i;
        }
    }
    return std::string_view::npos;
}

struct Entidade {
    std::string_view nome;
    char caractere;
};

constexpr Entidade kEntidades[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};

// One line of the page as it reads: no tags, the entities decoded. `soMarcacao` tells a line
// that held tags and nothing else.
std::string textoDaLinha(std::string_view linha, bool& soMarcacao) {
    std::string saida;
    bool temMarcacao = false;
    std::size_t i = 0;
    while (i < linha.size()) {
        if (linha[i] == '<') {
            const std::size_t fim = linha.find('>', i);
            if (fim != std::string_view::npos) {
                temMarcacao = true;
                i = fim + 1;
                continue;
            }
        } else if (linha[i] == '&') {
            bool decodificou = false;
            for (const Entidade& e : kEntidades) {
                if (linha.substr(i, e.nome.size()) == e.nome) {
                    saida.push_back(e.caractere);
                    i += e.nome.size();
                    decodificou = true;
                    break;
                }
            }
            if (decodificou) {
                continue;
            }
        }
        saida.push_back(linha[i]);
        ++i;
    }
    soMarcacao = temMarcacao && saida.empty();
    return saida;
}

// Each line of `trecho` as it reads, appended with "\n"; lines of markup alone are left out,
// and so are empty lines when `semVazias`.
void acrescentaLinhas(std::string& saida, std::string_view trecho, bool semVazias) {
    while (!trecho.empty()) {
        std::size_t fim = trecho.find('\n');
        std::string_view linha = trecho.substr(0, fim);
        trecho.remove_prefix(fim == std::string_view::npos ? trecho.size() : fim + 1);
        if (!linha.empty() && linha.back() == '\r') {
            linha.remove_suffix(1);
        }
        bool soMarcacao = false;
        const std::string texto = textoDaLinha(linha, soMarcacao);
        if (soMarcacao || (semVazias && texto.find_first_not_of(' ') == std::string::npos)) {
            continue;
        }
        saida.append(texto).push_back('\n');
    }
}

} // namespace

Resultado<std::string> lePagina(const std::filesystem::path& arquivo) {
    // The data layer's blocks report a failed read (a folder, a device error) as an error
    // code; a stream would throw or hide it.
    auto blocos = BlocosArquivo::abre(arquivo, std::size_t{64} << 10);
    if (!blocos) {
        return blocos.erro();
    }
    std::string bytes;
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

std::optional<std::string> textoRelatorio(std::string_view pagina) {
    const std::size_t abre = procura(pagina, "<PRE>");
    if (abre == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t corpo = abre + 5;
    // A line break right after <PRE> is not part of the text.
    if (pagina.substr(corpo, 2) == "\r\n") {
        corpo += 2;
    } else if (pagina.substr(corpo, 1) == "\n") {
        corpo += 1;
    }
    const std::size_t fecha = procura(pagina, "</PRE>", corpo);
    const std::size_t fimCorpo = fecha == std::string_view::npos ? pagina.size() : fecha;

    std::string saida;
    // The heading runs from the body's start to the line that opens the block.
    const std::size_t cabecalho = procura(pagina, "<BODY");
    const std::size_t fimCabecalho = pagina.rfind('\n', abre);
    if (cabecalho != std::string_view::npos && fimCabecalho != std::string_view::npos &&
        fimCabecalho > cabecalho) {
        acrescentaLinhas(saida, pagina.substr(cabecalho, fimCabecalho - cabecalho), true);
    }
    if (!saida.empty()) {
        saida.push_back('\n');
    }
    acrescentaLinhas(saida, pagina.substr(corpo, fimCorpo - corpo), false);
    return saida;
}

} // namespace veldra
