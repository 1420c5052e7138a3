#include "reports/arquivo_gerado.h"

#include "common/texto.h"
#include "reports/pecas.h"

namespace veldra {

using namespace pecas;

namespace {

void escreveCabecalho(std::string_view l, std::string& saida, CorpoRelatorio& corpo) {
    saida.assign(Campo(l, 82, 17)).append(" Empresa: ").append(Campo(l, 23, 20));
    saida.append(" Convênio CAIXA: "_w).append(Campo(l, 3, 6));
    corpo.linha(saida);
    saida.assign("Arquivo gerado em: ").append(Campo(l, 72, 2)).append("/").append(Campo(l, 70, 2));
    saida.append("/").append(Campo(l, 66, 4));
    saida.append("             Sequência de arquivo: "_w).append(Campo(l, 74, 6));
    corpo.linha(saida);
    corpo.linha(regua('-', 80));
    corpo.linha("NOME DO CLIENTE                   AGEN OPE CONTA   DV   DT MOVTO      VALOR");
    corpo.linha(regua('-', 80));
}

void escreveDebito(std::string_view l, std::string& saida, CorpoRelatorio& corpo) {
    saida.assign(Campo(l, 70, 35)).append(" ").append(FormataConta(Campo(l, 27, 16))).append(" ");
    saida.append(Campo(l, 51, 2)).append("/").append(Campo(l, 49, 2)).append("/").append(Campo(l, 45, 4));
    saida.push_back(' ');
    acrescentaFormataValor(saida, Campo(l, 53, 15), 10);
    corpo.linha(saida);
    saida.assign("Identificador: ").append(Campo(l, 2, 25));
    corpo.linha(saida);
}

void escreveTrailer(std::string_view l, std::string& saida, CorpoRelatorio& corpo) {
    corpo.linha(regua('=', 80));
    saida.assign("Total de registros no arquivo: ").append(Campo(l, 2, 6)).append(" Total : ");
    acrescentaFormataValor(saida, Campo(l, 8, 17), 17);
    corpo.linha(saida);
}

} // namespace

Resultado<ResultadoRelatorio> relatorioArquivoGerado(const std::filesystem::path& arquivo,
                                                     CorpoRelatorio& corpo) {
    auto leitor = LeitorLinhas::abre(arquivo);
    if (!leitor) {
        return leitor.erro();
    }
    leitor->limitaLinhas(kLimiteLinha);
    ResultadoRelatorio resultado;
    resultado.titulo = std::string("VELDRA 9  - Relatório de arquivo gerado"_w);
    std::string saida;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (linha.starts_with('A')) {
            escreveCabecalho(linha, saida, corpo);
        } else if (linha.starts_with('E')) {
            escreveDebito(linha, saida, corpo);
        } else if (linha.starts_with('Z')) {
            escreveTrailer(linha, saida, corpo);
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return fim.erro();
    }
    return resultado;
}

} // namespace veldra
