#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# sanitizers) in build-fuzz and runs one of them.
#   scripts/fuzz.sh ALVO [SEGUNDOS] [opções do libFuzzer...]   roda ALVO (padrão: 600 s)
#   scripts/fuzz.sh --junta ALVO                                 junta o corpus da rodada ao guardado
# ALVO: linhas, texto, parametros, relatorios, pagina, retorno. The run starts from the saved inputs of
# tests/fuzz/corpus/ALVO and grows a throwaway corpus in build-fuzz/corpus-ALVO; what breaks a
# rule lands in build-fuzz/achados-ALVO. --junta adds to tests/fuzz/corpus/ALVO the inputs of
# the run that reach code the saved ones do not (libFuzzer's -merge=1), then keeps at most 40
# of them (scripts/escolhe-corpus.py). `./test` replays that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=comum.sh
source scripts/comum.sh

uso() {
    echo "Uso: scripts/fuzz.sh ALVO [SEGUNDOS] [opções do libFuzzer...]" >&2
    echo "     scripts/fuzz.sh --junta ALVO" >&2
    exit 2
}

junta=0
if [ "${1:-}" = --junta ]; then
    junta=1
    shift
fi
[ $# -ge 1 ] || uso
alvo=$1
shift
[ -f "tests/fuzz/fuzz_$alvo.cpp" ] || uso

# clang and its runtime (libFuzzer and the sanitizers): Debian 12's clang 14.
instala_pacotes cmake ninja-build clang libclang-rt-dev
# --junta chooses what to keep with scripts/escolhe-corpus.py.
[ "$junta" = 0 ] || instala_pacotes python3

pasta=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_GUI=OFF \
    -DVELDRA_FUZZ=ON >/dev/null
cmake --build "$pasta" --target "fuzz_$alvo"

programa="$PWD/$pasta/tests/fuzz/fuzz_$alvo"
guardado="$PWD/tests/fuzz/corpus/$alvo"
rodada="$PWD/$pasta/corpus-$alvo"
achados="$PWD/$pasta/achados-$alvo"
mkdir -p "$guardado" "$rodada" "$achados"

if [ "$junta" = 1 ]; then
    # Only what covers new code (edges, not hit counts) and files of up to 64 KiB are kept:
    # the saved corpus stays a few dozen small files that ./test replays in seconds.
    pequenos=$(mktemp -d)
    find "$rodada" -type f -size -65k -exec cp {} "$pequenos"/ \;
    antes=$(find "$guardado" -type f | wc -l)
    TMPDIR=${TMPDIR:-/dev/shm} nice -n 19 "$programa" -merge=1 -use_counters=0 "$guardado" "$pequenos"
    rm -rf "$pequenos"
    echo "$guardado: $antes entradas antes, $(find "$guardado" -type f | wc -l) depois da junção"
    # At most 40: the hand-made ones, then those that cover the most of what is left.
    TMPDIR=${TMPDIR:-/dev/shm} nice -n 19 scripts/escolhe-corpus.py "$programa" "$guardado" 40
    exit 0
fi

segundos=${1:-600}
[ $# -ge 1 ] && shift
# The scratch folders of the targets go to memory when it can.
export TMPDIR=${TMPDIR:-/dev/shm}
cd "$achados"
exec nice -n 19 "$programa" -max_total_time="$segundos" -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 \
    "$@" "$rodada" "$guardado"
