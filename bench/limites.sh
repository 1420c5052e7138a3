#!/usr/bin/env bash
# Limits of the batch tool veldra9-relatorio: every report on generated data folders of
# 1 000 000 and 10 000 000 entries (132 MB and 1.3 GB of Veldra3.bin): the peak memory and the
# elapsed time of a whole process from /usr/bin/time -v, the median and the fastest time over
# RUNS runs (hyperfine), and the ratio 10M/1M of the fastest times (on a machine shared with
# other work the fastest run is the one least disturbed). Limits: below 64 MB for every report
# but the profit report, and at most 11 times the time for 10 times the entries.
#
#     bench/limites.sh [PASTA]          data folders go to PASTA/1000000 and PASTA/10000000
#                                       (default /tmp/veldra-bench); kept for the next run
# Environment: RUNS (runs per report, default 10), TAMANHOS (default "1000000 10000000"; the
# ratio is printed for the last size against the first).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
runs=${RUNS:-10}
read -r -a tamanhos <<<"${TAMANHOS:-1000000 10000000}"
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_BENCH[@]}"

build=$raiz/build-bench
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
flock /tmp/veldra-build.lock cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados >/dev/null
rel=$build/src/tools/veldra9-relatorio
gera=$build/src/tools/veldra9-gera-dados

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tempos() { # command line -> "median fastest", seconds
    hyperfine -N --warmup 1 --runs "$runs" --output=null --export-json "$tmp/h.json" "$*" >/dev/null 2>&1
    python3 -c "import json,statistics,sys; t=json.load(open(sys.argv[1]))['results'][0]['times']; print('%.4f %.4f' % (statistics.median(t), min(t)))" "$tmp/h.json"
}

declare -A tempo
falhas=0
for n in "${tamanhos[@]}"; do
    p=$base/$n
    if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
        rm -rf "$p"
        "$gera" --pasta "$p" --lancamentos "$n" --semente 1
    fi
    cat "$p"/*.bin "$p"/remessa/* "$p"/seguranc/* >/dev/null # warm the page cache
    cliente=$(head -n 1 "$p/Veldra2.bin" | cut -c1-40 | sed 's/ *$//' | iconv -f cp1252 -t utf-8)
    de=01/10/2026 ate=30/11/2026 dia=06/12/2026
    relatorios=(
        "a-gerar-data $dia" "--data-evento 07/12/2026 a-gerar-todos" "pendentes $de $ate" "movimento $dia"
        "todos $de $ate" "removidos $de $ate" "concluidos $de $ate" "rejeitados $de $ate" "cliente"
        "clientes" "agencias" "grupos" "arquivo-gerado $p/remessa/REM000124.rem" "log" "lucro $de $ate"
    )
    echo
    echo "$n lançamentos ($(du -m "$p/Veldra3.bin" | cut -f1) MB em Veldra3.bin)"
    printf '%-16s %10s %12s %12s %12s\n' relatório "pico MB" "time -v s" "mediana s" "mínimo s"
    for args in "${relatorios[@]}"; do
        nome=${args##--data-evento 07/12/2026 }
        nome=${nome%% *}
        if [ "$nome" = cliente ]; then
            cmd=("$rel" --pasta "$p" cliente "$cliente")
            linha="$rel --pasta $p cliente '$cliente'"
        else
            read -r -a palavras <<<"$args"
            cmd=("$rel" --pasta "$p" "${palavras[@]}")
            linha="${cmd[*]}"
        fi
        /usr/bin/time -v -o "$tmp/v" "${cmd[@]}" >/dev/null 2>"$tmp/erros" || {
            echo "$nome: falhou: $(cat "$tmp/erros")" >&2
            falhas=1
        }
        mb=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2/1024}' "$tmp/v")
        decorrido=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,t,":"); s=0; for(i=1;i<=n;i++) s=s*60+t[i]; print s}' "$tmp/v")
        read -r med min <<<"$(tempos "$linha")"
        tempo[$n,$nome]=$min
        printf '%-16s %10s %12s %12s %12s\n' "$nome" "$mb" "$decorrido" "$med" "$min"
        if [ "$nome" != lucro ] && python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 64 else 1)" "$mb"; then
            :
        elif [ "$nome" != lucro ]; then
            echo "  acima de 64 MB" >&2
            falhas=1
        fi
    done
done

if [ "${#tamanhos[@]}" -gt 1 ]; then
    menor=${tamanhos[0]}
    maior=${tamanhos[-1]}
    echo
    echo "Razão do tempo mínimo $maior/$menor (limite: $((maior / menor + maior / menor / 10))x)"
    for args in a-gerar-data a-gerar-todos pendentes movimento todos removidos concluidos rejeitados cliente \
        clientes agencias grupos arquivo-gerado log lucro; do
        r=$(python3 -c "import sys; print('%.2f' % (float(sys.argv[2]) / max(float(sys.argv[1]), 1e-9)))" \
            "${tempo[$menor,$args]}" "${tempo[$maior,$args]}")
        limite=$(python3 -c "print(1.1 * $maior / $menor)")
        if python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) <= float(sys.argv[2]) else 1)" "$r" "$limite"; then
            printf '%-16s %6s\n' "$args" "$r"
        else
            printf '%-16s %6s  acima do limite\n' "$args" "$r"
            falhas=1
        fi
    done
fi
exit "$falhas"
