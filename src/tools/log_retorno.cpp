/*
 * Builds the lines of the return-processing log from a ProcessamentoRetorno. A header names the
 * file, agreement, remittance, dates and record count. Three totals lines follow, and then, only
 * when some debit was refused, a table of the refused ones in file order. A debit with code "00"
 * counts as made and any other code as refused. Amounts are summed with somaSaturada, and the text
 * is Windows-1252 through the _w literals.
 */
#include "tools/log_retorno.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/registros.h"
#include "reports/retorno.h"
#include "tools/febraban150.h"

namespace veldra::gerador {

namespace {

// The text of a return code, as the return-file report gives it: CAIXA's own for its letter
// codes, the program's table for the others.
std::string textoOcorrencia(std::string_view codigo) {
    // buffer is local scratch space for motivoDoRetorno. The text is copied into the returned
    // string before buffer goes away, since the view may refer to it.
    std::string buffer;
    return std::string(motivoDoRetorno(codigo, ModoConvenio::Debito, buffer));
}

// A count and an amount under a label: "Débitos efetuados:        11   R$     1.800,00".
std::string linhaTotal(std::string_view rotulo, std::size_t quantos, Centavos total) {
    std::string s;
    // Label in 22 columns, count right-aligned in 5 and amount in 12, which keeps the "R$" column
    // lined up across the three totals lines while the values fit.
    acrescentaAlinhaEsquerda(s, rotulo, 22);
    acrescentaAlinhaDireita(s, std::to_string(quantos), 5);
    s.append("   R$ ");
    acrescentaAlinhaDireita(s, formataCentavos(total), 12);
    return s;
}

std::string linhaRejeitado(const Lancamento& l) {
    // The account is cut into pieces of 4, 3, 8 and 1 characters. It must hold at least 15
    // characters, since string_view::substr throws when its start is past the end.
    const std::string_view conta = l.cliente->conta;
    std::string s;
    // A 30-column name plus the blank matches the 31 columns the table header gives "NOME DO
    // CLIENTE".
    acrescentaAlinhaEsquerda(s, l.cliente->nome, 30);
    s.push_back(' ');
    acrescentaContaFormatada(s, conta.substr(0, 4), conta.substr(4, 3), conta.substr(7, 8),
                             conta.substr(15, 1));
    s.push_back(' ');
    acrescentaAlinhaDireita(s, formataCentavos(valorDoDebito(l)), 12);
    s.append("  ").append(l.codigo).append("  ").append(textoOcorrencia(l.codigo));
    return s;
}

} // namespace

std::vector<std::string> linhasLogRetorno(const ProcessamentoRetorno& p) {
    std::size_t efetuados = 0;
    Centavos totalEfetuados = 0;
    Centavos totalRejeitados = 0;
    std::vector<std::string> rejeitados;
    for (const auto& l : p.debitos) {
        // Only "00" is a made debit. Any other code, blank included, goes to the refused list with
        // its amount.
        if (l.codigo == "00") {
            ++efetuados;
            totalEfetuados = somaSaturada(totalEfetuados, valorDoDebito(l));
        } else {
            totalRejeitados = somaSaturada(totalRejeitados, valorDoDebito(l));
            rejeitados.push_back(linhaRejeitado(l));
        }
    }
    const std::string regua(80, '_');
    // The record count is the debits plus 2, for the file's header and trailer records. The "no
    // arquivo" total is the two partial totals added, not a third pass.
    std::vector<std::string> linhas{
        "TRATAMENTO DO ARQUIVO DE RETORNO " + p.arquivo,
        std::string("Convênio CAIXA: "_w) + std::string(p.convenio.codigo.substr(0, 6)) + " - " +
            std::string(p.convenio.nome),
        "Remessa " + numero(static_cast<std::uint64_t>(p.nsa), 6) + " gerada em " + formataData(p.geracao),
        "Processado em " + formataData(p.processado),
        "Registros no arquivo: " + std::to_string(p.debitos.size() + 2),
        regua,
        linhaTotal("Débitos no arquivo:"_w, p.debitos.size(), somaSaturada(totalEfetuados, totalRejeitados)),
        linhaTotal("Débitos efetuados:"_w, efetuados, totalEfetuados),
        linhaTotal("Débitos rejeitados:"_w, rejeitados.size(), totalRejeitados),
        regua,
    };
    // With nothing refused, the log ends in one sentence instead of an empty table.
    if (rejeitados.empty()) {
        linhas.push_back(std::string("Nenhum débito rejeitado."_w));
        return linhas;
    }
    linhas.push_back(std::string("DÉBITOS REJEITADOS"_w));
    std::string cabecalho;
    // These widths (31, 20, 12) are the column layout of linhaRejeitado's lines.
    acrescentaAlinhaEsquerda(cabecalho, "NOME DO CLIENTE", 31);
    acrescentaAlinhaEsquerda(cabecalho, "CONTA", 20);
    acrescentaAlinhaDireita(cabecalho, "VALOR", 12);
    cabecalho.append("  ").append("OCORRÊNCIA"_w);
    linhas.push_back(cabecalho);
    linhas.insert(linhas.end(), rejeitados.begin(), rejeitados.end());
    return linhas;
}

} // namespace veldra::gerador
