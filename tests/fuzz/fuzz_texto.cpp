// The text, date and money routines over any bytes: FormataValor, CompletaData, DataValida,
// LimpaTexto and the other fixed-width routines, the reading of an entry's date and amount as
// the reports do it, and the Windows-1252 and UTF-8 conversions of the edges.
//
// Input: two bytes give the current year (0 to 9999), one byte a width; the rest is the text.
// Rules: each routine agrees with a plain reference written from its rule, and the fast
// paths (ten-digit amounts, dd/mm/yyyy dates, the date memory of the period reports) agree
// with the general ones.

#include "common/cp1252.h"
#include "common/data.h"
#include "common/dinheiro.h"
#include "common/texto.h"
#include "reports/pecas.h"
#include "reports/retorno.h"
#include "suporte_fuzz.h"

#include <limits>
#include <optional>

namespace {

using namespace veldra;
using veldra::fuzz::centavosDeReferencia;
using veldra::fuzz::visivel;

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

// FormataValor by its rule: the digits without leading zeros; up to 20 of them with a comma
// before the last two and a "." between groups of three; more, as they are; a "-" first or
// last in the text makes it negative.
std::string formataDeReferencia(std::string_view texto) {
    std::string d = SoNumeros(texto);
    d.erase(0, std::min(d.find_first_not_of('0'), d.size()));
    const bool negativo = !texto.empty() && (texto.front() == '-' || texto.back() == '-');
    std::string s;
    if (d.size() > 20) {
        s = d;
    } else {
        while (d.size() < 3) {
            d.insert(d.begin(), '0');
        }
        const std::string inteiro = d.substr(0, d.size() - 2);
        for (std::size_t i = 0; i < inteiro.size(); ++i) {
            if (i > 0 && (inteiro.size() - i) % 3 == 0) {
                s.push_back('.');
            }
            s.push_back(inteiro[i]);
        }
        s.append(",").append(d.substr(d.size() - 2));
    }
    if (negativo) {
        s.push_back('-');
    }
    return s;
}

bool bissexto(int ano) {
    return ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
}

// A date day/month/year: blanks and control characters around it ignored, day and month of
// one or two digits, a year of four, "/" between them, a real day of the years 1 to 9999.
std::optional<Data> dataDeReferencia(std::string_view texto) {
    const std::string_view t = Apara(texto);
    int partes[3] = {0, 0, 0};
    std::size_t larguras[3] = {0, 0, 0};
    std::size_t k = 0;
    for (const char c : t) {
        if (c == '/') {
            if (++k > 2) {
                return std::nullopt;
            }
        } else if (ehDigito(c)) {
            if (++larguras[k] > 4) {
                return std::nullopt;
            }
            partes[k] = partes[k] * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (k != 2 || larguras[0] < 1 || larguras[0] > 2 || larguras[1] < 1 || larguras[1] > 2 ||
        larguras[2] != 4) {
        return std::nullopt;
    }
    const int dia = partes[0];
    const int mes = partes[1];
    const int ano = partes[2];
    const int dias[] = {31, bissexto(ano) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (ano < 1 || mes < 1 || mes > 12 || dia < 1 || dia > dias[mes - 1]) {
        return std::nullopt;
    }
    return Data{ano, mes, dia};
}

bool dataValidaDeReferencia(std::string_view texto) {
    if (texto.size() == 8) {
        const std::string reescrito = std::string(texto.substr(0, 2)) + "/" +
                                      std::string(texto.substr(2, 2)) + "/" + std::string(texto.substr(4, 4));
        return dataDeReferencia(reescrito).has_value();
    }
    return dataDeReferencia(texto).has_value();
}

void verificaValor(std::string_view t, std::size_t largura) {
    const std::string formatado = FormataValor(t);
    VERIFICA(formatado == formataDeReferencia(t), visivel(t) + " -> " + formatado);
    // Formatting a formatted amount gives it back.
    VERIFICA(FormataValor(formatado) == formatado, formatado);
    std::string alinhado = "x";
    acrescentaFormataValor(alinhado, t, largura);
    const std::string esperado =
        "x" + std::string(largura > formatado.size() ? largura - formatado.size() : 0, ' ') + formatado;
    VERIFICA(alinhado == esperado, visivel(alinhado));

    const Centavos centavos = valorEmCentavos(t);
    VERIFICA(centavos == centavosDeReferencia(t), visivel(t));
    // The shown amount holds the same value; an exact amount is shown as its text is.
    VERIFICA(valorEmCentavos(formatado) == centavos, formatado);
    if (centavos != 0 && SoNumeros(t).size() <= 18) {
        VERIFICA(formataCentavos(centavos) == formatado, formatado);
    }
    VERIFICA(valorEmCentavos(formataCentavos(centavos)) == centavos, formataCentavos(centavos));
}

void verificaDatas(std::string_view t, int ano) {
    VERIFICA(DataValida(t) == dataValidaDeReferencia(t), visivel(t));
    const auto lida = lerData(t);
    const auto referencia = dataDeReferencia(t);
    VERIFICA(lida == referencia, visivel(t));
    if (lida) {
        VERIFICA(lerData(formataData(*lida)) == lida, formataData(*lida));
    }
    const auto chave = pecas::chaveDaData(t);
    VERIFICA(chave.has_value() == referencia.has_value(), visivel(t));
    if (chave) {
        VERIFICA(*chave == referencia->ano * 10000 + referencia->mes * 100 + referencia->dia, visivel(t));
    }

    const std::string completa = CompletaData(t, ano);
    VERIFICA(completa.size() == 10, visivel(t) + " -> " + visivel(completa));
    if (completa != kDataInvalida) {
        const auto d = lerData(completa);
        VERIFICA(d.has_value() && formataData(*d) == completa, visivel(t) + " -> " + completa);
        VERIFICA(DataValida(completa), completa);
        // A completed date is complete: completing it again gives it back.
        VERIFICA(CompletaData(completa, ano) == completa, completa);
    }
}

// The date memory of the period reports answers as the plain reading for every text.
void verificaMemoriaDeDatas(std::string_view t) {
    pecas::LeitorDeDatas memoria;
    for (int volta = 0; volta < 2; ++volta) {
        for (std::size_t i = 0; i < t.size(); i += 7) {
            const std::string_view pedaco = t.substr(i, 10);
            VERIFICA(memoria.chave(pedaco) == pecas::chaveDaData(pedaco), visivel(pedaco));
        }
    }
}

void verificaTextos(std::string_view t, std::size_t largura) {
    const std::string limpo = LimpaTexto(t);
    VERIFICA(limpo.size() == t.size(), visivel(limpo));
    constexpr std::string_view permitidos =
        " 1234567890qwertyuioplkjhgfdsazxcvbnmQWERTYUIOPLKJHGFDSAZXCVBNM,.;:></+-*[]!@#$%&()-_={}|\\";
    for (std::size_t i = 0; i < limpo.size(); ++i) {
        VERIFICA(permitidos.find(limpo[i]) != std::string_view::npos, visivel(limpo));
        if (permitidos.find(t[i]) != std::string_view::npos) {
            VERIFICA(limpo[i] == t[i], visivel(t));
        }
    }
    VERIFICA(LimpaTexto(limpo) == limpo, visivel(limpo));

    for (const std::string& alinhado :
         {AlinhaDireita(t, largura), AlinhaEsquerda(t, largura), ZerosEsquerda(t, largura)}) {
        VERIFICA(alinhado.size() == largura, visivel(alinhado));
    }
    if (t.size() >= largura) {
        VERIFICA(AlinhaDireita(t, largura) == t.substr(0, largura), visivel(t));
    } else {
        VERIFICA(AlinhaDireita(t, largura).ends_with(t) && AlinhaEsquerda(t, largura).starts_with(t),
                 visivel(t));
    }
    const std::string centro = Centraliza(t, largura);
    VERIFICA(centro.size() <= largura && centro.find(Apara(t).substr(0, largura)) != std::string::npos,
             visivel(centro));

    const std::string numeros = SoNumeros(t);
    for (const char c : numeros) {
        VERIFICA(ehDigito(c), visivel(numeros));
    }
    VERIFICA(TiraPontos(t).find('.') == std::string::npos, visivel(t));
    const std::size_t primeiro = t.find_first_not_of('0');
    VERIFICA(TiraZeros(t) == (primeiro == std::string_view::npos ? "0" : t.substr(primeiro)), visivel(t));
    VERIFICA(Replica(3, t).size() == 3 * t.size(), visivel(t));
    if (t.size() >= 8) {
        VERIFICA(FormataConta(t).size() == t.size() + 3, visivel(t));
    }
    // The edge conversions: every Windows-1252 text goes to UTF-8 and comes back whole; any
    // bytes taken as UTF-8 give one byte per character or per byte that is not UTF-8.
    VERIFICA(deUtf8(paraUtf8(t)) == t, visivel(t));
    VERIFICA(deUtf8(t).size() <= t.size(), visivel(t));
    VERIFICA(!MensagemRetorno(t, ModoConvenio::Debito).empty() &&
                 !MensagemRetorno(t, ModoConvenio::Folha).empty(),
             visivel(t));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 3) {
        return 0;
    }
    const int ano = (dados[0] * 256 + dados[1]) % 10000;
    const std::size_t largura = dados[2] % 48;
    const std::string_view t = fuzz::comoTexto(dados + 3, tamanho - 3);
    verificaValor(t, largura);
    verificaDatas(t, ano);
    verificaMemoriaDeDatas(t);
    verificaTextos(t, largura);
    return 0;
}
