/*
 * Writes and reads dates by the regional short-date pattern, and uses both to check the system
 * date at start-up. percorrePadrao splits a pattern into fields (runs of d, M or y) and literal
 * text. formataDataPadrao fills the fields from a date, while lerDataPadrao takes only the order
 * in which d, M and y first appear and assigns the text's three digit groups in that order.
 * verificaDataSistema formats today, tests the shape of the result, then reads a fixed date in the
 * same pattern and compares today with it.
 */
#include "desktop/verificacao_data.h"

#include "common/cp1252.h"
#include "common/texto.h"

#include <array>

namespace veldra {

namespace {

constexpr std::array<std::string_view, 7> kDiasSemana = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"_w};
constexpr std::array<std::string_view, 12> kMeses = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                     "jul", "ago", "set", "out", "nov", "dez"};

// 0 = Sunday.
int diaDaSemana(const Data& d) {
    // January and February count in the previous year, e.g. for 15/02/2024 y is 2023; the result
    // is taken modulo 7.
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = d.mes < 3 ? d.ano - 1 : d.ano;
    return (y + y / 4 - y / 100 + y / 400 + t[d.mes - 1] + d.dia) % 7;
}

std::string doisDigitos(int n) {
    // n % 100 keeps the last two digits, e.g. 2026 gives 26, and ZerosEsquerda pads the result to
    // two characters.
    return ZerosEsquerda(std::to_string(n % 100), 2);
}

// Calls `campo(letra, repeticoes)` for each pattern field and `literal(texto)` for the rest.
template <class Campo, class Literal>
void percorrePadrao(std::string_view padrao, Campo campo, Literal literal) {
    std::size_t i = 0;
    while (i < padrao.size()) {
        const char c = padrao[i];
        // Quoted text is literal; two quotes in a row give one quote, and a quote that is never
        // closed takes the rest of the pattern.
        if (c == '\'') {
            const std::size_t fim = padrao.find('\'', i + 1);
            if (fim == i + 1) {
                literal("'");
            } else {
                literal(padrao.substr(i + 1,
                                      fim == std::string_view::npos ? std::string_view::npos : fim - i - 1));
            }
            i = fim == std::string_view::npos ? padrao.size() : fim + 1;
        } else if (c == 'd' || c == 'M' || c == 'y') {
            std::size_t n = 1;
            while (i + n < padrao.size() && padrao[i + n] == c) {
                ++n;
            }
            campo(c, n);
            i += n;
        } else {
            // Any other character, letters included, is literal one at a time.
            literal(padrao.substr(i, 1));
            ++i;
        }
    }
}

} // namespace

std::string formataDataPadrao(const Data& data, std::string_view padrao) {
    std::string saida;
    percorrePadrao(
        padrao,
        [&](char letra, std::size_t n) {
            // Three or more d write the short weekday name and three or more M the short month
            // name; one writes the plain number, two write it padded.
            if (letra == 'd') {
                saida += n == 1   ? std::to_string(data.dia)
                         : n == 2 ? doisDigitos(data.dia)
                                  : std::string(kDiasSemana[static_cast<std::size_t>(diaDaSemana(data))]);
            } else if (letra == 'M') {
                saida += n == 1   ? std::to_string(data.mes)
                         : n == 2 ? doisDigitos(data.mes)
                                  : std::string(kMeses[static_cast<std::size_t>(data.mes - 1)]);
            } else {
                // Any year field other than yy, a single y included, writes at least four digits.
                saida += n == 2 ? doisDigitos(data.ano) : ZerosEsquerda(std::to_string(data.ano), 4);
            }
        },
        [&](std::string_view texto) { saida.append(texto); });
    return saida;
}

std::optional<Data> lerDataPadrao(std::string_view texto, std::string_view padrao) {
    std::string ordem;
    percorrePadrao(
        padrao,
        [&](char letra, std::size_t) {
            // Only the first appearance of each letter counts, so dd/MM/yyyy gives the order
            // "dMy"; a pattern lacking any of the three letters is refused.
            if (ordem.find(letra) == std::string::npos) {
                ordem.push_back(letra);
            }
        },
        [](std::string_view) {});
    if (ordem.size() != 3) {
        return std::nullopt;
    }
    std::array<int, 3> numeros{};
    std::size_t lidos = 0;
    std::size_t i = 0;
    // Any non-digit separates numbers, and a group holds at most five digits, a longer run going
    // on as the next group; e.g. "01/07/2014" gives 1, 7, 2014, while a fourth group refuses the
    // text.
    while (i < texto.size()) {
        if (texto[i] < '0' || texto[i] > '9') {
            ++i;
            continue;
        }
        if (lidos == 3) {
            return std::nullopt;
        }
        int n = 0;
        std::size_t digitos = 0;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && digitos < 5; ++i, ++digitos) {
            n = n * 10 + (texto[i] - '0');
        }
        numeros[lidos++] = n;
    }
    if (lidos != 3) {
        return std::nullopt;
    }
    Data data;
    for (std::size_t k = 0; k < 3; ++k) {
        (ordem[k] == 'd' ? data.dia : ordem[k] == 'M' ? data.mes : data.ano) = numeros[k];
    }
    // Values out of range, such as day 31 of month 2, are refused here.
    if (!ehDataReal(data.dia, data.mes, data.ano)) {
        return std::nullopt;
    }
    return data;
}

VerificacaoData verificaDataSistema(std::string_view padrao, const Data& hoje) {
    // E.g. dd/MM/yyyy gives "07/12/2026", which passes the shape test; d/M/yyyy gives "7/12/2026",
    // whose third character is not "/", so it fails.
    const std::string texto = formataDataPadrao(hoje, padrao);
    // The length test comes before the two indexed reads, which need at least six characters.
    if (texto.substr(0, 2) == "99" || texto.size() < 6 || texto[2] != '/' || texto[5] != '/') {
        return VerificacaoData::FormatoIncorreto;
    }
    // The fixed text is read in the pattern's own order: with MM/dd/yyyy it becomes month 1, day
    // 7.
    const auto limite = lerDataPadrao("01/07/2014", padrao);
    if (!limite) {
        return VerificacaoData::FormatoIncorreto;
    }
    return hoje < *limite ? VerificacaoData::DataIncorreta : VerificacaoData::Ok;
}

std::string_view mensagemVerificacaoData(VerificacaoData resultado) {
    switch (resultado) {
    case VerificacaoData::FormatoIncorreto:
        return "Atenção:\rA data do seu sistema não está configurada\rpara a correta utilização deste "
               "programa.\rPor favor, configure para o formato  DD/MM/AAAA ou dd/mm/yyyy."_w;
    case VerificacaoData::DataIncorreta:
        return "Atenção:\rA data do seu sistema não está correta\rPor favor, acerte e deixe no formato  "
               "DD/MM/AAAA ou dd/mm/yyyy."_w;
    case VerificacaoData::Ok:
        break;
    }
    // Ok has no message and yields an empty view.
    return {};
}

} // namespace veldra
