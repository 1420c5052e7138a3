/*
 * Lists the entries whose remittance NSA is still blank, either only those of one event date or
 * all of them, and closes with a summary of the next remittance. aSerGerado opens the entries
 * file, starts the outcome with a title and declares one table with its columns and layout. It
 * then lets leLinhasDoArquivo drive listaAGerar over the lines, which writes each kept row and
 * adds to a shared ContagemETotal. The count and total then go into eight items, built in the
 * order of the Item enum that LayoutAGerar::itens indexes by, so the enum and that array must
 * change together.
 */
#include "reports/a_gerar.h"

#include "common/data.h"
#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leitura_em_partes.h"
#include "reports/pecas.h"
#include "reports/pedido_relatorio.h"

#include <array>

namespace veldra {

namespace {

using namespace pecas;

// The order here is the order of the values listaAGerar builds for the dated report; LayoutPorData
// reads v[0] to v[3] by position and leaves "Entra no total" out of the text.
constexpr ColunaRelatorio kColunasPorData[] = {
    {"Nome", TipoCampo::Texto},      {"Conta", TipoCampo::Codigo},         {"Valor", TipoCampo::Dinheiro},
    {"Natureza", TipoCampo::Codigo}, {"Entra no total", TipoCampo::Texto},
};
// Same as the dated columns with Data third; LayoutTodos prints v[0] to v[4], so "Entra no total"
// shows only where the columns are used, not in the text.
constexpr ColunaRelatorio kColunasTodos[] = {
    {"Nome", TipoCampo::Texto},     {"Conta", TipoCampo::Codigo},    {"Data", TipoCampo::Data},
    {"Valor", TipoCampo::Dinheiro}, {"Natureza", TipoCampo::Codigo}, {"Entra no total", TipoCampo::Texto},
};

// What stands under the rows: the count, the total of the amounts that count, and the summary
// of the next generation.
enum Item { Contagem, Total, Servico, PastaRemessa, MovimentoDe, UltimoNsa, GeradoEm, Programa, kItens };

// The head of both, then the summary block when something was listed.
class LayoutAGerar : public LayoutTexto {
public:
    // Only a view is kept, so the text passed in must outlive the layout; both subclasses pass a
    // constant.
    explicit LayoutAGerar(std::string_view cabecalho) : m_cabecalho(cabecalho) {}

    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio& info, const TabelaRelatorio&) const override {
        escreveCabecalhoDeConvenio(corpo, info, m_cabecalho);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio& info,
               std::span<const ItemRelatorio> i) const override {
        // With no entries listed the whole summary block is left out, and aSerGerado adds the "Não
        // existem" message to the outcome instead.
        const std::uint64_t contagem = contagemDe(i[Contagem]);
        if (contagem == 0) {
            return;
        }
        corpo.linha(regua('_', 80));
        corpo.linha(linhaConvenio(info));
        corpo.linha(std::string("RESUMO DO RELATORIO DE ").append(i[Servico].valor.texto));
        corpo.linha(std::string("A SER GERADO EM ").append(i[PastaRemessa].valor.texto));
        std::string movimento("Movimento de ");
        movimento.append(i[MovimentoDe].valor.texto).append("  com ");
        // For a count of 12 the line reads "Movimento de <date>  com 12" followed by
        // kLancamentosPonto.
        acrescentaNumero(movimento, contagem);
        movimento.append(kLancamentosPonto);
        corpo.linha(movimento);
        // The Total item's number is in centavos, as aSerGerado stores it with Valor::deDinheiro.
        corpo.linha(linhaTotal("Total  R$ ", i[Total].valor.numero));
        corpo.linha(std::string("O Último Nsa foi = "_w)
                        .append(i[UltimoNsa].valor.texto)
                        .append(" gerado em ")
                        .append(i[GeradoEm].valor.texto));
        corpo.linha(std::string("Será transmitido pelo programa "_w).append(i[Programa].valor.texto));
    }

private:
    std::string_view m_cabecalho;
};

// Name (30), account, two blanks, amount (15), a blank, the letter: 68 characters.
class LayoutPorData final : public LayoutAGerar {
public:
    LayoutPorData() : LayoutAGerar(kCabecalhoDoDia) {}
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        escreveDetalheDoDia(corpo, v[0], v[1], v[2], v[3]);
    }
};

// Name (30), account, a blank, the date zero-filled to 10, a blank, amount (15), a blank, the
// letter: 78 characters.
class LayoutTodos final : public LayoutAGerar {
public:
    LayoutTodos()
        : LayoutAGerar("NOME DO CLIENTE               CONTA               DATA                 VALOR") {}
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // The line's length is reserved up front: for a 12-character account, an amount text no
        // longer than 15 and a one-letter nature this is 30+12+1+10+1+15+1+1 = 71.
        LinhaFixa l = corpo.abreLinha(30 + v[1].texto.size() + 1 + 10 + 1 +
                                      LinhaFixa::maximoValor(v[3].texto.size(), 15) + 1 + v[4].texto.size());
        l.esquerda(v[0].texto, 30);
        l.texto(v[1].texto);
        l.caractere(' ');
        // The date goes right-aligned in 10 places, filled on the left with '0'.
        l.direita(v[2].texto, 10, '0');
        l.caractere(' ');
        l.valor(v[3].texto, 15);
        l.caractere(' ');
        l.texto(v[4].texto);
        corpo.fechaLinha(l);
    }
};

// The tables keep pointers to these layouts, so they live at namespace scope for the whole run.
const LayoutPorData kLayoutPorData;
const LayoutTodos kLayoutTodos;

