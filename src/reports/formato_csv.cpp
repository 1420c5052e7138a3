#include "reports/formato_csv.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/formato_dados.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace veldra {

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool mesmasColunas(std::span<const ColunaRelatorio> a, std::span<const ColunaRelatorio> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.nome == y.nome && x.tipo == y.tipo; });
}

// What one Windows-1252 byte of a text becomes in the CSV: up to three bytes (its UTF-8; a blank
// for a control byte, as the body writes it; two quotes for a quote), always copied as four, and
// in the last one how many count (bits 0-1) and whether the field must be quoted (kPedeAspas).
struct Forma {
    char bytes[4];
};
constexpr unsigned char kPedeAspas = 0x80;

const std::array<Forma, 256> kFormas = [] {
    std::array<Forma, 256> t{};
    for (unsigned c = 0; c < 256; ++c) {
        std::string_view saida = utf8DoByte(static_cast<unsigned char>(c));
        unsigned char marca = 0;
        if (c < 0x20 || c == 0x7F) {
            saida = " ";
        } else if (c == ';') {
            marca = kPedeAspas;
        } else if (c == '"') {
            saida = "\"\"";
            marca = kPedeAspas;
        }
        std::memcpy(t[c].bytes, saida.data(), saida.size());
        t[c].bytes[3] = static_cast<char>(marca | saida.size());
    }
    return t;
}();

// The most bytes a field of a text of `tamanho` bytes takes, its ";" included: three per byte,
// the quotes, and the last Forma's fourth byte; or a number.
constexpr std::size_t maximoCampo(std::size_t tamanho) {
    return 3 * tamanho + kMaximoNumero + 8;
}

// Apara, with the usual padding (a name filled with blanks to its width) taken eight at a time.
std::string_view semBrancos(std::string_view texto) {
    const auto oitoBrancos = [](const char* oito) {
        std::uint64_t bytes;
        std::memcpy(&bytes, oito, sizeof bytes);
        return bytes == 0x2020202020202020;
    };
    while (texto.size() >= 8 && oitoBrancos(texto.data() + texto.size() - 8)) {
        texto.remove_suffix(8);
    }
    return Apara(texto);
}

// A text or a code as a field, written at `p`: without the blanks around it, its bytes in UTF-8,
// and quoted when it holds ";" or a quote. The end.
char* escreveTexto(char* p, std::string_view texto) {
    char* q = p;
    unsigned marcas = 0;
    for (const char c : semBrancos(texto)) {
        const Forma& forma = kFormas[static_cast<unsigned char>(c)];
        std::memcpy(q, forma.bytes, sizeof forma.bytes);
        const auto marca = static_cast<unsigned char>(forma.bytes[3]);
        q += marca & 3;
        marcas |= marca;
    }
    if ((marcas & kPedeAspas) == 0) {
        return q;
    }
    // Rare: the field moves one byte on for its opening quote.
    std::memmove(p + 1, p, static_cast<std::size_t>(q - p));
    *p = '"';
    q[1] = '"';
    return q + 2;
}

} // namespace

char* FormatoCsv::linhaDe(std::size_t maximo) {
    if (m_linha.size() < maximo) {
        m_linha.resize(maximo);
    }
    return m_linha.data();
}

void FormatoCsv::tabela(const TabelaRelatorio& tabela) {
    if (!m_colunas.empty()) {
        m_escrevendo = mesmasColunas(m_colunas, tabela.colunas);
        return;
    }
    m_colunas.assign(tabela.colunas.begin(), tabela.colunas.end());
    m_escrevendo = true;
    std::size_t maximo = kMarcaUtf8.size();
    for (const auto& coluna : m_colunas) {
        maximo += maximoCampo(coluna.nome.size());
    }
    char* const inicio = linhaDe(maximo);
    char* p = std::copy(kMarcaUtf8.begin(), kMarcaUtf8.end(), inicio);
    for (std::size_t i = 0; i < m_colunas.size(); ++i) {
        if (i > 0) {
            *p++ = ';';
        }
        p = escreveTexto(p, m_colunas[i].nome);
    }
    m_destino.linhaSemControles({inicio, static_cast<std::size_t>(p - inicio)});
}

std::unique_ptr<SaidaRelatorio> FormatoCsv::paraParte(CorpoRelatorio& outro) const {
    if (m_colunas.empty()) {
        return nullptr;
    }
    auto parte = std::make_unique<FormatoCsv>(outro);
    parte->m_colunas = m_colunas;
    parte->m_escrevendo = m_escrevendo;
    return parte;
}

void FormatoCsv::linha(std::span<const Valor> valores) {
    if (!m_escrevendo) {
        return;
    }
    const std::size_t campos = std::min(m_colunas.size(), valores.size());
    std::size_t maximo = 0;
    for (std::size_t i = 0; i < campos; ++i) {
        maximo += maximoCampo(valores[i].texto.size());
    }
    char* const inicio = linhaDe(maximo);
    char* p = inicio;
    for (std::size_t i = 0; i < campos; ++i) {
        if (i > 0) {
            *p++ = ';';
        }
        const Valor& v = valores[i];
        switch (m_colunas[i].tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Codigo:
            p = escreveTexto(p, v.texto);
            break;
        case TipoCampo::Data:
            p = v.numero > 0 ? escreveDataAaaammdd(p, v.numero) : escreveTexto(p, v.texto);
            break;
        // Digits, a comma and a minus: nothing to quote.
        case TipoCampo::Dinheiro:
            p = escreveDecimal(p, v.numero);
            break;
        case TipoCampo::Contagem:
            p = std::to_chars(p, p + kMaximoNumero, v.numero).ptr;
            break;
        }
    }
    // Every control byte of the values is a blank by now.
    m_destino.linhaSemControles({inicio, static_cast<std::size_t>(p - inicio)});
}

} // namespace veldra
