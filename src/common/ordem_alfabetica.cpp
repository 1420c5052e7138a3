#include "common/ordem_alfabetica.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace veldra {

namespace {

// Accent marks, in the order they sort among otherwise equal letters.
enum Marca : std::uint8_t {
    Nenhuma = 1,
    Agudo,
    Grave,
    Circunflexo,
    Til,
    Trema,
    Anel,
    Cedilha,
    Barra,
    Caron,
    Ligadura,
    Sobrescrito, // ª º ¹ ² ³
};

// Primary weights: 0 ends a level of the key; blanks, then signs, then digits, then letters.
constexpr std::uint8_t kPesoBranco = 0x01;
constexpr std::uint8_t kPrimeiroSinal = 0x02;
constexpr std::uint8_t kPrimeiroDigito = 0x60;
constexpr std::uint8_t kPrimeiraLetra = 0x70;

// What one byte contributes to the key: up to two primary weights, each with its mark.
struct Peso {
    std::array<std::uint8_t, 2> primario{};
    std::uint8_t quantos = 0; // 0: passed over
    std::uint8_t marca = Nenhuma;
    std::uint8_t dobrado = 0; // the byte with its letter case folded
};

struct Letra {
    unsigned char maiuscula; // Windows-1252 byte of the upper-case form
    const char* base;        // one or two letters A-Z
    Marca marca;
};

// The accented and other letters of Windows-1252 above ASCII, by their upper-case form; the
// lower-case form of each is found by the table below.
constexpr Letra kLetras[] = {
    {0xC0, "A", Grave},       {0xC1, "A", Agudo},     {0xC2, "A", Circunflexo}, {0xC3, "A", Til},
    {0xC4, "A", Trema},       {0xC5, "A", Anel},      {0xC6, "AE", Ligadura},   {0xC7, "C", Cedilha},
    {0xC8, "E", Grave},       {0xC9, "E", Agudo},     {0xCA, "E", Circunflexo}, {0xCB, "E", Trema},
    {0xCC, "I", Grave},       {0xCD, "I", Agudo},     {0xCE, "I", Circunflexo}, {0xCF, "I", Trema},
    {0xD0, "D", Barra},       {0xD1, "N", Til},       {0xD2, "O", Grave},       {0xD3, "O", Agudo},
    {0xD4, "O", Circunflexo}, {0xD5, "O", Til},       {0xD6, "O", Trema},       {0xD8, "O", Barra},
    {0xD9, "U", Grave},       {0xDA, "U", Agudo},     {0xDB, "U", Circunflexo}, {0xDC, "U", Trema},
    {0xDD, "Y", Agudo},       {0xDE, "TH", Ligadura}, {0x8A, "S", Caron},       {0x8C, "OE", Ligadura},
    {0x8E, "Z", Caron},       {0x9F, "Y", Trema},
};

// Lower case of the letters above: 0x20 above the upper case, except these.
constexpr std::pair<unsigned char, unsigned char> kMinusculasForaDoPadrao[] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

// Letters that have no upper-case form of their own.
constexpr Letra kOutrasLetras[] = {
    {0xDF, "SS", Ligadura},
    {0x83, "F", Ligadura},
    {0xAA, "A", Sobrescrito},
    {0xBA, "O", Sobrescrito},
};

constexpr unsigned char minuscula(unsigned char maiuscula) {
    for (const auto& [mai, min] : kMinusculasForaDoPadrao) {
        if (mai == maiuscula) {
            return min;
        }
    }
    return static_cast<unsigned char>(maiuscula + 0x20);
}

bool ehBranco(unsigned c) {
    // Control characters, the blank, the non-breaking blank and the bytes with no character.
    return c <= 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D ||
           c == 0xA0;
}

bool passaPorCima(unsigned c) {
    // Hyphen, apostrophe, right single quote (a typed apostrophe), soft hyphen.
    return c == '-' || c == '\'' || c == 0x92 || c == 0xAD;
}

Peso letra(const char* base, Marca marca, unsigned char dobrado) {
    Peso p;
    for (; *base != '\0'; ++base) {
        p.primario[p.quantos++] = static_cast<std::uint8_t>(kPrimeiraLetra + (*base - 'A'));
    }
    p.marca = marca;
    p.dobrado = dobrado;
    return p;
}

std::array<Peso, 256> montaTabela() {
    std::array<Peso, 256> t{};
    for (unsigned c = 0; c < 256; ++c) {
        t[c].dobrado = static_cast<std::uint8_t>(c);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char base[] = {c, '\0'};
        const auto mai = static_cast<unsigned char>(c);
        t[mai] = letra(base, Nenhuma, mai);
        t[static_cast<unsigned char>(c - 'A' + 'a')] = letra(base, Nenhuma, mai);
    }
    for (const Letra& l : kLetras) {
        t[l.maiuscula] = letra(l.base, l.marca, l.maiuscula);
        t[minuscula(l.maiuscula)] = letra(l.base, l.marca, l.maiuscula);
    }
    for (const Letra& l : kOutrasLetras) {
        t[l.maiuscula] = letra(l.base, l.marca, l.maiuscula);
    }
    for (unsigned c = '0'; c <= '9'; ++c) {
        t[c].primario[0] = static_cast<std::uint8_t>(kPrimeiroDigito + (c - '0'));
        t[c].quantos = 1;
    }
    // Superscript digits are their digits.
    for (const auto& [c, d] : {std::pair{0xB9u, 1}, std::pair{0xB2u, 2}, std::pair{0xB3u, 3}}) {
        t[c].primario[0] = static_cast<std::uint8_t>(kPrimeiroDigito + d);
        t[c].quantos = 1;
        t[c].marca = Sobrescrito;
    }
    // What is left is a blank, passed over, or a sign; signs keep their byte order.
    std::uint8_t sinal = kPrimeiroSinal;
    for (unsigned c = 0; c < 256; ++c) {
        if (t[c].quantos != 0) {
            continue;
        }
        if (passaPorCima(c)) {
            // Last in the folded text: "DAVILA" before "D'AVILA".
            t[c].dobrado = 0xFF;
            continue;
        }
        t[c].quantos = 1;
        t[c].primario[0] = ehBranco(c) ? kPesoBranco : sinal++;
    }
    return t;
}

const std::array<Peso, 256>& tabela() {
    static const std::array<Peso, 256> t = montaTabela();
    return t;
}

// What one byte becomes in a search: its base letters (one or two), or itself.
struct LetraBusca {
    std::array<char, 2> letras{};
    std::uint8_t quantas = 1;
};

std::array<LetraBusca, 256> montaBusca() {
    std::array<LetraBusca, 256> t;
    const auto poe = [&](unsigned c, std::string_view base) {
        t[c].quantas = static_cast<std::uint8_t>(base.size());
        std::copy(base.begin(), base.end(), t[c].letras.begin());
    };
    for (unsigned c = 0; c < 256; ++c) {
        t[c].letras[0] = static_cast<char>(c);
    }
    for (unsigned c = 'a'; c <= 'z'; ++c) {
        t[c].letras[0] = static_cast<char>(c - 'a' + 'A');
    }
    for (const Letra& l : kLetras) {
        poe(l.maiuscula, l.base);
        poe(minuscula(l.maiuscula), l.base);
    }
    for (const Letra& l : kOutrasLetras) {
        poe(l.maiuscula, l.base);
    }
    return t;
}

const std::array<LetraBusca, 256>& tabelaBusca() {
    static const std::array<LetraBusca, 256> t = montaBusca();
    return t;
}

} // namespace

