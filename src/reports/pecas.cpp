/*
 * Helpers shared by the report bodies, writing their lines through CorpoRelatorio. Whole lines go
 * through linha, and fixed-width detail lines through abreLinha and fechaLinha. Dates become
 * yyyymmdd integers so that a period test is a plain integer comparison. Texts marked _w are
 * Windows-1252.
 */
#include "reports/pecas.h"

#include "common/data.h"
#include "common/texto.h"

#include <charconv>

namespace veldra {

ModoConvenio modoConvenio(const TabelaParametros& parametros) {
    return parametros.convenioDeFolha() ? ModoConvenio::Folha : ModoConvenio::Debito;
}

// Reads four characters of agora.data, taken by Campo at position 7, as the year. When they are
// not digits, from_chars leaves ano unchanged, so the result is 0.
int anoDe(const Agora& agora) {
    int ano = 0;
    const std::string_view t = Campo(agora.data, 7, 4);
    std::from_chars(t.data(), t.data() + t.size(), ano);
    return ano;
}

namespace pecas {

// Views into static 128-character strings, valid for the program's life. substr clamps, so a
// `vezes` above 128 gives 128 characters, and any character other than '_' or '-' gives '='.
std::string_view regua(char c, std::size_t vezes) {
    static const std::string sublinhado(128, '_');
    static const std::string hifens(128, '-');
    static const std::string iguais(128, '=');
    const std::string& r = c == '_' ? sublinhado : c == '-' ? hifens : iguais;
    return std::string_view(r).substr(0, vezes);
}

std::string linhaConvenio(const InfoRelatorio& info) {
    std::string linha(info.codigoConvenio);
    linha.append(" - ").append(info.nomeConvenio);
    return linha;
}

// Rejeitado is reached through the break, and also for any value outside the three listed.
std::string_view nomeSituacao(Situacao situacao) {
    switch (situacao) {
    case Situacao::Pendente:
        return "Pendente";
    case Situacao::Concluido:
        return "Concluído"_w;
    case Situacao::Rejeitado:
        break;
    }
    return "Rejeitado";
}

std::string linhaTotal(std::string_view rotulo, Centavos total) {
    std::string linha(rotulo);
    linha.append(formataCentavos(total));
    return linha;
}

void acrescentaNumero(std::string& linha, std::uint64_t n) {
    // 24 characters hold the 20 digits of the largest 64-bit value.
    char texto[24];
    const auto fim = std::to_chars(texto, texto + sizeof texto, n).ptr;
    linha.append(texto, fim);
}

void escreveFechamentoDeListagem(CorpoRelatorio& corpo, std::uint64_t contagem, Centavos total,
                                 std::string_view regra, std::string_view rotuloTotal) {
    // With a count of zero, only the no-entries line is written: no rule, count or total.
    if (contagem == 0) {
        corpo.linha(kSemLancamentos);
        return;
    }
    corpo.linha(regra);
    std::string linhaContagem;
    acrescentaNumero(linhaContagem, contagem);
    linhaContagem.append(kLancamentosPonto);
    corpo.linha(linhaContagem);
    corpo.linha(linhaTotal(rotuloTotal, total));
}

void acrescentaTotal(std::string& linha, Centavos valor, std::size_t largura) {
    const std::string texto = formataCentavos(valor);
    // An amount whose text is as long as the column or longer gets a leading blank. For example, a
    // 15-character amount in a 15-column field still stays apart from the column before it.
    if (texto.size() >= largura) {
        linha.push_back(' ');
    }
    acrescentaValorDireita(linha, texto, largura);
}

std::optional<int> chaveDaData(std::string_view texto) {
    const auto data = lerData(texto);
    if (!data) {
        return std::nullopt;
    }
    // For year 2024, month 3, day 7: 2024*10000 + 3*100 + 7 = 20240307. Numeric order then equals
    // date order.
    return data->ano * 10000 + data->mes * 100 + data->dia;
}

std::optional<Intervalo> lePeriodo(const Periodo& periodo) {
    // Only the start text must hold exactly eight digits, so an empty start (dialog closed without
    // OK) fails here. The end date is tested only by chaveDaData.
    if (SoNumeros(periodo.de).size() != 8) {
        return std::nullopt;
    }
    const auto de = chaveDaData(periodo.de);
    const auto ate = chaveDaData(periodo.ate);
    if (!de || !ate) {
        return std::nullopt;
    }
    return Intervalo{*de, *ate};
}

Erro erroDeData(const LeitorLinhas& leitor, std::string_view textoData) {
    // Built from a named text: clang 14 crashes on a std::string made straight from "..."_w here.
    constexpr std::string_view kTextoDataInvalida = "Data inválida na linha "_w;
    std::string m(kTextoDataInvalida);
    acrescentaNumero(m, leitor.numeroLinha());
    // The message gives the line number, the file name and the trimmed date text in quotes.
    m.append(" de ").append(nomeParaMensagem(leitor.arquivo().filename()));
    m.append(": \"").append(Apara(textoData)).append("\"");
    return Erro::deConteudo(std::move(m));
}

void escreveCabecalhoDeConvenio(CorpoRelatorio& corpo, const InfoRelatorio& info,
                                std::string_view cabecalho) {
    corpo.linha(linhaConvenio(info));
    corpo.linha(regua('_', 80));
    corpo.linha(cabecalho);
    corpo.linha(regua('_', 80));
}

void escreveDetalheDoDia(CorpoRelatorio& corpo, const Valor& nome, const Valor& conta, const Valor& valor,
                         const Valor& letra) {
    // The width is summed from the same pieces written below, in order: name 30, account, two
    // blanks, amount field, one blank, letter.
    LinhaFixa l = corpo.abreLinha(30 + conta.texto.size() + 2 +
                                  LinhaFixa::maximoValor(valor.texto.size(), 15) + 1 + letra.texto.size());
    l.esquerda(nome.texto, 30);
    l.texto(conta.texto);
    l.texto("  ");
    l.valor(valor.texto, 15);
    l.caractere(' ');
    l.texto(letra.texto);
    corpo.fechaLinha(l);
}

Resultado<LeitorLinhas> abreDados(const TabelaParametros& parametros, std::string_view nome) {
    auto leitor = LeitorLinhas::abre(parametros.arquivoDados(nome));
    // The line limit is set only on a reader that opened; a failed open is returned unchanged.
    if (leitor) {
        leitor->limitaLinhas(kLimiteLinha);
    }
    return leitor;
}

} // namespace pecas

} // namespace veldra
