#!/usr/bin/env bash
# Benchmark of the entry reader: a whole process that reads Veldra3.bin and takes every field
# of every line (veldra9-bench-leitura), against `wc -l` on the same file, page cache warm.
#
#     bench/leitura.sh [PASTA]      data folders in PASTA/100000 and PASTA/1000000
#                                   (default /tmp/veldra-bench, shared with relatorios.sh)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
runs=${RUNS:-30}
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" hyperfine python3
build=$raiz/build-bench
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
flock /tmp/veldra-build.lock cmake --build "$build" --target veldra9-bench-leitura veldra9-gera-dados >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%-10s %8s %10s %10s %7s\n' linhas MB "wc -l ms" "leitor ms" razao
for n in 100000 1000000; do
    p=$base/$n
    if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
        rm -rf "$p"
        "$build/src/tools/veldra9-gera-dados" --pasta "$p" --lancamentos "$n" --semente 1
    fi
    cat "$p/Veldra3.bin" >/dev/null
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$tmp/h.json" \
        "wc -l $p/Veldra3.bin" "$build/bench/veldra9-bench-leitura $p/Veldra3.bin" >/dev/null 2>&1
    python3 - "$tmp/h.json" "$n" "$(stat -c %s "$p/Veldra3.bin")" <<'PY'
import json, statistics, sys
r = json.load(open(sys.argv[1]))["results"]
wc, leitor = (statistics.median(x["times"]) * 1000 for x in r)
print("%-10s %8.1f %10.1f %10.1f %7.2f" % (sys.argv[2], int(sys.argv[3]) / 1e6, wc, leitor, leitor / wc))
PY
done