// The rows of the entries not yet in a remittance file (of the day, `porData`) that `leitor`
// hands out.
Resultado<void> listaAGerar(LeitorLinhas& leitor, SaidaRelatorio& saida, std::string_view dataEvento,
                            bool porData, std::string_view letra, ContagemETotal& soma) {
    // Created once outside the loop and passed into each line's reading, instead of being rebuilt
    // per line.
    TextoConta conta;
    LeitorDeDatas datas;
    std::string_view linha;
    while (leitor.proxima(linha)) {
        // The date test comes first, only in the dated report, so lines of other dates are dropped
        // before the NSA test and the full parse.
        if (porData && RegLancamento::kData.de(linha) != dataEvento) {
            continue;
        }
        // An entry with a filled remittance NSA has already gone into a file and is not listed.
        if (!RegLancamento::nsaEmBranco(RegLancamento::kNsaRemessa.de(linha))) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        const Centavos centavos = reg.centavos();
        const Valor nome = Valor::deTexto(reg.nome);
        const Valor contaFormatada = Valor::deTexto(reg.contaFormatadaEm(conta));
        const Valor valor = Valor::deDinheiro(reg.valor, centavos);
        const Valor natureza = Valor::deTexto(letra);
        const Valor entra = Valor::deTexto(reg.entraNaSoma() ? "Sim" : "Não"_w);
        if (porData) {
            // Element order follows kColunasPorData; the undated branch puts the date third, as
            // kColunasTodos does.
            const Valor valores[] = {nome, contaFormatada, valor, natureza, entra};
            saida.linha(valores);
        } else {
            const Valor valores[] = {
                nome,  contaFormatada, Valor::deData(reg.data, datas.chaveOuZero(reg.data)),
                valor, natureza,       entra};
            saida.linha(valores);
        }
        // Every listed entry is counted, but only those with entraNaSoma() add to the total, and
        // they do so through somaSaturada rather than a plain +.
        ++soma.contagem;
        if (reg.entraNaSoma()) {
            soma.total = somaSaturada(soma.total, centavos);
        }
    }
    // The loop stops both at the end and on a failed read; fimDaLeitura tells which.
    return fimDaLeitura(leitor);
}

// The two members differ in the date test, the columns, the title and the message for no
// entries.
DesfechoRelatorio aSerGerado(Construcao& c, std::string_view dataEvento, bool porData) {
    // A file that cannot be opened fails before any title or table is started.
    auto leitor = c.abreDados(kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia(porData ? std::string(kTituloLancamentosPara).append(dataEvento)
                                                  : std::string("VELDRA 9  - LANÇAMENTOS PENDENTES "_w));
    if (porData) {
        // The outcome carries the completed date so the caller can take it as the new DataEvento.
        desfecho.dataEvento = std::string(dataEvento);
        c.saida.tabela({"Lançamentos"_w, kColunasPorData, &kLayoutPorData});
    } else {
        c.saida.tabela({"Lançamentos"_w, kColunasTodos, &kLayoutTodos});
    }
    // The nature letter comes from the parameters once and is the same for every row.
    const std::string_view letra = letraNatureza(c.parametros);
    const auto lida = leLinhasDoArquivo<ContagemETotal>(
        c, *leitor, [&](LeitorLinhas& l, SaidaRelatorio& saida, ContagemETotal& soma) {
            return listaAGerar(l, saida, dataEvento, porData, letra, soma);
        });
    if (!lida) {
        return falhou(lida.erro());
    }
    const std::uint64_t contagem = lida->contagem;
    const Centavos total = lida->total;
    const TabelaParametros& p = c.parametros;
    // Indexed by Item, so the entries must stay in the enum's order; dates that chaveDaData cannot
    // read get key 0.
    const ItemRelatorio itens[kItens] = {
        {"Lançamentos"_w, TipoCampo::Contagem, Valor::deContagem(contagem)},
        {"Total", TipoCampo::Dinheiro, Valor::deDinheiro(total)},
        {"Serviço"_w, TipoCampo::Texto, Valor::deTexto(p.servico())},
        {"A ser gerado em", TipoCampo::Texto, Valor::deTexto(p.pastaRemessa())},
        {"Movimento de", TipoCampo::Data, Valor::deData(dataEvento, chaveDaData(dataEvento).value_or(0))},
        {"Último NSA"_w, TipoCampo::Codigo, Valor::deTexto(p.ultimoNsa())},
        {"Gerado em", TipoCampo::Data,
         Valor::deData(p.dataUltimoNsa(), chaveDaData(p.dataUltimoNsa()).value_or(0))},
        {"Transmitido pelo programa", TipoCampo::Texto, Valor::deTexto(p.programaTransmissao())},
    };
    // The items go out even when nothing was listed; the text layout then prints nothing for them.
    c.saida.itens(itens);
    if (contagem == 0) {
        desfecho.mensagens.push_back(porData
                                         ? std::string("Não existem lançamentos para "_w).append(dataEvento)
                                         : std::string("Não existem lançamentos pendentes."_w));
    }
    return desfecho;
}

} // namespace

DesfechoRelatorio montaAGerarPorData(Construcao& c, std::string_view dataDigitada, int anoAtual) {
    // The typed date is completed with the current year; an invalid result interrupts the report
    // before the file is opened.
    const std::string data = CompletaData(dataDigitada, anoAtual);
    if (dataCompletaInvalida(data)) {
        return DesfechoRelatorio::interrompido(std::string(kMensagemDataInvalidaTenteNovamente));
    }
    return aSerGerado(c, data, true);
}

// The date is not checked here; it is only printed in the summary.
DesfechoRelatorio montaAGerarTodos(Construcao& c, std::string_view dataEvento) {
    return aSerGerado(c, dataEvento, false);
}

} // namespace veldra
