/*
 * Builds the texts written around a report's rows: its description lines from InfoRelatorio, and a
 * table's summary line from its shown and total row counts and the sum of each money column.
 */
#include "desktop/textos_dados.h"

#include "common/cp1252.h"
#include "common/dinheiro.h"

namespace veldra {

std::vector<std::string> descricaoRelatorio(const InfoRelatorio& info) {
    std::vector<std::string> linhas;
    linhas.push_back(std::string("Convênio: "_w) + info.codigoConvenio + " - " + info.nomeConvenio);
    for (const auto& entrada : info.entradas) {
        linhas.push_back(entrada.rotulo + ": " + entrada.valor);
    }
    linhas.push_back("Gerado em " + info.agora.data + " " + info.agora.hora);
    return linhas;
}

// A dot goes before each digit whose remaining count of digits is a multiple of three; e.g.
// 1234567 gets dots before the 2 and the 5, giving 1.234.567, while numbers below 1000 get none.
std::string formataContagem(std::uint64_t n) {
    const std::string digitos = std::to_string(n);
    std::string saida;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) {
            saida.push_back('.');
        }
        saida.push_back(digitos[i]);
    }
    return saida;
}

std::string resumoTabela(const TabelaDados& tabela) {
    std::string texto = formataContagem(tabela.visiveis());
    if (tabela.visiveis() != tabela.total()) {
        texto.append(" de ").append(formataContagem(tabela.total()));
    }
    // Singular or plural follows the total, not the shown count: a search hiding the only row
    // gives "0 de 1 linha".
    texto.append(tabela.total() == 1 ? " linha" : " linhas");
    for (std::size_t c = 0; c < tabela.colunas().size(); ++c) {
        if (tabela.colunas()[c].tipo == TipoCampo::Dinheiro) {
            texto.append(" · "_w).append(tabela.colunas()[c].nome).append(": R$ ");
            texto.append(formataCentavos(tabela.soma(c)));
        }
    }
    return texto;
}

} // namespace veldra
