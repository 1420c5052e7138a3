#include "reports/extrato_cliente.h"

#include "common/ordem_alfabetica.h"
#include "common/texto.h"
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
    std::vector<std::pair<std::string, ClienteDaLista>> lista;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const RegCliente cliente = RegCliente::ler(linha);
        lista.emplace_back(chaveOrdemAlfabetica(cliente.nome),
                           ClienteDaLista{std::string(cliente.nome), cliente.contaFormatada()});
    }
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
            return true;
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    return false;
}

Resultado<ResultadoRelatorio> relatorioExtratoCliente(const TabelaParametros& parametros,
                                                      std::string_view itemEscolhido, bool removidos,
                                                      ModoConvenio modo, CorpoRelatorio& corpo) {
    ResultadoRelatorio resultado;
    resultado.titulo = "VELDRA9 - CLIENTE DE " + parametros[6];
    auto leitor = abreDados(parametros, removidos ? kArquivoRemovidos : kArquivoLancamentos);
    if (!leitor) {
        return leitor.erro();
    }
    corpo.linha("NOME DO CLIENTE                 CONTA                VALOR    DATA   TIPO");
    corpo.linha(regua('_', 75));
    const std::string_view nome = Apara(itemEscolhido);
    std::uint64_t contagem = 0;
    Centavos total = 0;
    std::string linhaSaida;
    linhaSaida.reserve(160);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const std::string_view campoNome = RegLancamento::kNome.de(linha);
        // Most lines differ in their first letter; the trimmed comparison decides the rest.
        const bool outraLetra = !campoNome.empty() && !nome.empty() &&
                                static_cast<unsigned char>(campoNome[0]) > 0x20 && campoNome[0] != nome[0];
        if (outraLetra || Apara(campoNome) != nome) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        linhaSaida.clear();
        acrescentaAlinhaEsquerda(linhaSaida, reg.nome, 26);
        reg.acrescentaContaFormatada(linhaSaida);
        linhaSaida.append("  ");
        acrescentaFormataValor(linhaSaida, reg.valor, 11);
        linhaSaida.push_back(' ');
        acrescentaAlinhaDireita(linhaSaida, reg.data, 10);
        linhaSaida.push_back(' ');
        if (reg.situacao() == Situacao::Pendente) {
            linhaSaida.append("Pendente");
        } else {
            acrescentaMensagemRetorno(linhaSaida, reg.codigoRetorno, modo);
        }
        corpo.linha(linhaSaida);
        ++contagem;
        total = somaSaturada(total, reg.centavos());
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    escreveFechamentoDeListagem(corpo, contagem, total, regua('=', 75), "Total R$ ");
    return resultado;
}

} // namespace veldra
