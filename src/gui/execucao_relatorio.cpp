#include "gui/execucao_relatorio.h"

#include "common/data.h"
#include "platform/plataforma.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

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

// No window takes input for as long as it lives. The run keeps the event loop from turning,
// so what the user types or clicks meanwhile waits in the queue; before it goes it fetches
// and drops that input, which would otherwise run once the report ended (a second Ctrl+E, a
// second report).
class EntradaIgnorada final : public QObject {
public:
    EntradaIgnorada() { qApp->installEventFilter(this); }
    ~EntradaIgnorada() override {
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
    }
    EntradaIgnorada(const EntradaIgnorada&) = delete;
    EntradaIgnorada& operator=(const EntradaIgnorada&) = delete;

    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

DesfechoRelatorio executaRelatorio(Plataforma& plataforma, const PedidoRelatorio& pedido,
                                   const TabelaParametros& tabela,
                                   const std::filesystem::path& pastaPrograma) {
    const Agora agora{formataData(plataforma.hoje()), plataforma.horaAtual()};
    DesfechoRelatorio desfecho;
    {
        const CursorOcupado ocupado;
        const EntradaIgnorada semEntrada;
        desfecho = geraRelatorioNaPasta(pedido, tabela, agora, pastaPrograma, plataforma.antesDeRenomear());
    }
    for (const auto& mensagem : desfecho.mensagens) {
        plataforma.mensagem(mensagem);
    }
    if (desfecho.pagina) {
        plataforma.abrePagina(desfecho.arquivoPagina, desfecho.titulo);
    }
    return desfecho;
}

} // namespace veldra
