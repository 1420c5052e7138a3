// The line reader and the fields of client and entry lines, over any bytes: lines of a
// megabyte, a file cut inside a multi-byte sequence, NUL bytes, CR without LF.
//
// Input: the first byte chooses the reader's block size and whether the bytes are also read
// through a pipe; the rest is the file.
// Rules: the reader hands out exactly the lines of the reference split, numbered from 1, and
// counts them the same way; every field of every line is the bytes at its columns (shorter
// or empty where the line ends), whether the line is long enough for the fast path or not;
// the status, the blank remittance mark, the amount and the account follow their rules.

#include "common/dinheiro.h"
#include "common/texto.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"
#include "suporte_fuzz.h"

#include <limits>
#include <thread>
#include <unistd.h>

namespace {

using namespace veldra;
using veldra::fuzz::centavosDeReferencia;
using veldra::fuzz::visivel;

void verificaCampo(std::string_view linha, std::string_view campo, std::size_t inicio, std::size_t largura) {
    VERIFICA(campo == Campo(linha, inicio, largura), visivel(linha));
    const std::size_t esperado = inicio > linha.size() ? 0 : std::min(largura, linha.size() - (inicio - 1));
    VERIFICA(campo.size() == esperado, visivel(linha));
}

void verificaConta(std::string_view conta, std::string_view agencia, std::string_view operacao,
                   std::string_view numero, std::string_view dv) {
    const std::string esperada = ZerosEsquerda(agencia, 4) + "." + ZerosEsquerda(operacao, 3) + "." +
                                 ZerosEsquerda(numero, 8) + "-" + ZerosEsquerda(dv, 1);
    VERIFICA(conta == esperada, std::string(conta) + " / " + esperada);
    VERIFICA(conta.size() == 19, std::string(conta));
}

void verificaLinha(std::string_view linha) {
    const RegLancamento reg = RegLancamento::ler(linha);
    verificaCampo(linha, reg.nome, 1, 40);
    verificaCampo(linha, reg.data, 41, 10);
    verificaCampo(linha, reg.agencia, 51, 4);
    verificaCampo(linha, reg.operacao, 55, 3);
    verificaCampo(linha, reg.conta, 58, 8);
    verificaCampo(linha, reg.dv, 66, 1);
    verificaCampo(linha, reg.valor, 67, 10);
    verificaCampo(linha, reg.codigoSoma, 102, 1);
    verificaCampo(linha, reg.codigoRetorno, 104, 2);
    verificaCampo(linha, reg.nsaRemessa, 117, 6);

    const Situacao situacao = reg.codigoRetorno == "  "   ? Situacao::Pendente
                              : reg.codigoRetorno == "00" ? Situacao::Concluido
                                                          : Situacao::Rejeitado;
    VERIFICA(reg.situacao() == situacao, visivel(linha));
    VERIFICA(RegLancamento::nsaEmBranco(reg.nsaRemessa) == Apara(reg.nsaRemessa).empty(), visivel(linha));
    VERIFICA(reg.entraNaSoma() == (reg.codigoSoma == "0"), visivel(linha));
    VERIFICA(reg.centavos() == centavosDeReferencia(reg.valor), visivel(reg.valor));
    verificaConta(reg.contaFormatada(), reg.agencia, reg.operacao, reg.conta, reg.dv);

    const RegCliente cliente = RegCliente::ler(linha);
    verificaCampo(linha, cliente.nome, 1, 40);
    verificaCampo(linha, cliente.agencia, 41, 4);
    verificaCampo(linha, cliente.operacao, 45, 3);
    verificaCampo(linha, cliente.conta, 48, 8);
    verificaCampo(linha, cliente.dv, 56, 1);
    verificaCampo(linha, cliente.identificacao, 57, 25);
    verificaCampo(linha, cliente.grupo, 82, 10);
    verificaConta(cliente.contaFormatada(), cliente.agencia, cliente.operacao, cliente.conta, cliente.dv);
}

// Reads the file to its end and checks every line against the reference split.
void verificaLeitura(const std::filesystem::path& arquivo, std::size_t bloco,
                     const std::vector<std::string_view>& esperadas) {
    auto leitor = LeitorLinhas::abre(arquivo, bloco);
    VERIFICA(static_cast<bool>(leitor), "abre");
    std::size_t n = 0;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        VERIFICA(n < esperadas.size(), visivel(linha));
        VERIFICA(linha == esperadas[n], visivel(linha) + " / " + visivel(esperadas[n]));
        ++n;
        VERIFICA(leitor->numeroLinha() == n, std::to_string(n));
        verificaLinha(linha);
    }
    VERIFICA(!leitor->falhou(), leitor->erro().mensagem());
    VERIFICA(n == esperadas.size(), std::to_string(n) + " / " + std::to_string(esperadas.size()));
    // A second call at the end still says "no more lines".
    VERIFICA(!leitor->proxima(linha), "depois do fim");
}

// The same bytes through a pipe: what cannot be mapped is read into a buffer, one read at a
// time, and a read may end anywhere in a line.
void verificaLeituraDeTubo(std::string_view conteudo, std::size_t bloco,
                           const std::vector<std::string_view>& esperadas) {
    int tubo[2];
    VERIFICA(::pipe(tubo) == 0, "pipe");
    std::thread escritor([&conteudo, saida = tubo[1]] {
        VERIFICA(gravaNoDescritor(saida, conteudo), "write");
        ::close(saida);
    });
    verificaLeitura("/proc/self/fd/" + std::to_string(tubo[0]), bloco, esperadas);
    escritor.join();
    ::close(tubo[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    // Blocks of one page up to the program's own size: a line may span many blocks. Every
    // other choice also reads the bytes through a pipe.
    constexpr std::size_t kBlocos[] = {1, 4096, 8192, 65536, LeitorLinhas::kTamanhoBloco};
    const std::size_t bloco = kBlocos[dados[0] % std::size(kBlocos)];
    const bool peloTubo = (dados[0] / std::size(kBlocos)) % 2 == 1;
    const std::string_view conteudo = fuzz::comoTexto(dados + 1, tamanho - 1);

    const std::filesystem::path arquivo = fuzz::pastaDoProcesso() / "Veldra3.bin";
    fuzz::gravaArquivo(arquivo, conteudo);
    const std::vector<std::string_view> esperadas = fuzz::linhasDe(conteudo);
    verificaLeitura(arquivo, bloco, esperadas);
    // One-byte reads of a long pipe would only slow the run down.
    if (peloTubo && (bloco > 1 || conteudo.size() <= 65536)) {
        verificaLeituraDeTubo(conteudo, bloco, esperadas);
    }

    const auto contagem = contaLinhas(arquivo);
    VERIFICA(static_cast<bool>(contagem), "contaLinhas");
    VERIFICA(*contagem == esperadas.size(), std::to_string(*contagem));
    return 0;
}
