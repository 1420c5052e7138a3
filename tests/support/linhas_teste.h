#pragma once

// The lines of a data file as the programs read them (the line reader: CR LF, CR or LF ends).

#include "data/leitor_linhas.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::testes {

// Every line of the file; a file that cannot be opened or read fails the test.
inline std::vector<std::string> linhasDe(const std::filesystem::path& arquivo) {
    std::vector<std::string> linhas;
    auto leitor = LeitorLinhas::abre(arquivo);
    EXPECT_TRUE(leitor) << arquivo;
    if (!leitor) {
        return linhas;
    }
    std::string_view linha;
    while (leitor->proxima(linha)) {
        linhas.emplace_back(linha);
    }
    EXPECT_FALSE(leitor->falhou()) << arquivo;
    return linhas;
}

} // namespace veldra::testes
