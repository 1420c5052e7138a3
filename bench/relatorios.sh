#!/usr/bin/env bash
# Benchmark of the reports of veldra9-relatorio on generated data folders of 100 000 and
# 1 000 000 entries: for every report the median time of a whole process, against `wc -l` on
# the same Veldra3.bin and against the same selection and formatting written in awk
# (bench/awk/, mawk unless AWK says otherwise), and the peak memory (/usr/bin/time).
#
#     bench/relatorios.sh [PASTA]       data folders go to PASTA/100000 and PASTA/1000000
#                                       (default /tmp/veldra-bench); kept for the next run
# Environment: AWK (default mawk), RUNS (runs per median, default 10), AWK_RUNS (default 5),
# TAMANHOS (default "100000 1000000").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
awk_bin=${AWK:-mawk}
runs=${RUNS:-10}
awk_runs=${AWK_RUNS:-5}
tamanhos=${TAMANHOS:-"100000 1000000"}
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_BENCH[@]}"
# Another AWK is the caller's to have.
[ "$awk_bin" != mawk ] || instala_pacotes mawk

build=$raiz/build-bench
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
flock /tmp/veldra-build.lock cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados >/dev/null
rel=$build/src/tools/veldra9-relatorio
gera=$build/src/tools/veldra9-gera-dados

# The awk scripts hold Portuguese texts in UTF-8; the reports are Windows-1252.
awkdir=$(mktemp -d)
trap 'rm -rf "$awkdir"' EXIT
for f in "$raiz"/bench/awk/*.awk; do
    iconv -f utf-8 -t cp1252 "$f" >"$awkdir/$(basename "$f")"
done
a() { echo "$awk_bin -f $awkdir/comum.awk -f $awkdir/retorno.awk $*"; }

mediana() { # command line -> median milliseconds
    local n=$1; shift
    hyperfine -N --warmup 2 --runs "$n" --output=null --export-json "$awkdir/h.json" "$*" >/dev/null 2>&1
    python3 -c "import json,statistics,sys; t=json.load(open(sys.argv[1]))['results'][0]['times']; print('%.1f' % (statistics.median(t)*1000))" "$awkdir/h.json"
}
pico() { # command line -> peak resident MB
    /usr/bin/time -f %M -o "$awkdir/t" "$@" >/dev/null 2>&1 || true
    awk '{printf "%.1f", $1/1024}' "$awkdir/t"
}

echo "awk: $awk_bin ($($awk_bin -W version 2>&1 | head -1))"
for n in $tamanhos; do
    p=$base/$n
    if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
        rm -rf "$p"
        "$gera" --pasta "$p" --lancamentos "$n" --semente 1
    fi
    cat "$p"/*.bin "$p"/remessa/* "$p"/seguranc/* >/dev/null # warm the page cache
    cliente_cp=$(head -n 1 "$p/Veldra2.bin" | cut -c1-40 | sed 's/ *$//')
    cliente=$(printf '%s' "$cliente_cp" | iconv -f cp1252 -t utf-8)
    printf '%s' "$cliente_cp" >"$awkdir/nome"
    v1=$p/Veldra1.bin v3=$p/Veldra3.bin v5=$p/Veldra5.bin
    de=01/10/2026 ate=30/11/2026 dia=06/12/2026
    periodo=(-v DE=20261001 -v ATE=20261130)
    relatorios=(
        "a-gerar-data $dia|$(a -v modo=data -v "DATA=$dia" -f "$awkdir/a_gerar.awk" "$v1" "$v3")"
        "--data-evento 07/12/2026 a-gerar-todos|$(a -v modo=todos -v EVENTO=07/12/2026 -f "$awkdir/a_gerar.awk" "$v1" "$v3")"
        "pendentes $de $ate|$(a -v membro=pendentes "${periodo[@]}" -f "$awkdir/listagem.awk" "$v1" "$v3")"
        "movimento $dia|$(a -v modo=movimento -v "DATA=$dia" -f "$awkdir/a_gerar.awk" "$v1" "$v3")"
        "todos $de $ate|$(a -v membro=todos "${periodo[@]}" -f "$awkdir/listagem.awk" "$v1" "$v3")"
        "removidos $de $ate|$(a -v membro=removidos "${periodo[@]}" -f "$awkdir/listagem.awk" "$v1" "$v5")"
        "concluidos $de $ate|$(a -v membro=concluidos "${periodo[@]}" -f "$awkdir/listagem.awk" "$v1" "$v3")"
        "rejeitados $de $ate|$(a -v membro=rejeitados "${periodo[@]}" -f "$awkdir/listagem.awk" "$v1" "$v3")"
        "cliente|$(a -v "NOMEARQ=$awkdir/nome" -f "$awkdir/cliente.awk" "$v1" "$v3")"
        "clientes|$(a -v modo=clientes -f "$awkdir/cadastros.awk" "$v1" "$p/Veldra2.bin")"
        "agencias|$(a -v modo=agencias -f "$awkdir/cadastros.awk" "$v1")"
        "grupos|$(a -v modo=grupos -f "$awkdir/cadastros.awk" "$v1")"
        "arquivo-gerado $p/remessa/REM000124.rem|$(a -f "$awkdir/arquivo_gerado.awk" "$p/remessa/REM000124.rem")"
        "log|$(a -f "$awkdir/log.awk" "$p/seguranc/log.txt")"
        "lucro $de $ate|$(a "${periodo[@]}" -f "$awkdir/lucro.awk" "$v1" "$v3")"
    )
    wc_ms=$(mediana "$runs" wc -l "$v3")
    echo
    echo "$n lançamentos ($(du -m "$v3" | cut -f1) MB em Veldra3.bin); wc -l Veldra3.bin: $wc_ms ms"
    printf '%-16s %9s %9s %8s %10s %9s %8s %6s\n' relatório "tempo ms" "wc -l ms" "razão" "awk ms" "awk/ferr" "pico MB" "=awk"
    for item in "${relatorios[@]}"; do
        args=${item%%|*}
        awk_cmd=${item#*|}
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
        "${cmd[@]}" >"$awkdir/ferramenta.txt" 2>/dev/null || true
        read -r -a comando_awk <<<"$awk_cmd"
        "${comando_awk[@]}" >"$awkdir/awk.txt" 2>/dev/null || true
        igual=$(cmp -s "$awkdir/ferramenta.txt" "$awkdir/awk.txt" && echo sim || echo NÃO)
        t_ms=$(mediana "$runs" "$linha")
        a_ms=$(mediana "$awk_runs" "$awk_cmd")
        mb=$(pico "${cmd[@]}")
        printf '%-16s %9s %9s %8s %10s %9s %8s %6s\n' "$nome" "$t_ms" "$wc_ms" \
            "$(python3 -c "print('%.2f' % ($t_ms/$wc_ms))")" "$a_ms" \
            "$(python3 -c "print('%.1f' % ($a_ms/$t_ms))")" "$mb" "$igual"
    done
done
