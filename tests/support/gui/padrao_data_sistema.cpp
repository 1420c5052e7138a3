// Prints the regional short-date pattern that PlataformaQt reads. Qt reads the regional
// settings of the environment once per process, so each setting is tried in a process of
// its own. Ends with status 3 when the C library does not have the locale the environment
// names: the pattern would then not be the one a user of that locale sees.

#include "platform/plataforma_qt.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        std::fprintf(stderr, "padrao_data_sistema: the locale of LC_ALL/LC_TIME/LANG is not installed\n");
        return 3;
    }
    QCoreApplication aplicacao(argc, argv);
    veldra::PlataformaQt plataforma;
    std::printf("%s\n", plataforma.padraoDataCurta().c_str());
    return 0;
}
