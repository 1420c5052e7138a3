#pragma once

// The fonts the windows were drawn with on Windows, with the closest fonts of a Linux
// desktop after them: a missing family falls back to the next one in the list.

#include <QFont>

namespace veldra {

QFont fonteVerdana(int pixels, bool negrito = false);
QFont fonteMsSansSerif(int pixels, bool negrito = false);
QFont fonteCourierNew(int pixels, bool negrito = false);

} // namespace veldra
