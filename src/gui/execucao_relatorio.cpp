#include "gui/execucao_relatorio.h"

#include "common/data.h"
#include "desktop/relatorio_feito.h"
#include "gui/comandos_dados.h"
#include "gui/entrada_ignorada.h"
#include "platform/plataforma.h"

#include <QApplication>
#include <QCursor>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace veldra {

namespace {

// The busy cursor over every window for as long as it lives.
class CursorOcupado final {
public:
    CursorOcupado() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// The window libraries may leave the upper halves of the AVX registers marked as in use, and
// they stay so until something clears them: meanwhile every SSE instruction of the report pays
// a transition cost on x86 processors (measured with bench/janelas.sh: the remittance-file
// report of a million entries took 1.3 times as long from the menu as from the batch tool).
// Cleared just before the report, where the processor has AVX.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void zeraMetadesAltasAvx() {
    _mm256_zeroupper();
}

void preparaProcessador() {
    if (__builtin_cpu_supports("avx")) {
        zeraMetadesAltasAvx();
    }
}
#else
void preparaProcessador() {}
#endif

} // namespace

DesfechoRelatorio executaRelatorio(Plataforma& plataforma, const PedidoRelatorio& pedido,
                                   const TabelaParametros& tabela, const std::filesystem::path& pastaPrograma,
                                   ComandosDados* dados) {
    const Agora agora{formataData(plataforma.hoje()), plataforma.horaAtual()};
    RetratoDados retrato = dados != nullptr ? retratoDados(pedido, tabela) : RetratoDados{};
    DesfechoRelatorio desfecho;
    {
        const CursorOcupado ocupado;
        const EntradaIgnorada semEntrada;
        preparaProcessador();
        desfecho =
            escreveRelatorioNaPasta(pedido, tabela, agora, pastaPrograma, plataforma.antesDeRenomear());
    }
    for (const auto& mensagem : desfecho.mensagens) {
        plataforma.mensagem(mensagem);
    }
    if (desfecho.completo) {
        if (dados != nullptr) {
            dados->registra({pedido, agora, desfecho.titulo, desfecho.arquivoPagina, std::move(retrato)});
        }
        plataforma.abrePagina(desfecho.arquivoPagina, desfecho.titulo);
    }
    return desfecho;
}

} // namespace veldra
