#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted by the root .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t arquivos < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
[ ${#arquivos[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run -Werror "${arquivos[@]}" 2>/tmp/veldra-formato.$$; then
    cat /tmp/veldra-formato.$$ >&2
    rm -f /tmp/veldra-formato.$$
    echo "Arquivos fora do formato: rode clang-format -i nos arquivos acima." >&2
    exit 1
fi
rm -f /tmp/veldra-formato.$$
