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

build=$raiz/build-bench-gui
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_TESTING=OFF "${lancador[@]}" >/dev/null
cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados veldra9-bench-pagina >/dev/null
rel=$build/src/tools/veldra9-relatorio
gera=$build/src/tools/veldra9-gera-dados
bench=$build/bench/veldra9-bench-pagina

trabalho=$(mktemp -d)
encerra() { rm -rf "$trabalho"; }
trap encerra EXIT
inicia_tela_virtual 1280x1024
export QT_QPA_PLATFORM=xcb

p=$base/$n
if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
    rm -rf "$p"
    "$gera" --pasta "$p" --lancamentos "$n" --semente 1
fi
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
