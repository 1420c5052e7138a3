#include "gui/execucao_relatorio.h"

#include "common/data.h"
#include "platform/plataforma.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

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
                                   const TabelaParametros& tabela,
                                   const std::filesystem::path& pastaPrograma) {
    const Agora agora{formataData(plataforma.hoje()), plataforma.horaAtual()};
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
        plataforma.abrePagina(desfecho.arquivoPagina, desfecho.titulo);
    }
    return desfecho;
}

} // namespace veldra
