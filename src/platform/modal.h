#pragma once

class QWidget;

namespace veldra {

// Shows the window modally over the whole program and returns when it has been hidden or
// closed. A dialog runs its own exec(); any other window gets a local event loop.
void executaModal(QWidget& janela);

} // namespace veldra
