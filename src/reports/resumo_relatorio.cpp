// The summary of the agreement as a report: its figures as rows, and its fixed-width body.

#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/pecas.h"
#include "reports/resumo.h"

namespace veldra {

namespace {

using namespace pecas;

// Shared by the group table and the Removidos table.
constexpr ColunaRelatorio kColunasSituacao[] = {
    {"Situação"_w, TipoCampo::Texto},
    {"Lançamentos"_w, TipoCampo::Contagem},
    {"Valor", TipoCampo::Dinheiro},
};
// The two month column sets differ only in the second name. LayoutMeses builds its heading from
// that name.
constexpr ColunaRelatorio kColunasMesesDebito[] = {
    {"Mês"_w, TipoCampo::Texto},
    {"Pagos", TipoCampo::Dinheiro},
    {"Rejeitados", TipoCampo::Dinheiro},
};
constexpr ColunaRelatorio kColunasMesesFolha[] = {
    {"Mês"_w, TipoCampo::Texto},
    {"Creditados", TipoCampo::Dinheiro},
    {"Rejeitados", TipoCampo::Dinheiro},
};

// Above the groups: today, the last remittance and the last return log.
enum ItemCabecalho { Hoje, UltimoNsa, GeradoEm, UltimoLog, kItensCabecalho };

// A label (48), a number (16) and an amount (16), or a label and two amounts: 80 characters.
void escreveLinhaDeTres(CorpoRelatorio& corpo, std::string_view rotulo, const Valor& meio, bool meioEhValor,
                        Centavos valor, std::string& saida) {
    // The widths are 48 + 16 + 16 = 80. meioEhValor picks whether the middle column is written as
    // an amount or as a count.
    saida.clear();
    acrescentaAlinhaEsquerda(saida, rotulo, 48);
    if (meioEhValor) {
        acrescentaTotal(saida, meio.numero, 16);
    } else {
        std::string numero;
        acrescentaNumero(numero, static_cast<std::uint64_t>(meio.numero));
        acrescentaAlinhaDireita(saida, numero, 16);
    }
    acrescentaTotal(saida, valor, 16);
    corpo.linha(saida);
}

void escreveCabecalhoDeTres(CorpoRelatorio& corpo, std::string_view primeira, std::string_view segunda,
                            std::string_view terceira) {
    std::string linha;
    acrescentaAlinhaEsquerda(linha, primeira, 48);
    acrescentaAlinhaDireita(linha, segunda, 16);
    acrescentaAlinhaDireita(linha, terceira, 16);
    corpo.linha(linha);
    corpo.linha(regua('_', 80));
}

// Only ASCII letters are raised; accented letters stay as they are. Column names such as "Pagos"
// and "Creditados" have none.
std::string maiusculas(std::string_view texto) {
    std::string s(texto);
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

class LayoutSituacao final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio& t) const override {
        const auto& i = t.cabecalho;
        corpo.linha(std::string("Última remessa: NSA "_w)
                        .append(i[UltimoNsa].valor.texto)
                        .append(" gerada em ")
                        .append(i[GeradoEm].valor.texto));
        // textoLog is empty when there is no log date, which gives the "no log" sentence instead
        // of a date.
        corpo.linha(i[UltimoLog].valor.texto.empty()
                        ? std::string("Não há log de tratamento de retorno."_w)
                        : std::string("Último retorno tratado em "_w).append(i[UltimoLog].valor.texto));
        corpo.linha(regua('_', 80));
        escreveCabecalhoDeTres(corpo, std::string("SITUAÇÃO EM "_w).append(i[Hoje].valor.texto),
                               "LANÇAMENTOS"_w, "VALOR");
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaDeTres(corpo, v[0].texto, v[1], false, v[2].numero, saida);
    }
    // The count is read from the first item and the total from the second, as
    // itensDeListagem(lancamentos, valor) is called in montaResumo.
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('_', 80));
        std::string saida;
        escreveLinhaDeTres(corpo, "Total de Veldra3.bin", i[0].valor, false, i[1].valor.numero, saida);
    }
};

// The removed entries, under the total of Veldra3.bin, which does not hold them.
class LayoutRemovidos final : public LayoutTexto {
public:
    // No heading and no closing lines: the single row follows directly under the total of
    // Veldra3.bin.
    void cabecalho(CorpoRelatorio&, const InfoRelatorio&, const TabelaRelatorio&) const override {}
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaDeTres(corpo, std::string(v[0].texto).append(" (Veldra5.bin)"), v[1], false, v[2].numero,
                           saida);
    }
    void itens(CorpoRelatorio&, const InfoRelatorio&, std::span<const ItemRelatorio>) const override {}
};

class LayoutMeses final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio& t) const override {
        // The second column's name in capitals, "PAGOS" or "CREDITADOS" by mode, serves both the
        // title and the column heading.
        const std::string pagos = maiusculas(t.colunas[1].nome);
        corpo.linha("");
        corpo.linha(std::string(pagos).append(" E REJEITADOS POR MÊS, PELA DATA DO LANÇAMENTO"_w));
        escreveCabecalhoDeTres(corpo, "MÊS"_w, pagos, "REJEITADOS");
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaDeTres(corpo, v[0].texto, v[1], true, v[2].numero, saida);
    }
    // The first item is the paid total and the second the rejected total, the order of
    // totaisMeses.
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('_', 80));
        std::string saida;
        escreveLinhaDeTres(corpo, "Total dos 12 meses", i[0].valor, true, i[1].valor.numero, saida);
    }
};

