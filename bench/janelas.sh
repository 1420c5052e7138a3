#!/usr/bin/env bash
# Benchmark of the desktop program's reports on a generated data folder of 1 000 000 entries:
# for every report of the menu, the median and the shortest time from the menu command of the
# real main window to the page written (bench/janelas.cpp, on a virtual X screen), beside veldra9-relatorio
# --html doing the same report as a process (hyperfine), and whether the two pages are the
# same apart from the header's date and time; then the time the client statement window
# takes to fill a list of 50 000 names, and to open that list; then the menu "Dados" over
# "Todos lançamentos" of every entry (1 000 000 rows): the table window opened (from the
# command to the window painted), a sort by each column, the slowest keystroke of a search,
# and the report saved as CSV, spreadsheet and PDF beside its text body written by the tool.
#
#     flock /tmp/veldra-build.lock bench/janelas.sh [PASTA]
#
# Run it under the build lock, as above: it builds (Release, in build-bench-gui) and measures
# while no other build runs on the machine. On a machine shared with other work the medians
# wander from run to run; the shortest times are the steadier comparison. The data folders go to PASTA/1000000 and
# PASTA/lista-50000 (default /tmp/veldra-bench, shared with bench/relatorios.sh) and are kept
# for the next run. Environment: RUNS (runs per median, default 10); PARTES (default
# "relatorios lista dados": which of the three parts to run).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-/tmp/veldra-bench}
runs=${RUNS:-10}
partes=${PARTES:-relatorios lista dados}
parte() { [[ " $partes " == *" $1 "* ]]; }
n=1000000
export LC_ALL=C TZ=UTC
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
# shellcheck source=../scripts/tela_virtual.sh
source "$raiz/scripts/tela_virtual.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_GUI[@]}" "${PACOTES_BENCH[@]}" "${PACOTES_TELA_VIRTUAL[@]}"

# shellcheck source=comum_gui.sh
source "$raiz/bench/comum_gui.sh"
prepara_bench_gui veldra9-bench-janelas
janelas=$build/bench/veldra9-bench-janelas

p=$base/$n
pasta_gerada "$p" "$n"
# 50 000 names: each client of the big folder five times, told apart by a number.
l=$base/lista-50000
if parte lista && { [ ! -f "$l/Veldra2.bin" ] || [ "$(wc -l <"$l/Veldra2.bin")" != 50000 ]; }; then
    rm -rf "$l"
    "$gera" --pasta "$l" --lancamentos 1000 --semente 1
    awk '{ sub(/\r$/, ""); nome = substr($0, 1, 40); sub(/ +$/, "", nome)
           for (k = 1; k <= 5; k++) printf "%-40s%s\r\n", substr(nome " " k, 1, 40), substr($0, 41) }' \
        "$p/Veldra2.bin" | head -n 50000 >"$l/Veldra2.bin"
