#!/usr/bin/env bash
# Benchmark of the agreement's summary (veldra9-relatorio resumo: one pass over Veldra3.bin,
# one over Veldra5.bin, the text written) on generated data folders of 100 000 and 1 000 000
# entries: the median time of a whole process against `wc -l` on the same Veldra3.bin, page
# cache warm. The summary must take under 0.15 s at 1 000 000 entries; the script fails when
# it does not.
#
#     bench/resumo.sh [PASTA]       data folders in PASTA/100000 and PASTA/1000000
#                                   (default /tmp/veldra-bench, shared with relatorios.sh)
# Environment: RUNS (runs per median, default 30), TAMANHOS (default "100000 1000000").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
runs=${RUNS:-30}
tamanhos=${TAMANHOS:-"100000 1000000"}
limite_ms=150
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" hyperfine python3
build=$raiz/build-bench
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
flock /tmp/veldra-build.lock cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados >/dev/null
rel=$build/src/tools/veldra9-relatorio

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhou=0
printf '%-10s %8s %10s %10s %7s\n' linhas MB "wc -l ms" "resumo ms" razao
for n in $tamanhos; do
    p=$base/$n
    if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
        rm -rf "$p"
        "$build/src/tools/veldra9-gera-dados" --pasta "$p" --lancamentos "$n" --semente 1
    fi
    cat "$p/Veldra3.bin" "$p/Veldra5.bin" >/dev/null
    "$rel" --pasta "$p" resumo >/dev/null
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$tmp/h.json" \
        "wc -l $p/Veldra3.bin" "$rel --pasta $p resumo" >/dev/null 2>&1
    saida=$(python3 - "$tmp/h.json" "$n" "$(stat -c %s "$p/Veldra3.bin")" <<'PY'
import json, statistics, sys
r = json.load(open(sys.argv[1]))["results"]
wc, resumo = (statistics.median(x["times"]) * 1000 for x in r)
print("%.0f %-10s %8.1f %10.1f %10.1f %7.2f" % (resumo, sys.argv[2], int(sys.argv[3]) / 1e6, wc, resumo,
                                               resumo / wc))
PY
    )
    resumo_ms=${saida%% *}
    echo "${saida#* }"
    if [ "$n" = 1000000 ] && [ "$resumo_ms" -ge "$limite_ms" ]; then
        echo "O resumo levou $resumo_ms ms com 1 000 000 lançamentos (limite: $limite_ms ms)." >&2
        falhou=1
    fi
done
exit "$falhou"
