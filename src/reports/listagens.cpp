/*
 * Builds the entry listings. Each Listagem picks a data file, a title, a text layout and its
 * columns, and montaListagem reads the file through listaLinhas, which keeps the lines whose
 * return code the member selects and whose date lies in the period. Each kept line becomes one row
 * and adds to a count and a total. The output is told, in this order, the report's start, the
 * table, the rows, and then the items.
 */
#include "reports/listagens.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leitura_em_partes.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

namespace veldra {

namespace {

using namespace pecas;

constexpr std::string_view kCabecalhoA =
    "NOME DO CLIENTE                        CONTA                VALOR    DATA";
// Only the spacing differs from kCabecalhoA; the rows under either header are laid out by the same
// code.
constexpr std::string_view kCabecalhoB =
    "NOME DO CLIENTE                      CONTA                VALOR    DATA";

// Every listing: the name, the account, the amount and the date, then what the member adds.
constexpr ColunaRelatorio kColunasTodos[] = {
    {"Nome", TipoCampo::Texto}, {"Conta", TipoCampo::Codigo},    {"Valor", TipoCampo::Dinheiro},
    {"Data", TipoCampo::Data},  {"Código"_w, TipoCampo::Codigo}, {"Situação"_w, TipoCampo::Texto},
};
constexpr ColunaRelatorio kColunasRejeitados[] = {
    {"Nome", TipoCampo::Texto}, {"Conta", TipoCampo::Codigo},    {"Valor", TipoCampo::Dinheiro},
    {"Data", TipoCampo::Data},  {"Código"_w, TipoCampo::Codigo}, {"Motivo", TipoCampo::Texto},
};
// Concluidos and Pendentes show only the first four columns: listaLinhas builds six values for
// every row and passes on only as many as the member has columns.
constexpr std::size_t kColunasSimples = 4;

// Name (30), account, two blanks, amount (11), a blank, the date as stored; the rejected
// listing adds a blank and the text of the return code.
class LayoutListagem final : public LayoutTexto {
public:
    LayoutListagem(std::string_view cabecalho, bool comMotivo)
        : m_cabecalho(cabecalho), m_comMotivo(comMotivo) {}

    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        corpo.linha(m_cabecalho);
        corpo.linha(regua('_', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // v[5] exists only for the rejected listing, whose rows carry six values; the other
        // members of this layout pass four. The size is the most the line may take, with
        // maximoValor bounding the amount: an account of 19 bytes, an amount text of 15 and a date
        // of 10 give 30 + 19 + 2 + 49 + 1 + 10 = 111.
        const std::size_t motivo = m_comMotivo ? v[5].texto.size() + 1 : 0;
        LinhaFixa l =
            corpo.abreLinha(30 + v[1].texto.size() + 2 + LinhaFixa::maximoValor(v[2].texto.size(), 11) + 1 +
                            v[3].texto.size() + motivo);
        l.esquerda(v[0].texto, 30);
        l.texto(v[1].texto);
        l.texto("  ");
        l.valor(v[2].texto, 11);
        l.caractere(' ');
        l.texto(v[3].texto);
        if (m_comMotivo) {
            l.caractere(' ');
            l.texto(v[5].texto);
        }
        corpo.fechaLinha(l);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&,
               std::span<const ItemRelatorio> itens) const override {
        // The items come in the order itensDeListagem builds them in montaListagem: the count
        // first, then the total.
        escreveFechamentoDeListagem(corpo, contagemDe(itens[0]), itens[1].valor.numero, regua('_', 80),
                                    "Total  R$ ");
    }

private:
    std::string_view m_cabecalho;
    bool m_comMotivo;
};

const LayoutListagem kLayoutA{kCabecalhoA, false};
const LayoutListagem kLayoutB{kCabecalhoB, false};
const LayoutListagem kLayoutRejeitados{kCabecalhoB, true};

struct Membro {
    std::string_view arquivo;
    std::string_view titulo; // followed by the agreement name
    const LayoutListagem& layout;
    std::span<const ColunaRelatorio> colunas;
};

Membro membro(Listagem listagem) {
    const std::span<const ColunaRelatorio> simples(kColunasTodos, kColunasSimples);
    switch (listagem) {
    case Listagem::Todos:
        return {kArquivoLancamentos, "VELDRA 9  - TODOS LANÇAMENTOS DE "_w, kLayoutA, kColunasTodos};
    case Listagem::Removidos:
        return {kArquivoRemovidos, "VELDRA 9  - TODOS LANÇAMENTOS DE "_w, kLayoutA, kColunasTodos};
    case Listagem::Concluidos:
        return {kArquivoLancamentos, "VELDRA 9 - LANÇAMENTOS CONCLUÍDOS DE "_w, kLayoutB, simples};
    case Listagem::Rejeitados:
        return {kArquivoLancamentos, "VELDRA 9 - LANÇAMENTOS REJEITADOS DE "_w, kLayoutRejeitados,
                kColunasRejeitados};
    case Listagem::Pendentes:
        break;
    }
    return {kArquivoLancamentos, "VELDRA 9  - LANÇAMENTOS PENDENTES "_w, kLayoutB, simples};
}

// Whether the member lists an entry of this return code. Lines it passes over never reach
// the date test. The status is worked out only by the members that select by it: Todos and
// Removidos take every line, of whatever status.
bool seleciona(Listagem listagem, std::string_view codigoRetorno) {
    switch (listagem) {
    case Listagem::Concluidos:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Concluido;
    case Listagem::Rejeitados:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Rejeitado;
    case Listagem::Pendentes:
        return RegLancamento::situacaoDe(codigoRetorno) == Situacao::Pendente;
    case Listagem::Todos:
    case Listagem::Removidos:
        break;
    }
    return true;
}

// The rows of the lines `leitor` hands out that the member lists in the period.
Resultado<void> listaLinhas(Listagem listagem, const Membro& m, const Intervalo& intervalo, ModoConvenio modo,
                            LeitorLinhas& leitor, SaidaRelatorio& saida, ContagemETotal& soma) {
    std::string motivo;
    TextoConta conta;
    LeitorDeDatas datas;
    std::string_view linha;
    while (leitor.proxima(linha)) {
        if (!seleciona(listagem, RegLancamento::kCodigoRetorno.de(linha))) {
            continue;
        }
        const std::string_view data = RegLancamento::kData.de(linha);
        // A line that seleciona passed over never has its date checked; a listed line whose date
        // gives no key stops the whole reading with an error on that date.
        const int chave = datas.chaveOuZero(data);
        if (chave == 0) {
            return erroDeData(leitor, data);
        }
        if (!intervalo.contem(chave)) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        const Centavos centavos = reg.centavos();
        const Valor valores[] = {
            Valor::deTexto(reg.nome),
            Valor::deTexto(reg.contaFormatadaEm(conta)),
            Valor::deDinheiro(reg.valor, centavos),
            Valor::deData(reg.data, chave),
            Valor::deTexto(reg.codigoRetorno),
            Valor::deTexto(listagem == Listagem::Rejeitados ? textoOcorrencia(reg.codigoRetorno, modo, motivo)
                                                            : nomeSituacao(reg.situacao())),
        };
        saida.linha(std::span(valores, m.colunas.size()));
        ++soma.contagem;
        // The total stops at its limit instead of wrapping, the same saturating sum
        // ContagemETotal::junta uses when it joins pieces.
        soma.total = somaSaturada(soma.total, centavos);
    }
    return fimDaLeitura(leitor);
}

} // namespace

DesfechoRelatorio montaListagem(Construcao& c, Listagem listagem, const Periodo& periodo) {
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        // An unreadable period stops the report before the data file is opened or the output is
        // told anything.
        return DesfechoRelatorio::interrompido(std::string(kSemPeriodo));
    }
    const Membro m = membro(listagem);
    auto leitor = c.abreDados(m.arquivo);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia(std::string(m.titulo).append(c.parametros.nomeConvenio()));
    c.saida.tabela({"Lançamentos"_w, m.colunas, &m.layout});
    // leLinhasDoArquivo may run this on several threads, one piece each with its own
    // ContagemETotal, and join those in the file's order; listaLinhas only reads what it is given
    // and keeps its state in locals.
    const auto soma = leLinhasDoArquivo<ContagemETotal>(
        c, *leitor, [&](LeitorLinhas& l, SaidaRelatorio& saida, ContagemETotal& s) {
            return listaLinhas(listagem, m, *intervalo, c.modo, l, saida, s);
        });
    if (!soma) {
        // On an error the items are never written and the outcome from c.inicia is dropped.
        return falhou(soma.erro());
    }
    c.saida.itens(itensDeListagem(soma->contagem, soma->total));
    return desfecho;
}

} // namespace veldra
