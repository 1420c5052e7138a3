/*
 * Builds the listings of three registers (clients, agencies and groups) from their data files.
 * `membro` picks for each register the file, the prefix that marks its lines, the table name, the
 * columns and a `LayoutCadastro`. `montaCadastro` reads the file line by line, skips lines without
 * the prefix, turns each kept line into a row of values, counts the rows and ends with one count
 * item. `LayoutCadastro` renders that table as text: the head and a rule, each row in fixed
 * columns, and at the end either a closing rule with the count or the text for an empty register.
 */
#include "reports/cadastros.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/pecas.h"

namespace veldra {

namespace {

using namespace pecas;

constexpr ColunaRelatorio kColunasClientes[] = {
    {"Nome", TipoCampo::Texto},
    {"Conta", TipoCampo::Codigo},
    {"Grupo", TipoCampo::Codigo},
    {"Identificação"_w, TipoCampo::Codigo},
};
constexpr ColunaRelatorio kColunasAgencias[] = {
    {"Nome", TipoCampo::Texto},
    {"Código"_w, TipoCampo::Codigo},
};
constexpr ColunaRelatorio kColunasGrupos[] = {
    {"Grupo", TipoCampo::Codigo},
    {"Descrição"_w, TipoCampo::Texto},
};

// Each listing: its column head over a rule; its lines; the closing rule and the count, or the
// text for none.
class LayoutCadastro final : public LayoutTexto {
public:
    // Holds the settings that differ between registers; the three constants below fill it in.
    struct Forma {
        Cadastro cadastro;
        std::string_view cabecalho;
        std::size_t largura; // of both rules
        char fechamento;     // character of the closing rule
        std::string_view sufixo;
        std::string_view nenhum;
    };
    explicit constexpr LayoutCadastro(Forma forma) : m_forma(forma) {}

    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        corpo.linha(m_forma.cabecalho);
        corpo.linha(regua('_', m_forma.largura));
    }
    // `v` holds the values in the column order `montaCadastro` gives them. Clients print two lines
    // per record; agencies and groups print one.
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        switch (m_forma.cadastro) {
        case Cadastro::Clientes:
            // Name (30), account, two blanks, group; then the client's identification code.
            acrescentaAlinhaEsquerda(saida, v[0].texto, 30);
            saida.append(v[1].texto).append("  ").append(v[2].texto);
            corpo.linha(saida);
            // `saida` is reused for the second line, which the shared call after the switch
            // prints.
            saida.assign("Código: "_w).append(v[3].texto);
            break;
        case Cadastro::Agencias:
            // The agency name fills a 32-character field, and the code follows in 4 positions.
            acrescentaAlinhaEsquerda(saida, v[0].texto, 32);
            acrescentaZerosEsquerda(saida, v[1].texto, 4);
            break;
        case Cadastro::Grupos:
            acrescentaAlinhaEsquerda(saida, v[0].texto, 20);
            saida.append(v[1].texto);
            break;
        }
        corpo.linha(saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&,
               std::span<const ItemRelatorio> itens) const override {
        // `itens` holds the single count item that `montaCadastro` appends. A count of zero prints
        // only the "none" text, with no closing rule.
        const std::uint64_t contagem = contagemDe(itens[0]);
        if (contagem == 0) {
            corpo.linha(m_forma.nenhum);
            return;
        }
        corpo.linha(regua(m_forma.fechamento, m_forma.largura));
        std::string linhaContagem;
        acrescentaNumero(linhaContagem, contagem);
        linhaContagem.append(m_forma.sufixo);
        corpo.linha(linhaContagem);
    }

private:
    Forma m_forma;
};

// Clients and groups use rules 80 wide and agencies 66. Clients close with '_', the other two with
// '-'.
const LayoutCadastro kClientes(
    {Cadastro::Clientes, "NOME DO CLIENTE                         CONTA                          GRUPO", 80,
     '_', " Clientes. ", "Não existem clientes cadastrados. "_w});
const LayoutCadastro kAgencias({Cadastro::Agencias, "NOME DA AGÊNCIA                 CODIGO"_w, 66, '-',
                                " Agências. "_w, "Não existem agências cadastradas. "_w});
const LayoutCadastro kGrupos({Cadastro::Grupos, "GRUPO                  DESCRIÇÃO"_w, 80, '-', " Grupos. ",
                              "Não existem grupos cadastrados. "_w});

// `layout` refers to one of the three constants above, which last for the whole program.
struct Membro {
    std::string_view arquivo;
    std::string_view prefixo; // the first two characters of the lines taken; empty: every line
    std::string_view nomeTabela;
    std::span<const ColunaRelatorio> colunas;
    const LayoutCadastro& layout;
};

Membro membro(Cadastro cadastro) {
    switch (cadastro) {
    case Cadastro::Clientes:
        // An empty prefix matches every line, so every line of the clients file is taken.
        return {kArquivoClientes, {}, "Clientes", kColunasClientes, kClientes};
    case Cadastro::Agencias:
        // Agencies and groups share the parameters file and are told apart by their prefixes "98"
        // and "99".
        return {kArquivoParametros, "98", "Agências"_w, kColunasAgencias, kAgencias};
    case Cadastro::Grupos:
        break;
    }
    // `Grupos` leaves the switch and lands on this return, so every path returns a value.
    return {kArquivoParametros, "99", "Grupos", kColunasGrupos, kGrupos};
}

std::string titulo(Cadastro cadastro, const TabelaParametros& parametros) {
    switch (cadastro) {
    case Cadastro::Clientes:
        return "VELDRA 9  - CLIENTES DE " + parametros.nomeConvenio();
    case Cadastro::Agencias:
        return std::string("VELDRA 9  - AGÊNCIAS CADASTRADAS"_w);
    case Cadastro::Grupos:
        break;
    }
    return "VELDRA 9  - GRUPOS CADASTRADOS";
}

} // namespace

