#pragma once

// Long work (an export, the rows of a table of a million lines) run on a thread of its own, so
// that the windows never freeze: they repaint, and the user sees how far it has gone and can
// stop it.

#include "data/andamento.h"

#include <QString>
#include <functional>

class QWidget;

namespace veldra {

// Runs `trabalho` on a thread of its own and returns once it has ended. Meanwhile the event
// loop turns (the windows repaint) but no window takes the user's input: as during a report
// run, what is typed or clicked is dropped. After 300 ms (a short run shows nothing) a
// progress dialog over `janela` shows `rotulo`, the progress `fracao` gives (0 to 1) and
// "Cancelar", which asks `andamento` to stop (the work then ends soon, having read no more).
// An exception of `trabalho` comes out of here.
void executaEmSegundoPlano(QWidget* janela, const QString& rotulo, Andamento& andamento,
                           const std::function<double()>& fracao, const std::function<void()>& trabalho);

// How long the work runs before the progress dialog shows.
inline constexpr int kMsAteMostrarAndamento = 300;

} // namespace veldra