class LayoutMaioresRejeicoes final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio& t) const override {
        corpo.linha("");
        // The period's two dates come from the table's header items "De" and "Até", in that order.
        corpo.linha(std::string("MAIORES REJEIÇÕES DE "_w)
                        .append(t.cabecalho[0].valor.texto)
                        .append(" A ")
                        .append(t.cabecalho[1].valor.texto));
        escreveCabecalhoMotivos(corpo);
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaMotivo(corpo, v, saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        // Under an empty list only this sentence is written.
        if (contagemDe(i[0]) == 0) {
            corpo.linha("Nenhum lançamento rejeitado no período."_w);
        }
    }
};

const LayoutSituacao kLayoutSituacao;
const LayoutRemovidos kLayoutRemovidos;
const LayoutMeses kLayoutMeses;
const LayoutMaioresRejeicoes kLayoutMaioresRejeicoes;

Valor valorDeData(const std::string& texto) {
    // Text whose date cannot be read, such as the empty textoLog, gets key 0.
    return Valor::deData(texto, chaveDaData(texto).value_or(0));
}

} // namespace

DesfechoRelatorio montaResumo(Construcao& c, const Data& hoje) {
    const ResumoConvenio r = calculaResumo(c.parametros, hoje, c.andamento);
    // A failure on either file stops the report before c.inicia, so nothing is written; a partial
    // summary is never shown.
    if (!r.falhaLancamentos.empty()) {
        return DesfechoRelatorio::interrompido(r.falhaLancamentos);
    }
    if (!r.falhaRemovidos.empty()) {
        return DesfechoRelatorio::interrompido(r.falhaRemovidos);
    }
    DesfechoRelatorio desfecho =
        c.inicia(std::string("VELDRA 9 - RESUMO DO CONVÊNIO "_w).append(c.parametros.nomeConvenio()));

    const std::string textoHoje = formataData(hoje);
    const std::string textoLog = r.dataUltimoLog ? formataData(*r.dataUltimoLog) : std::string();
    const ItemRelatorio cabecalho[kItensCabecalho] = {
        {"Data", TipoCampo::Data, valorDeData(textoHoje)},
        {"Última remessa (NSA)"_w, TipoCampo::Codigo, Valor::deTexto(r.ultimoNsa)},
        {"Gerada em", TipoCampo::Data, valorDeData(r.dataUltimoNsa)},
        {"Último retorno tratado em"_w, TipoCampo::Data, valorDeData(textoLog)},
    };
    c.saida.tabela({"Situação"_w, kColunasSituacao, &kLayoutSituacao, cabecalho});
    // The groups are listed in a fixed order, not in the enum's storage order.
    for (const Grupo g : {Grupo::AGerar, Grupo::AguardandoRetorno, Grupo::Pagos, Grupo::Rejeitados}) {
        const Valor valores[] = {Valor::deTexto(nomeGrupo(g, r.modo)),
                                 Valor::deContagem(r.grupo(g).lancamentos),
                                 Valor::deDinheiro(r.grupo(g).valor)};
        c.saida.linha(valores);
    }
    c.saida.itens(itensDeListagem(r.total.lancamentos, r.total.valor));

    // Without Veldra5.bin there are no removed entries.
    c.saida.tabela({"Removidos", kColunasSituacao, &kLayoutRemovidos});
    // The row is always written, with zeros when there is no Veldra5.bin.
    const Valor removidos[] = {Valor::deTexto("Removidos"), Valor::deContagem(r.removidos.lancamentos),
                               Valor::deDinheiro(r.removidos.valor)};
    c.saida.linha(removidos);

    const bool folha = r.modo == ModoConvenio::Folha;
    c.saida.tabela({"Meses",
                    folha ? std::span<const ColunaRelatorio>(kColunasMesesFolha) : kColunasMesesDebito,
                    &kLayoutMeses});
    Centavos pago = 0;
    Centavos rejeitado = 0;
    for (const MesResumo& m : r.meses) {
        // The first three characters are dropped, leaving the month and year of the formatted
        // first day.
        const std::string mes = formataData(Data{m.ano, m.mes, 1}).substr(3);
        const Valor valores[] = {Valor::deTexto(mes), Valor::deDinheiro(m.pago),
                                 Valor::deDinheiro(m.rejeitado)};
        c.saida.linha(valores);
        // The totals are built from the twelve rows as written, so they always match the table.
        pago = somaSaturada(pago, m.pago);
        rejeitado = somaSaturada(rejeitado, m.rejeitado);
    }
    const ItemRelatorio totaisMeses[] = {
        {folha ? "Creditados" : "Pagos", TipoCampo::Dinheiro, Valor::deDinheiro(pago)},
        {"Rejeitados", TipoCampo::Dinheiro, Valor::deDinheiro(rejeitado)},
    };
    c.saida.itens(totaisMeses);

    const std::string de = formataData(r.periodoRejeicoes.de);
    const std::string ate = formataData(r.periodoRejeicoes.ate);
    const ItemRelatorio periodo[] = {
        {"De", TipoCampo::Data, valorDeData(de)},
        {"Até"_w, TipoCampo::Data, valorDeData(ate)},
    };
    // Reuses the codes table's columns and row writer, with the 90-day period passed as header
    // items.
    c.saida.tabela({"Maiores rejeições"_w, kColunasMotivos, &kLayoutMaioresRejeicoes, periodo});
    for (const auto& m : r.maioresRejeicoes) {
        const Valor valores[] = {Valor::deTexto(m.codigo), Valor::deTexto(m.motivo),
                                 Valor::deContagem(m.lancamentos), Valor::deDinheiro(m.valor)};
        c.saida.linha(valores);
    }
    // The number of codes listed, at most five; 0 makes the layout write its sentence.
    const ItemRelatorio codigos[] = {
        {"Códigos"_w, TipoCampo::Contagem, Valor::deContagem(r.maioresRejeicoes.size())},
    };
    c.saida.itens(codigos);
    return desfecho;
}

} // namespace veldra
