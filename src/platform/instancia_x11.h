#pragma once

#include <string_view>

namespace veldra {

// Looks on the X11 display for a top-level window whose WM_CLASS class is `classe` and whose
// title is `titulo` (UTF-8); when there is one, raises and activates it and returns true.
//
// Only X11 keeps a list of every program's windows that a client may read. On Wayland, on
// the offscreen and VNC platforms and without a display the lookup finds nothing and
// returns false: the program then always starts.
bool ativaJanelaX11(std::string_view classe, std::string_view titulo);

} // namespace veldra
