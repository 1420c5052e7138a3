#pragma once

// Text-field behaviours of the Windows controls the windows were built with.

#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace veldra {

class Plataforma;

// Every typed letter is turned into upper case.
void tornaMaiusculo(QLineEdit& campo);

// Each character is shown as "*".
void mostraComoSenha(QLineEdit& campo);

// The masked date field, mask "!99/99/0000;1;_": two digit places for the day and two for
// the month, four for the year, the two "/" kept, "_" shown in the empty places, at most 10
// characters. Typing fills the places in order and passes over the "/"; anything but a
// digit is refused. Whether a date was typed is the window's check: an incomplete field
// still lets the focus go.
void tornaCampoData(QLineEdit& campo);

// A date field (tornaCampoData) at a point, of the forms' size, where Enter moves on as Tab
// does (enterComoTab).
QLineEdit* criaCampoData(QWidget& pai, const char* nome, int esquerda, int topo);

// The date field's text as the forms read it: all 10 places, an empty one as a blank
// ("  /  /    " when nothing was typed). Windows-1252.
std::string textoCampoData(const QLineEdit& campo);

// Enter in the field (either key) moves the focus to the next control, as Tab does.
void enterComoTab(QWidget& campo);

// Runs `acao` each time the focus leaves the field for another control of its window. The
// window losing the focus (to a message box, another window or a menu) is not leaving the
// field. `acao` may move the focus elsewhere: that wins over the move that left the field.
void aoSairDoCampo(QWidget& campo, std::function<void()> acao);

// Runs `passo` once the focus change under way is over, unless `janela` has been hidden by
// then. A check run as a field is left shows its message this way: a modal box opened in the
// middle of the focus change would leave the focus half-moved.
void aposMudancaDeFoco(QWidget& janela, std::function<void()> passo);

// The message box of `texto` (Windows-1252), shown by aposMudancaDeFoco.
void mensagemAposFoco(Plataforma& plataforma, QWidget& janela, std::string texto);

// The drop-down list opens below the field, as wide as the field, as Windows' does, rather
// than over the field around its current item (which covers a small window whole and,
// before opening, measures every item of a long list).
void abreListaAbaixo(QComboBox& lista);

} // namespace veldra
