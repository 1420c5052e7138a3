#include "reports/cadastros.h"

#include "common/texto.h"
#include "reports/pecas.h"

namespace veldra {

namespace {

using namespace pecas;

struct Membro {
    std::string_view arquivo;
    std::string_view prefixo; // the first two characters of the lines taken; empty: every line
    std::string_view cabecalho;
    std::size_t largura; // of both rules
    char fechamento;     // character of the closing rule
    std::string_view sufixo;
    std::string_view nenhum;
};

Membro membro(Cadastro cadastro) {
    switch (cadastro) {
    case Cadastro::Clientes:
        return {kArquivoClientes,
                {},
                "NOME DO CLIENTE                         CONTA                          GRUPO",
                80,
                '_',
                " Clientes. ",
                "Não existem clientes cadastrados. "_w};
    case Cadastro::Agencias:
        return {kArquivoParametros,
                "98",
                "NOME DA AGÊNCIA                 CODIGO"_w,
                66,
                '-',
                " Agências. "_w,
                "Não existem agências cadastradas. "_w};
    case Cadastro::Grupos:
        break;
    }
    return {kArquivoParametros,
            "99",
            "GRUPO                  DESCRIÇÃO"_w,
            80,
            '-',
            " Grupos. ",
            "Não existem grupos cadastrados. "_w};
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

void escreveDetalhe(Cadastro cadastro, std::string_view linha, std::string& saida, CorpoRelatorio& corpo) {
    saida.clear();
    switch (cadastro) {
    case Cadastro::Clientes: {
        const RegCliente cliente = RegCliente::ler(linha);
        acrescentaAlinhaEsquerda(saida, cliente.nome, 30);
        acrescentaContaFormatada(saida, cliente.agencia, cliente.operacao, cliente.conta, cliente.dv);
        saida.append("  ").append(cliente.grupo);
        corpo.linha(saida);
        saida.assign("Código: "_w).append(cliente.identificacao);
        break;
    }
    case Cadastro::Agencias:
        acrescentaAlinhaEsquerda(saida, Campo(linha, 8, 20), 32);
        acrescentaZerosEsquerda(saida, Campo(linha, 4, 4), 4);
        break;
    case Cadastro::Grupos:
        acrescentaAlinhaEsquerda(saida, Campo(linha, 4, 10), 20);
        saida.append(Campo(linha, 14, 20));
        break;
    }
    corpo.linha(saida);
}

} // namespace

Resultado<ResultadoRelatorio> relatorioCadastro(const TabelaParametros& parametros, Cadastro cadastro,
                                                CorpoRelatorio& corpo) {
    const Membro m = membro(cadastro);
    ResultadoRelatorio resultado;
    resultado.titulo = titulo(cadastro, parametros);
    auto leitor = abreDados(parametros, m.arquivo);
    if (!leitor) {
        return leitor.erro();
    }
    corpo.linha(m.cabecalho);
    corpo.linha(regua('_', m.largura));
    std::uint64_t contagem = 0;
    std::string saida;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (!linha.starts_with(m.prefixo)) {
            continue;
        }
        escreveDetalhe(cadastro, linha, saida, corpo);
        ++contagem;
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    if (contagem == 0) {
        corpo.linha(m.nenhum);
        return resultado;
    }
    corpo.linha(regua(m.fechamento, m.largura));
    std::string linhaContagem;
    acrescentaNumero(linhaContagem, contagem);
    linhaContagem.append(m.sufixo);
    corpo.linha(linhaContagem);
    return resultado;
}

} // namespace veldra
