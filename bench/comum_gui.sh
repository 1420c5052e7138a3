# shellcheck shell=bash
# The variables it sets are for the scripts that source it; `raiz` comes from them.
# shellcheck disable=SC2034,SC2154
# Shared by the window benchmarks (janelas.sh, pagina.sh), sourced after scripts/comum.sh and
# scripts/tela_virtual.sh with `raiz` set.

# Builds the batch tool, the data generator and the benchmark programs given (Release, in
# build-bench-gui) and sets `rel` and `gera`; makes the work folder `trabalho`, removed on
# exit; starts the virtual screen for Qt.
prepara_bench_gui() {
    build=$raiz/build-bench-gui
    local lancador=()
    command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
        -DBUILD_TESTING=OFF "${lancador[@]}" >/dev/null
    cmake --build "$build" --target veldra9-relatorio veldra9-gera-dados "$@" >/dev/null
    rel=$build/src/tools/veldra9-relatorio
    gera=$build/src/tools/veldra9-gera-dados

    trabalho=$(mktemp -d)
    trap 'rm -rf "$trabalho"' EXIT
    inicia_tela_virtual 1280x1024
    export QT_QPA_PLATFORM=xcb
}

# A data folder of `n` generated entries at PASTA, made again when it holds another number.
pasta_gerada() { # PASTA N
    if [ ! -f "$1/Veldra3.bin" ] || [ "$(wc -l <"$1/Veldra3.bin")" != "$2" ]; then
        rm -rf "$1"
        "$gera" --pasta "$1" --lancamentos "$2" --semente 1
    fi
}
