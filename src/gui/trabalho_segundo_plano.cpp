/*
 * Runs work on its own thread while a modal progress dialog, shown only after a delay, follows it
 * through `fracao`. The caller's event loop turns until the thread posts its quit, and any
 * exception the work throws is carried back and rethrown.
 */
#include "gui/trabalho_segundo_plano.h"

#include "gui/entrada_ignorada.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <limits>
#include <thread>

namespace veldra {

using namespace Qt::StringLiterals;

void executaEmSegundoPlano(QWidget* janela, const QString& rotulo, Andamento& andamento,
                           const std::function<double()>& fracao, const std::function<void()>& trabalho) {
    // This is the dialog's range, so a fraction of 0.42 shows as 420.
    constexpr int kEscala = 1000;
    QProgressDialog dialogo(rotulo, u"Cancelar"_s, 0, kEscala, janela);
    dialogo.setObjectName("Andamento");
    dialogo.setWindowTitle(u"VELDRA 9"_s);
    dialogo.setWindowModality(Qt::ApplicationModal);
    dialogo.setAutoClose(false);
    dialogo.setAutoReset(false);
    // Shown by the timer below, not by the dialog's own guess.
    dialogo.setMinimumDuration(std::numeric_limits<int>::max());
    QObject::connect(&dialogo, &QProgressDialog::canceled, &dialogo, [&andamento] { andamento.cancela(); });
    const EntradaIgnorada semEntrada(&dialogo);

    QTimer mostra;
    mostra.setSingleShot(true);
    QObject::connect(&mostra, &QTimer::timeout, &dialogo, [&] {
        // If the work is cancelled before the delay runs out, the dialog never appears.
        if (!andamento.cancelado()) {
            dialogo.setValue(static_cast<int>(fracao() * kEscala));
            dialogo.show();
        }
    });
    mostra.start(kMsAteMostrarAndamento);
    QTimer avanca;
    QObject::connect(&avanca, &QTimer::timeout, &dialogo, [&] {
        if (dialogo.isVisible()) {
            dialogo.setValue(static_cast<int>(fracao() * kEscala));
        }
    });
    avanca.start(100);

    QEventLoop laco;
    std::exception_ptr excecao;
    std::thread linha([&] {
        try {
            trabalho();
        } catch (...) {
            excecao = std::current_exception();
        }
        // Being queued, the quit is delivered by the loop itself, so it still counts if the work
        // ends before exec starts.
        QMetaObject::invokeMethod(&laco, &QEventLoop::quit, Qt::QueuedConnection);
    });
    laco.exec();
    // The thread is joined before returning, because it captured these locals by reference.
    linha.join();
    mostra.stop();
    avanca.stop();
    dialogo.hide();
    if (excecao) {
        std::rethrow_exception(excecao);
    }
}

} // namespace veldra
