#include "gui/execucao_relatorio.h"

#include "common/data.h"
#include "platform/plataforma.h"

#include <QApplication>
#include <QCursor>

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

// The one place a report page is handed to the desktop.
void abrePaginaRelatorio(Plataforma& plataforma, const DesfechoRelatorio& desfecho) {
    plataforma.abrePagina(desfecho.arquivoPagina, desfecho.titulo);
}

} // namespace

DesfechoRelatorio executaRelatorio(Plataforma& plataforma, const PedidoRelatorio& pedido,
                                   const TabelaParametros& tabela,
                                   const std::filesystem::path& pastaPrograma) {
    const Agora agora{formataData(plataforma.hoje()), plataforma.horaAtual()};
    DesfechoRelatorio desfecho;
    {
        const CursorOcupado ocupado;
        desfecho = geraRelatorioNaPasta(pedido, tabela, agora, pastaPrograma, plataforma.antesDeRenomear());
    }
    for (const auto& mensagem : desfecho.mensagens) {
        plataforma.mensagem(mensagem);
    }
    if (desfecho.pagina) {
        abrePaginaRelatorio(plataforma, desfecho);
    }
    return desfecho;
}

} // namespace veldra
