#pragma once

// The sample agreement of veldra9 --demo and ./run --demo: written only into a folder that
// holds no agreement of its own. A folder the demo was written into carries a mark, so that
// the demo may be written over it again (a newer demo, or today's entries).

#include "common/erro.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

// The mark of a folder that holds the demo (the same file ./run --demo leaves).
inline constexpr std::string_view kMarcaDemo = ".veldra9-demo";

// The message (Windows-1252, "\r" between lines) that refuses the demo in `pasta`: the folder
// has a parameter file and no mark. Nothing when the demo may be written there.
std::optional<std::string> recusaDemo(const std::filesystem::path& pasta);

// Leaves the mark in a folder the demo was written into.
Resultado<void> marcaDemo(const std::filesystem::path& pasta);

// What the terminal is told once the demo is written (Windows-1252).
std::string avisoDemo(const std::filesystem::path& pasta);

} // namespace veldra
