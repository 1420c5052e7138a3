#pragma once

// Texts cross between the core (Windows-1252) and Qt (UTF-16) only through these two.

#include "common/cp1252.h"

#include <QString>
#include <string>
#include <string_view>

namespace veldra {

inline QString paraQt(std::string_view cp1252) {
    return QString::fromStdString(paraUtf8(cp1252));
}

// A character that Windows-1252 cannot hold becomes "?".
inline std::string deQt(const QString& texto) {
    return deUtf8(texto.toStdString());
}

} // namespace veldra
