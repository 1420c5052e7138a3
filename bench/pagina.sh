#!/usr/bin/env bash
# Benchmark of the program's own page window (bench/pagina.cpp, on a virtual X screen) with
# the "Todos lançamentos" page of a generated data folder of 1 000 000 entries, written by
# veldra9-relatorio --html over the whole period, then with generated pages of the sizes
# given: the first screen, Ctrl+End, a search from the first line to the last, printing the
# whole page to a PDF file, each beside the old text box's time for the same page.
#
#     flock /tmp/veldra-build.lock bench/pagina.sh [PASTA [MB...]]
#
# Run it under the build lock, as above: it builds (Release, in build-bench-gui) and measures
# while no other build runs on the machine. The data folder goes to PASTA/1000000 (default
# /tmp/veldra-bench, shared with bench/janelas.sh) and is kept for the next run.
# Environment: RUNS (runs per median, default 5).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
shift || true
tamanhos=("$@")
runs=${RUNS:-5}
n=1000000
export LC_ALL=C TZ=UTC
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
# shellcheck source=../scripts/tela_virtual.sh
source "$raiz/scripts/tela_virtual.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_GUI[@]}" "${PACOTES_TELA_VIRTUAL[@]}"

# shellcheck source=comum_gui.sh
source "$raiz/bench/comum_gui.sh"
prepara_bench_gui veldra9-bench-pagina
bench=$build/bench/veldra9-bench-pagina

p=$base/$n
pasta_gerada "$p" "$n"
pagina=$trabalho/Relatorio.html
"$rel" --pasta "$p" --html "$pagina" todos 01/01/2000 31/12/2099 >/dev/null

# One line per page: its size, then each figure of the new window and the old text box.
mostra() { # output of veldra9-bench-pagina -> table rows
    awk -v runs="$runs" '
        function linha() {
            if (mb != "")
                printf "%8s %9s %8s %9s %10s %11s %10s\n", mb, v["primeira_tela"], v["fim"],
                       v["procura"], v["antigo"], v["impressao"], v["impressao_antiga"]
            delete v
        }
        $1 == "pagina_mb" { linha(); mb = $2; next }
        { v[$1] = $2 }
        END { linha() }'
}
echo "Janela da página: mediana de $runs execuções (a janela antiga e a impressão: uma vez), em ms"
printf '%8s %9s %8s %9s %10s %11s %10s\n' "página" "1ª tela" "Ctrl+End" "procura" "QTextEdit" "impressão" "impr.antiga"
printf '%8s\n' "MB"
"$bench" --vezes "$runs" --antigo --imprime --pagina "$pagina" | mostra
for mb in "${tamanhos[@]}"; do
    "$bench" --vezes "$runs" --antigo --imprime "$mb" | mostra
done
