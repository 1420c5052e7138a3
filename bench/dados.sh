#!/usr/bin/env bash
# The data outputs of the reports at 1 000 000 entries, side by side with the same report's
# fixed-width body: the CSV (at most 2 times the body's time) and the spreadsheet (at most 10
# times, in under 64 MB), medians of runs taken in turns, the peak memory of each, and the
# table window's work without the window (bench/tabela.cpp: building the rows, a sort by each
# column, the slowest keystroke of a search).
#
#     bench/dados.sh [PASTA]      the data folder of bench/relatorios.sh (default
#                                 /tmp/veldra-bench/1000000; generated when missing)
# Environment: RUNS (runs of each output per report, default 7); XLSX=0 leaves the spreadsheet
# out (its columns show "-"), for quicker runs while working on the CSV.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${1:-/tmp/veldra-bench/1000000}
runs=${RUNS:-7}
xlsx=${XLSX:-1}
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_BENCH[@]}"

build=$raiz/build-bench
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
flock /tmp/veldra-build.lock cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados \
    veldra9-bench-tabela >/dev/null
rel=$build/src/tools/veldra9-relatorio
if [ ! -f "$pasta/Veldra3.bin" ]; then
    "$build/src/tools/veldra9-gera-dados" --pasta "$pasta" --lancamentos 1000000 --semente 1
fi
cat "$pasta"/*.bin >/dev/null # warm the page cache
saidas=$(mktemp -d)
trap 'rm -rf "$saidas"' EXIT

echo "$(wc -l <"$pasta/Veldra3.bin") lançamentos em $pasta"
python3 - "$rel" "$pasta" "$saidas" "$runs" "$xlsx" <<'PY'
import os, statistics, subprocess, sys, time
rel, pasta, saidas, runs, xlsx = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5] != "0"
relatorios = [["todos", "01/01/2026", "31/12/2026"], ["concluidos", "01/01/2026", "31/12/2026"],
              ["rejeitados", "01/01/2026", "31/12/2026"], ["a-gerar-todos"], ["lucro", "01/01/2026", "31/12/2026"]]
# Every output to a file of the same folder, so that each pays the same writing.
saida = {"corpo": ["--texto", os.path.join(saidas, "r.txt")], "csv": ["--csv", os.path.join(saidas, "r.csv")]}
if xlsx:
    saida["xlsx"] = ["--xlsx", os.path.join(saidas, "r.xlsx")]
def vez(args):
    inicio = time.perf_counter()
    subprocess.run([rel, "--pasta", pasta] + args, check=True, stdout=subprocess.DEVNULL)
    return (time.perf_counter() - inicio) * 1000
def pico(args):
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", os.path.join(saidas, "t"), rel, "--pasta", pasta] + args,
                   check=True, stdout=subprocess.DEVNULL)
    return int(open(os.path.join(saidas, "t")).read().split()[-1]) / 1024
print("%-14s %8s %8s %6s %9s %6s %8s %8s" % ("relatório", "linhas", "corpo ms", "csv ms", "÷ corpo", "xlsx ms",
                                              "÷ corpo", "xlsx MB"))
for args in relatorios:
    tempos = {k: [] for k in saida}
    for _ in range(runs):
        for k, opcoes in saida.items():
            tempos[k].append(vez(opcoes + args))
    m = {k: statistics.median(v) for k, v in tempos.items()}
    linhas = sum(1 for _ in open(os.path.join(saidas, "r.csv"), "rb")) - 1
    if xlsx:
        print("%-14s %8d %8.1f %6.1f %9.2f %6.0f %8.2f %8.1f" % (
            args[0], linhas, m["corpo"], m["csv"], m["csv"] / m["corpo"], m["xlsx"], m["xlsx"] / m["corpo"],
            pico(saida["xlsx"] + args)))
    else:
        print("%-14s %8d %8.1f %6.1f %9.2f %6s %8s %8s" % (
            args[0], linhas, m["corpo"], m["csv"], m["csv"] / m["corpo"], "-", "-", "-"))
PY
echo
echo "A janela da tabela, sem a janela (todos lançamentos de 2026):"
"$build/bench/veldra9-bench-tabela" "$pasta" todos 01/01/2026 31/12/2026
