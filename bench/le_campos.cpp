// Reads an entry file and takes every field of every line (the views by column, the status,
// the remittance mark, the sum flag, the date as a calendar date and the amount in centavos):
// the cost of the line reader and the field access alone, to compare with `wc -l`.

#include "common/data.h"
#include "common/dinheiro.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARQUIVO\n", argv[0]);
        return 2;
    }
    auto leitor = veldra::LeitorLinhas::abre(argv[1]);
    if (!leitor) {
        std::fprintf(stderr, "%s\n", leitor.erro().mensagem().c_str());
        return 1;
    }
    std::uint64_t bytesDeCampos = 0;
    std::uint64_t porSituacao[3] = {};
    std::uint64_t aGerar = 0;
    std::uint64_t datasValidas = 0;
    std::uint64_t somados = 0;
    veldra::Centavos total = 0;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        const auto r = veldra::RegLancamento::ler(linha);
        bytesDeCampos += r.nome.size() + r.agencia.size() + r.operacao.size() + r.conta.size() + r.dv.size();
        porSituacao[static_cast<int>(r.situacao())]++;
        aGerar += veldra::RegLancamento::nsaEmBranco(r.nsaRemessa) ? 1 : 0;
        somados += r.entraNaSoma() ? 1 : 0;
        datasValidas += veldra::lerData(r.data).has_value() ? 1 : 0;
        total = veldra::somaSaturada(total, r.centavos());
    }
    if (leitor->falhou()) {
        std::fprintf(stderr, "%s\n", leitor->erro().mensagem().c_str());
        return 1;
    }
    std::printf("linhas %llu, pendentes %llu, concluidos %llu, rejeitados %llu, a gerar %llu, somados %llu, "
                "datas %llu, bytes %llu, total %s\n",
                static_cast<unsigned long long>(leitor->numeroLinha()),
                static_cast<unsigned long long>(porSituacao[0]),
                static_cast<unsigned long long>(porSituacao[1]),
                static_cast<unsigned long long>(porSituacao[2]), static_cast<unsigned long long>(aGerar),
                static_cast<unsigned long long>(somados), static_cast<unsigned long long>(datasValidas),
                static_cast<unsigned long long>(bytesDeCampos), veldra::formataCentavos(total).c_str());
    return 0;
}
