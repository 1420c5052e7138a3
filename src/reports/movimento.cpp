/*
 * Lists every entry of one event date from the entry file with its name, formatted account,
 * amount, nature letter and state, then gives the count, total, service and date as items. The
 * reading goes through leLinhasDoArquivo with a callback that receives the reader, the output and
 * a ContagemETotal accumulator; what it returns supplies the count and total. LayoutMovimento
 * writes the rows and items as text.
 */
#include "reports/movimento.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leitura_em_partes.h"
#include "reports/pecas.h"

namespace veldra {

namespace {

using namespace pecas;

constexpr ColunaRelatorio kColunas[] = {
    {"Nome", TipoCampo::Texto},      {"Conta", TipoCampo::Codigo},     {"Valor", TipoCampo::Dinheiro},
    {"Natureza", TipoCampo::Codigo}, {"Situação"_w, TipoCampo::Texto},
};

// Positions in the items array of montaMovimento; kItens is their count.
enum Item { Contagem, Total, Servico, MovimentoDe, kItens };

// The head and detail line of "Arquivo a ser Gerado - Por Data"; the day's count and total.
class LayoutMovimento final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio& info, const TabelaRelatorio&) const override {
        escreveCabecalhoDeConvenio(corpo, info, kCabecalhoDoDia);
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        escreveDetalheDoDia(corpo, v[0], v[1], v[2], v[3]);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio& info,
               std::span<const ItemRelatorio> i) const override {
        const std::uint64_t contagem = contagemDe(i[Contagem]);
        // With no entries, the body is one line naming the date and no summary.
        if (contagem == 0) {
            corpo.linha(std::string("Não existem lançamentos para "_w).append(i[MovimentoDe].valor.texto));
            return;
        }
        corpo.linha(regua('_', 80));
        corpo.linha(linhaConvenio(info));
        corpo.linha(std::string("RESUMO DO RELATORIO DE ").append(i[Servico].valor.texto));
        std::string movimento("Movimento de ");
        movimento.append(i[MovimentoDe].valor.texto).append("  ");
        acrescentaNumero(movimento, contagem);
        movimento.append(kLancamentosPonto);
        corpo.linha(movimento);
        corpo.linha(linhaTotal("Total  R$ ", i[Total].valor.numero));
    }
};

const LayoutMovimento kLayout;

} // namespace

DesfechoRelatorio montaMovimento(Construcao& c, std::string_view data) {
    auto leitor = c.abreDados(kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    // The table is opened before the file is read, so a failure while reading leaves a partial
    // report to be dropped.
    DesfechoRelatorio desfecho = c.inicia(std::string(kTituloLancamentosPara).append(data));
    desfecho.dataEvento = std::string(data);
    c.saida.tabela({"Lançamentos"_w, kColunas, &kLayout});
    const std::string_view letra = letraNatureza(c.parametros);
    // Only a debit agreement adds the day's amounts up; a credit one shows a total of 0,00.
    const bool somaValores = c.parametros.movimentoDeDebito();
    const auto lida = leLinhasDoArquivo<ContagemETotal>(
        c, *leitor, [&](LeitorLinhas& l, SaidaRelatorio& saida, ContagemETotal& soma) -> Resultado<void> {
            // One TextoConta serves every line's formatted account.
            TextoConta conta;
            std::string_view linha;
            while (l.proxima(linha)) {
                // Only the date field is compared, as text, before the whole record is read; a
                // date written "1/3/2026" never matches "01/03/2026".
                if (RegLancamento::kData.de(linha) != data) {
                    continue;
                }
                const RegLancamento reg = RegLancamento::ler(linha);
                const Centavos centavos = reg.centavos();
                const Valor valores[] = {
                    Valor::deTexto(reg.nome),
                    Valor::deTexto(reg.contaFormatadaEm(conta)),
                    Valor::deDinheiro(reg.valor, centavos),
                    Valor::deTexto(letra),
                    Valor::deTexto(nomeSituacao(reg.situacao())),
                };
                saida.linha(valores);
                // Every matching line is counted, whatever its state.
                ++soma.contagem;
                if (somaValores) {
                    soma.total = somaSaturada(soma.total, centavos);
                }
            }
            return fimDaLeitura(l);
        });
    if (!lida) {
        return falhou(lida.erro());
    }
    const ItemRelatorio itens[kItens] = {
        {"Lançamentos"_w, TipoCampo::Contagem, Valor::deContagem(lida->contagem)},
        {"Total", TipoCampo::Dinheiro, Valor::deDinheiro(lida->total)},
        {"Serviço"_w, TipoCampo::Texto, Valor::deTexto(c.parametros.servico())},
        {"Movimento de", TipoCampo::Data, Valor::deData(data, chaveDaData(data).value_or(0))},
    };
    c.saida.itens(itens);
    return desfecho;
}

} // namespace veldra