DesfechoRelatorio montaCadastro(Construcao& c, Cadastro cadastro) {
    const Membro m = membro(cadastro);
    auto leitor = c.abreDados(m.arquivo);
    // A file that cannot be opened fails before `inicia`, so no page is started.
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia(titulo(cadastro, c.parametros));
    c.saida.tabela({m.nomeTabela, m.colunas, &m.layout});
    std::uint64_t contagem = 0;
    TextoConta conta;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        // Only lines with the prefix are listed or counted.
        if (!linha.starts_with(m.prefixo)) {
            continue;
        }
        switch (cadastro) {
        case Cadastro::Clientes: {
            const RegCliente cliente = RegCliente::ler(linha);
            const Valor valores[] = {Valor::deTexto(cliente.nome),
                                     Valor::deTexto(cliente.contaFormatadaEm(conta)),
                                     Valor::deTexto(cliente.grupo), Valor::deTexto(cliente.identificacao)};
            c.saida.linha(valores);
            break;
        }
        case Cadastro::Agencias: {
            // The agency name and code are read from fixed positions in the line.
            const Valor valores[] = {Valor::deTexto(Campo(linha, 8, 20)), Valor::deTexto(Campo(linha, 4, 4))};
            c.saida.linha(valores);
            break;
        }
        case Cadastro::Grupos: {
            const Valor valores[] = {Valor::deTexto(Campo(linha, 4, 10)),
                                     Valor::deTexto(Campo(linha, 14, 20))};
            c.saida.linha(valores);
            break;
        }
        }
        ++contagem;
    }
    // A read error found after the loop turns the result into a failure, even though rows were
    // already written.
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }
    const ItemRelatorio itens[] = {{m.nomeTabela, TipoCampo::Contagem, Valor::deContagem(contagem)}};
    c.saida.itens(itens);
    return desfecho;
}

} // namespace veldra
