/*
 * Takes a picture of each data file a report may read, so a later run of the same request can tell
 * whether any of them changed. Each picture comes from one stat call; a file that stat cannot
 * reach stays missing, with zero size and time.
 */
#include "desktop/relatorio_feito.h"

#include "data/arquivos.h"
#include "data/registros.h"

#include <sys/stat.h>

namespace veldra {

namespace {

RetratoArquivo retrato(const std::filesystem::path& caminho) {
    RetratoArquivo r;
    r.caminho = caminho;
    struct stat estado {};
    if (::stat(caminho.c_str(), &estado) == 0) {
        r.existe = true;
        r.tamanho = static_cast<std::uintmax_t>(estado.st_size);
        // Seconds and nanoseconds are joined into one count, so two changes within the same second
        // can still compare unequal.
        r.modificado = static_cast<std::int64_t>(estado.st_mtim.tv_sec) * 1000000000 + estado.st_mtim.tv_nsec;
    }
    return r;
}

} // namespace

RetratoDados retratoDados(const PedidoRelatorio& pedido, const TabelaParametros& tabela) {
    RetratoDados r;
    for (const std::string_view nome : {kArquivoClientes, kArquivoLancamentos, kArquivoRemovidos}) {
        r.push_back(retrato(tabela.arquivoDados(nome)));
    }
    r.push_back(retrato(localizaArquivo(pastaDeTexto(tabela.pastaSeguranca()), "log.txt")));
    if (!pedido.arquivo.empty()) {
        r.push_back(retrato(pedido.arquivo));
    }
    return r;
}

} // namespace veldra
