/*
 * Reads the client list and writes the client statement. clientesDaLista and existeCliente each
 * read the client file to its end or first match and check the read for errors afterwards.
 * montaExtratoCliente reads the entries file or the removed-entries file and keeps the lines whose
 * trimmed name equals the chosen one. It writes each kept line as a row laid out by LayoutExtrato,
 * adds up the count and a saturating total, and ends with the count and total items.
 */
#include "reports/extrato_cliente.h"

#include "common/ordem_alfabetica.h"
#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leitura_em_partes.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

#include <algorithm>

namespace veldra {

using namespace pecas;

Resultado<std::vector<ClienteDaLista>> clientesDaLista(const TabelaParametros& parametros) {
    auto leitor = abreDados(parametros, kArquivoClientes);
    if (!leitor) {
        return leitor.erro();
    }
    // Each sort key is computed once per client, not on every comparison.
    std::vector<std::pair<std::string, ClienteDaLista>> lista;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const RegCliente cliente = RegCliente::ler(linha);
        lista.emplace_back(chaveOrdemAlfabetica(cliente.nome),
                           ClienteDaLista{std::string(cliente.nome), cliente.contaFormatada()});
    }
    // A read error after the loop fails the whole list, even when lines were read.
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    // Names equal but for letter case stay in the order of the file.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ClienteDaLista> clientes;
    clientes.reserve(lista.size());
    for (auto& [chave, cliente] : lista) {
        clientes.push_back(std::move(cliente));
    }
    return clientes;
}

// Both sides are trimmed; the comparison is otherwise exact, letter case included.
bool mesmoCliente(std::string_view item, std::string_view nome) {
    return Apara(item) == Apara(nome);
}

Resultado<bool> existeCliente(const TabelaParametros& parametros, std::string_view nome) {
    auto leitor = abreDados(parametros, kArquivoClientes);
    if (!leitor) {
        return leitor.erro();
    }
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (mesmoCliente(RegCliente::ler(linha).nome, nome)) {
            // Returns at the first match without checking the read for errors; a later read error
            // is only reported when no line matched.
            return true;
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    return false;
}

namespace {

// Six columns for the table. The text layout only prints the first five values; the code column
// goes only to the table.
constexpr ColunaRelatorio kColunas[] = {
    {"Nome", TipoCampo::Texto}, {"Conta", TipoCampo::Codigo},     {"Valor", TipoCampo::Dinheiro},
    {"Data", TipoCampo::Data},  {"Situação"_w, TipoCampo::Texto}, {"Código"_w, TipoCampo::Codigo},
};

// Name (26), account, two blanks, amount (11), a blank, the date right-aligned in 10, a blank,
// "Pendente" or the text of the return code.
class LayoutExtrato final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        corpo.linha("NOME DO CLIENTE                 CONTA                VALOR    DATA   TIPO");
        corpo.linha(regua('_', 75));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // The line's width is the sum of the parts written below. For example, a 9-character
        // account and "Pendente", with maximoValor giving 11, make 26 + 9 + 2 + 11 + 1 + 10 + 1 +
        // 8 = 68.
        LinhaFixa l =
            corpo.abreLinha(26 + v[1].texto.size() + 2 + LinhaFixa::maximoValor(v[2].texto.size(), 11) + 1 +
                            10 + 1 + v[4].texto.size());
        l.esquerda(v[0].texto, 26);
        l.texto(v[1].texto);
        l.texto("  ");
        l.valor(v[2].texto, 11);
        l.caractere(' ');
        l.direita(v[3].texto, 10);
        l.caractere(' ');
        l.texto(v[4].texto);
        corpo.fechaLinha(l);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&,
               std::span<const ItemRelatorio> itens) const override {
        // itens[0] is the count and itens[1] the total, in the order itensDeListagem gives them in
        // montaExtratoCliente.
        escreveFechamentoDeListagem(corpo, contagemDe(itens[0]), itens[1].valor.numero, regua('=', 75),
                                    "Total R$ ");
    }
};

// A single static layout whose address the table keeps, so it must outlive every report.
const LayoutExtrato kLayout;

} // namespace

DesfechoRelatorio montaExtratoCliente(Construcao& c, std::string_view itemEscolhido, bool removidos) {
    auto leitor = c.abreDados(removidos ? kArquivoRemovidos : kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia("VELDRA9 - CLIENTE DE " + c.parametros.nomeConvenio());
    c.saida.tabela({"Lançamentos"_w, kColunas, &kLayout});
    // The chosen name is trimmed once; each line's name field is trimmed only when the
    // first-letter test cannot reject it.
    const std::string_view nome = Apara(itemEscolhido);
    const auto lida = leLinhasDoArquivo<ContagemETotal>(
        c, *leitor, [&](LeitorLinhas& l, SaidaRelatorio& saida, ContagemETotal& soma) -> Resultado<void> {
            std::string motivo;
            TextoConta conta;
            LeitorDeDatas datas;
            std::string_view linha;
            while (l.proxima(linha)) {
                const std::string_view campoNome = RegLancamento::kNome.de(linha);
                // Most lines differ in their first letter; the trimmed comparison decides the rest.
                const bool outraLetra = !campoNome.empty() && !nome.empty() &&
                                        static_cast<unsigned char>(campoNome[0]) > 0x20 &&
                                        campoNome[0] != nome[0];
                if (outraLetra || Apara(campoNome) != nome) {
                    continue;
                }
                const RegLancamento reg = RegLancamento::ler(linha);
                // The same cents give both the row's amount and the running total.
                const Centavos centavos = reg.centavos();
                const Valor valores[] = {
                    Valor::deTexto(reg.nome),
                    Valor::deTexto(reg.contaFormatadaEm(conta)),
                    Valor::deDinheiro(reg.valor, centavos),
                    Valor::deData(reg.data, datas.chaveOuZero(reg.data)),
                    Valor::deTexto(reg.situacao() == Situacao::Pendente
                                       ? std::string_view("Pendente")
                                       : textoOcorrencia(reg.codigoRetorno, c.modo, motivo)),
                    Valor::deTexto(reg.codigoRetorno),
                };
                saida.linha(valores);
                ++soma.contagem;
                // The total saturates instead of overflowing when many large amounts add up.
                soma.total = somaSaturada(soma.total, centavos);
            }
            // A read error surfaces here, after the rows already written, and fails the statement
            // in montaExtratoCliente.
            return fimDaLeitura(l);
        });
    if (!lida) {
        return falhou(lida.erro());
    }
    // The count and total items follow the rows only when the read finished without error.
    c.saida.itens(itensDeListagem(lida->contagem, lida->total));
    return desfecho;
}

} // namespace veldra
