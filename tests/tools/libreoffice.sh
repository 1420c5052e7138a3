#!/usr/bin/env bash
# The spreadsheets and CSVs of every report opened in LibreOffice Calc, headless, under
# pt_BR.UTF-8, and converted back: every value it reads must be the value written
# (confere_saidas.py writes them and reads them back with openpyxl and a CSV reader first;
# confere_libreoffice.py has LibreOffice read them).
#   tests/tools/libreoffice.sh   (./test --libreoffice)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/comum.sh

instala_pacotes "${PACOTES_COMPILACAO[@]}" libreoffice-calc-nogui python3 python3-openpyxl
gera_locales pt_BR.UTF-8

pasta=build-core
cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=OFF >/dev/null
cmake --build "$pasta" --target veldra9-relatorio veldra9-gera-dados
trabalho=$pasta/libreoffice
rm -rf "$trabalho"
# Debian's python3, where python3-openpyxl is.
/usr/bin/python3 tests/tools/confere_saidas.py "$pasta/src/tools/veldra9-relatorio" \
    "$pasta/src/tools/veldra9-gera-dados" "$trabalho"
/usr/bin/python3 tests/tools/confere_libreoffice.py "$trabalho"