std::string_view letraDeBusca(char c) {
    const LetraBusca& l = tabelaBusca()[static_cast<unsigned char>(c)];
    return {l.letras.data(), l.quantas};
}

void acrescentaTextoDeBusca(std::string& saida, std::string_view texto) {
    const auto& t = tabelaBusca();
    const std::size_t antes = saida.size();
    // Room for two letters a byte; both are always copied, the count says how far to go on.
    saida.resize(antes + 2 * texto.size());
    char* p = saida.data() + antes;
    for (const char c : texto) {
        const LetraBusca& l = t[static_cast<unsigned char>(c)];
        p[0] = l.letras[0];
        p[1] = l.letras[1];
        p += l.quantas;
    }
    saida.resize(static_cast<std::size_t>(p - saida.data()));
}

std::string textoDeBusca(std::string_view texto) {
    std::string saida;
    acrescentaTextoDeBusca(saida, texto);
    return saida;
}

std::string chaveOrdemAlfabetica(std::string_view texto) {
    const auto& t = tabela();
    std::string primario;
    std::string marcas;
    std::string dobrado;
    primario.reserve(texto.size() + 1);
    marcas.reserve(texto.size() + 1);
    dobrado.reserve(texto.size());
    for (const char c : texto) {
        const Peso& p = t[static_cast<unsigned char>(c)];
        for (std::uint8_t i = 0; i < p.quantos; ++i) {
            primario.push_back(static_cast<char>(p.primario[i]));
            marcas.push_back(static_cast<char>(p.marca));
        }
        dobrado.push_back(static_cast<char>(p.dobrado));
    }
    // Every weight and mark is above 0, so a text that is the start of another comes first.
    primario.push_back('\0');
    marcas.push_back('\0');
    return primario + marcas + dobrado;
}

bool comecaComNaOrdem(std::string_view texto, std::string_view inicio) {
    const auto& t = tabela();
    // The next primary weight of `texto` is weight `peso` of byte `i`.
    std::size_t i = 0;
    std::uint8_t peso = 0;
    for (const char c : inicio) {
        const Peso& procurado = t[static_cast<unsigned char>(c)];
        for (std::uint8_t k = 0; k < procurado.quantos; ++k) {
            while (i < texto.size() && peso >= t[static_cast<unsigned char>(texto[i])].quantos) {
                ++i;
                peso = 0;
            }
            if (i == texto.size() ||
                t[static_cast<unsigned char>(texto[i])].primario[peso] != procurado.primario[k]) {
                return false;
            }
            ++peso;
        }
    }
    return true;
}

std::optional<std::size_t> ProcuraDigitada::digita(std::string_view texto, bool continua,
                                                   std::optional<std::size_t> atual,
                                                   const std::vector<std::string>& itens) {
    if (!continua) {
        m_digitado.clear();
    }
    const bool nova = m_digitado.empty();
    m_digitado.append(texto);
    const bool repetida =
        m_digitado.size() > 1 && m_digitado.find_first_not_of(m_digitado[0]) == std::string::npos;
    const std::string_view procurado = repetida ? std::string_view(m_digitado).substr(0, 1) : m_digitado;
    const std::size_t inicio = !atual ? 0 : nova || repetida ? *atual + 1 : *atual;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const std::size_t item = (inicio + i) % itens.size();
        if (comecaComNaOrdem(itens[item], procurado)) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace veldra
