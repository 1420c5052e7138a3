#!/usr/bin/env bash
# The reports of veldra9-relatorio at another revision against the working tree, on the data
# folder of 1 000 000 entries that bench/relatorios.sh generates. The two programs run in
# turns (old, new, old, new...), so that a slow moment of a shared machine costs both alike;
# for each report the median and the shortest time of each, and new/old of the medians.
#
#     bench/compara.sh REVISAO [PASTA]  e.g. bench/compara.sh HEAD~10
# Environment: RUNS (runs of each program per report, default 21).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
revisao=${1:?"uso: bench/compara.sh REVISAO [PASTA]"}
pasta=${2:-/tmp/veldra-bench/1000000}
runs=${RUNS:-21}
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333

# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes cmake ninja-build g++ python3

opcoes=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DBUILD_GUI=OFF
    -DBUILD_TESTING=OFF)
novo_build=$raiz/build-bench
cmake -S "$raiz" -B "$novo_build" "${opcoes[@]}" >/dev/null

antigo=$(mktemp -d)
trap 'git -C "$raiz" worktree remove --force "$antigo/fonte" >/dev/null 2>&1 || true; rm -rf "$antigo"' EXIT
git -C "$raiz" worktree add --detach "$antigo/fonte" "$revisao" >/dev/null 2>&1
cmake -S "$antigo/fonte" -B "$antigo/build" "${opcoes[@]}" >/dev/null
flock /tmp/veldra-build.lock cmake --build "$novo_build" --target veldra9-relatorio veldra9-gera-dados >/dev/null
flock /tmp/veldra-build.lock cmake --build "$antigo/build" --target veldra9-relatorio >/dev/null

if [ ! -f "$pasta/Veldra3.bin" ]; then
    "$novo_build/src/tools/veldra9-gera-dados" --pasta "$pasta" --lancamentos 1000000 --semente 1
fi
cat "$pasta"/*.bin "$pasta"/remessa/* "$pasta"/seguranc/* >/dev/null # warm the page cache

velho=$(find "$antigo/build" -name veldra9-relatorio -type f | head -1)
novo=$novo_build/src/tools/veldra9-relatorio
cliente=$(head -n 1 "$pasta/Veldra2.bin" | cut -c1-40 | sed 's/ *$//' | iconv -f cp1252 -t utf-8)

echo "$(git -C "$raiz" rev-parse --short "$revisao") contra a árvore de trabalho; $runs execuções de cada"
python3 - "$velho" "$novo" "$pasta" "$runs" "$cliente" <<'EOF'
import statistics, subprocess, sys, time
velho, novo, pasta, runs, cliente = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
de, ate, dia = "01/10/2026", "30/11/2026", "06/12/2026"
relatorios = [
    ["a-gerar-data", dia], ["--data-evento", "07/12/2026", "a-gerar-todos"],
    ["pendentes", de, ate], ["movimento", dia], ["todos", de, ate], ["removidos", de, ate],
    ["concluidos", de, ate], ["rejeitados", de, ate], ["cliente", cliente], ["clientes"],
    ["agencias"], ["grupos"], ["arquivo-gerado", pasta + "/remessa/REM000124.rem"], ["log"],
    ["lucro", de, ate],
]
def vez(programa, args):
    inicio = time.perf_counter()
    subprocess.run([programa, "--pasta", pasta] + args, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return (time.perf_counter() - inicio) * 1000
print("%-16s %10s %10s %10s %10s %7s %6s" % ("relatório", "antes med", "antes min",
                                             "depois med", "depois min", "razão", "igual"))
for args in relatorios:
    saidas = [subprocess.run([p, "--pasta", pasta] + args, capture_output=True).stdout
              for p in (velho, novo)]
    for _ in range(2):
        vez(velho, args); vez(novo, args)
    a, b = [], []
    for _ in range(runs):
        a.append(vez(velho, args)); b.append(vez(novo, args))
    nome = [x for x in args if not x.startswith("-") and "/" not in x][0]
    print("%-16s %10.1f %10.1f %10.1f %10.1f %7.2f %6s" % (
        nome, statistics.median(a), min(a), statistics.median(b), min(b),
        statistics.median(b) / statistics.median(a), "sim" if saidas[0] == saidas[1] else "NÃO"))
EOF