fi
cat "$p"/*.bin "$p"/remessa/* "$p"/seguranc/* >/dev/null # warm the page cache

tempos() { # command line -> median and minimum milliseconds
    hyperfine -N --warmup 2 --runs "$runs" --output=null --export-json "$trabalho/h.json" "$1" >/dev/null 2>&1
    python3 -c "import json,statistics,sys; t=json.load(open(sys.argv[1]))['results'][0]['times']; print('%.1f %.1f' % (statistics.median(t)*1000, min(t)*1000))" "$trabalho/h.json"
}
razao() {
    python3 -c "import sys; print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"
}
# A report page with the date and time of its header line replaced.
sem_data_hora() {
    sed -E '1,/<PRE>/ s#[0-9]{2}/[0-9]{2}/[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}(\r?)$#DD/MM/AAAA   HH:MM:SS\1#' "$1"
}

cliente=$(head -n 1 "$p/Veldra2.bin" | cut -c1-40 | sed 's/ *$//' | iconv -f cp1252 -t utf-8)
de=01/10/2026 ate=30/11/2026 dia=06/12/2026
relatorios=(
    "a-gerar-data $dia"
    "--data-evento 07/12/2026 a-gerar-todos"
    "pendentes $de $ate"
    "movimento $dia"
    "todos $de $ate"
    "removidos $de $ate"
    "concluidos $de $ate"
    "rejeitados $de $ate"
    "cliente"
    "cliente --removidos"
    "clientes"
    "agencias"
    "grupos"
    "arquivo-gerado $p/remessa/REM000124.rem"
    "log"
    "lucro $de $ate"
)
pagina=$trabalho/ferramenta.html
if parte relatorios; then
    echo "$n lançamentos ($(du -m "$p/Veldra3.bin" | cut -f1) MB em Veldra3.bin); $runs execuções por mediana"
    printf '%-20s %17s %7s %17s %7s %7s\n' relatório "mediana ms" razão "mínimo ms" razão "=página"
    printf '%-20s %8s %8s %7s %8s %8s\n' "" janela ferram. "" janela ferram.
    for args in "${relatorios[@]}"; do
        # The report and its options, without the dates and the file.
        nome=$(awk '{ for (i = 1; i <= NF; i++) if ($i !~ /^[0-9\/]/ && $i != "--data-evento") printf "%s%s", (o++ ? " " : ""), $i }' <<<"$args")
        read -r -a argumentos <<<"$args"
        linha="$rel --pasta $p --html $pagina $args"
        if [ "${argumentos[0]}" = cliente ]; then
            argumentos=(cliente "$cliente" "${argumentos[@]:1}")
            linha="$rel --pasta $p --html $pagina cliente '$cliente' ${args#cliente}"
        fi
        rm -f "$p/Relatorio.html" "$pagina"
        resultado=$("$janelas" --pasta "$p" --vezes "$runs" "${argumentos[@]}" 2>"$trabalho/janelas.log") || true
        j_ms=$(awk '$1 == "pagina" { print $2 }' <<<"$resultado")
        j_min=$(awk '$1 == "pagina" { m = $3; for (i = 4; i <= NF; i++) if ($i + 0 < m + 0) m = $i; print m }' <<<"$resultado")
        [ -n "$j_ms" ] || { echo "$nome: a janela falhou: $(cat "$trabalho/janelas.log")" >&2; exit 1; }
        "$rel" --pasta "$p" --html "$pagina" "${argumentos[@]}" 2>/dev/null || true
        igual=$(cmp -s <(sem_data_hora "$p/Relatorio.html") <(sem_data_hora "$pagina") && echo sim || echo NÃO)
        read -r f_ms f_min <<<"$(tempos "$linha")"
        printf '%-20s %8s %8s %7s %8s %8s %7s %7s\n' "$nome" "$j_ms" "$f_ms" "$(razao "$j_ms" "$f_ms")" \
            "$j_min" "$f_min" "$(razao "$j_min" "$f_min")" "$igual"
    done
    rm -f "$p/Relatorio.html"
fi

if parte lista; then
    resultado=$("$janelas" --pasta "$l" --vezes "$runs" --lista 2>"$trabalho/janelas.log") ||
        { echo "a lista falhou: $(cat "$trabalho/janelas.log")" >&2; exit 1; }
    echo
    echo "Janela do extrato com $(awk '$1 == "nomes" { print $2 }' <<<"$resultado") nomes (mediana de $runs):"
    echo "  do comando do menu à lista preenchida e à janela pintada: $(awk '$1 == "preenche" { print $2 }' <<<"$resultado") ms"
    echo "  abrir a lista:                                            $(awk '$1 == "abre" { print $2 }' <<<"$resultado") ms"
fi

if parte dados; then
    todos=(todos 01/01/2000 31/12/2099)
    resultado=$("$janelas" --pasta "$p" --vezes "$runs" --tabela "${todos[@]}" 2>"$trabalho/janelas.log") ||
        { echo "a tabela falhou: $(cat "$trabalho/janelas.log")" >&2; exit 1; }
    echo
    echo "Menu Dados, \"Todos lançamentos\" com $(awk '$1 == "linhas" { print $2 }' <<<"$resultado") linhas:"
    printf '  %10s %10s  %s\n' "mediana ms" "mínimo ms" "de $runs"
    awk '$1 != "linhas" { m = $3; for (i = 4; i <= NF; i++) if ($i + 0 < m + 0) m = $i
                          printf "  %10s %10s  %s\n", $2, m, $1 }' <<<"$resultado"
    read -r t_ms t_min <<<"$(tempos "$rel --pasta $p --texto $trabalho/todos.txt ${todos[*]}")"
    printf '  %10s %10s  %s\n' "$t_ms" "$t_min" "o texto do relatório (veldra9-relatorio --texto)"
    for formato in csv planilha pdf; do
        vezes=3
        [ "$formato" != pdf ] || vezes=1
        resultado=$("$janelas" --pasta "$p" --vezes "$vezes" --salva "$formato" "$trabalho/todos.$formato" \
            "${todos[@]}" 2>"$trabalho/janelas.log") ||
            { echo "$formato falhou: $(cat "$trabalho/janelas.log")" >&2; exit 1; }
        printf '  %10s %10s  salvar %s (%s MB)\n' "$(awk '$1 == "salva" { print $2 }' <<<"$resultado")" \
            "$(awk '$1 == "salva" { m = $3; for (i = 4; i <= NF; i++) if ($i + 0 < m + 0) m = $i; print m }' <<<"$resultado")" \
            "$formato" "$(awk '$1 == "bytes" { printf "%.1f", $2 / 1048576 }' <<<"$resultado")"
        rm -f "$trabalho/todos.$formato"
    done
fi
