#include "reports/formato_csv.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/formato_dados.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace veldra {

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool mesmasColunas(std::span<const ColunaRelatorio> a, std::span<const ColunaRelatorio> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.nome == y.nome && x.tipo == y.tipo; });
}

} // namespace

// What a byte of a text asks of the CSV: nothing (copied), quoting (";" and the quote, doubled),
// a blank in its place (a control byte, as the body writes it), or UTF-8.
enum Classe : unsigned char { Simples, Aspas, Controle, Alto };

constexpr std::array<Classe, 256> kClasses = [] {
    std::array<Classe, 256> t{};
    for (int c = 0; c < 256; ++c) {
        t[static_cast<std::size_t>(c)] = c < 0x20 || c == 0x7F ? Controle : c >= 0x80 ? Alto : Simples;
    }
    t[';'] = Aspas;
    t['"'] = Aspas;
    return t;
}();

// Sixteen bytes tested at once (the compiler turns the lanes into SIMD instructions where the
// machine has them): whether all are plain.
using Bloco = unsigned char __attribute__((vector_size(16)));

bool blocoSimples(const char* dezesseis) {
    Bloco b;
    std::memcpy(&b, dezesseis, sizeof b);
    const auto outros = (b < 0x20) | (b >= 0x7F) | (b == ';') | (b == '"');
    std::uint64_t metades[2];
    std::memcpy(metades, &outros, sizeof metades);
    return (metades[0] | metades[1]) == 0;
}

// Where the first byte that is not plain is, or the size.
std::size_t primeiroNaoSimples(std::string_view texto) {
    std::size_t i = 0;
    while (i + sizeof(Bloco) <= texto.size() && blocoSimples(texto.data() + i)) {
        i += sizeof(Bloco);
    }
    while (i < texto.size() && kClasses[static_cast<unsigned char>(texto[i])] == Simples) {
        ++i;
    }
    return i;
}

void FormatoCsv::acrescentaCampo(std::string_view texto) {
    texto = Apara(texto);
    const std::size_t primeiro = primeiroNaoSimples(texto);
    if (primeiro == texto.size()) {
        m_linha.append(texto);
        return;
    }
    bool aspas = false;
    for (const char c : texto.substr(primeiro)) {
        aspas |= c == ';' || c == '"';
    }
    // Written in place: a byte takes at most three (UTF-8), a quote two, and the field's
    // quotes two more.
    const std::size_t antes = m_linha.size();
    m_linha.resize(antes + 3 * texto.size() + 2);
    char* p = m_linha.data() + antes;
    if (aspas) {
        *p++ = '"';
    }
    std::memcpy(p, texto.data(), primeiro);
    p += primeiro;
    for (std::size_t i = primeiro; i < texto.size(); ++i) {
        const char c = texto[i];
        switch (kClasses[static_cast<unsigned char>(c)]) {
        case Simples:
            *p++ = c;
            break;
        case Aspas:
            *p++ = c;
            if (c == '"') {
                *p++ = '"';
            }
            break;
        case Controle:
            *p++ = ' ';
            break;
        case Alto: {
            const std::string_view utf8 = utf8DoByte(static_cast<unsigned char>(c));
            std::memcpy(p, utf8.data(), utf8.size());
            p += utf8.size();
            break;
        }
        }
    }
    if (aspas) {
        *p++ = '"';
    }
    m_linha.resize(static_cast<std::size_t>(p - m_linha.data()));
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
    m_destino.linhaSemControles(m_linha);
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
        switch (m_colunas[i].tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Codigo:
            acrescentaCampo(valores[i].texto);
            break;
        case TipoCampo::Data:
            if (valores[i].numero > 0) {
                acrescentaDataAaaammdd(m_linha, valores[i].numero);
            } else {
                acrescentaCampo(valores[i].texto);
            }
            break;
        case TipoCampo::Dinheiro:
        case TipoCampo::Contagem:
            // Digits, a comma and a minus: nothing to quote.
            acrescentaValor(m_linha, m_colunas[i].tipo, valores[i], true);
            break;
        }
    }
    // Every control byte of the values is a blank by now.
    m_destino.linhaSemControles(m_linha);
}

} // namespace veldra
