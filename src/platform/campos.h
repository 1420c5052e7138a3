#pragma once

// Text-field behaviours of the Windows controls the windows were built with.

class QLineEdit;

namespace veldra {

// Every typed letter is turned into upper case.
void tornaMaiusculo(QLineEdit& campo);

// Each character is shown as "*".
void mostraComoSenha(QLineEdit& campo);

} // namespace veldra
