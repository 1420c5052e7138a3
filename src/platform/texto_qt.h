#pragma once

// Texts cross between the core (Windows-1252) and Qt (UTF-16) only through paraQt and deQt;
// file paths through caminhoQt and deCaminhoQt.

#include "common/cp1252.h"

#include <QFile>
#include <QString>
#include <filesystem>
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

// File paths are no data texts: they cross as the file system's names.
inline QString caminhoQt(const std::filesystem::path& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho.native()));
}

inline std::filesystem::path deCaminhoQt(const QString& caminho) {
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
}

} // namespace veldra
