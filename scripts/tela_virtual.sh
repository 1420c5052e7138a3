# A virtual X screen, started the one way every script that shows windows starts it: ./run
# without a display, the screenshots (scripts/capturas.sh), the end-to-end tests
# (tests/e2e/e2e.sh) and the window benchmark (bench/janelas.sh).
# shellcheck shell=bash
#
#     source scripts/tela_virtual.sh
#     inicia_tela_virtual [--gerenciador] [--registros PASTA] LARGURAxALTURA
#
# Starts Xvfb (24-bit colour, no TCP, -noreset) on a display number that it finds free by
# itself, waits until the screen accepts connections, exports DISPLAY and unsets
# WAYLAND_DISPLAY. --gerenciador also starts the openbox window manager and waits until it
# manages the screen. --registros keeps what Xvfb and openbox print in PASTA/xvfb.log and
# PASTA/openbox.log (else it is thrown away). Fails with a message when the screen does not
# come up within 20 seconds.
#
# What it started is stopped when the shell exits, after the EXIT trap that the script had set
# before (set yours first: a trap set afterwards replaces this one); encerra_tela_virtual
# stops it earlier. Needs PACOTES_TELA_VIRTUAL of scripts/comum.sh, and openbox for
# --gerenciador.

TELA_VIRTUAL_PIDS=()
_tela_virtual_pasta=
_tela_virtual_trap_anterior=
_tela_virtual_trap_posto=0

# Stops the screen (and its window manager) and removes its work folder.
encerra_tela_virtual() {
    local pid
    for pid in "${TELA_VIRTUAL_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${TELA_VIRTUAL_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    TELA_VIRTUAL_PIDS=()
    [ -z "$_tela_virtual_pasta" ] || rm -rf "$_tela_virtual_pasta"
    _tela_virtual_pasta=
}

_tela_virtual_ao_sair() {
    eval "$_tela_virtual_trap_anterior"
    encerra_tela_virtual
}

# Runs the command until it succeeds, for up to 20 seconds.
_tela_virtual_espera() {
    local _
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Xvfb writes the display number and a line end once it listens; a number read before its line
# end may be cut. Then a client must be able to connect.
_tela_virtual_aceita() {
    [ -s "$1" ] && tail -c 1 "$1" | grep -q '^$' && xdpyinfo -display ":$(head -n 1 "$1")"
}

_tela_virtual_gerenciada() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

inicia_tela_virtual() {
    local gerenciador=0 registros='' tamanho=''
    while [ $# -gt 0 ]; do
        case "$1" in
        --gerenciador) gerenciador=1 ;;
        --registros) registros=$2 && shift ;;
        *) tamanho=$1 ;;
        esac
        shift
    done
    if [[ ! "$tamanho" =~ ^[0-9]+x[0-9]+$ ]]; then
        echo "Uso: inicia_tela_virtual [--gerenciador] [--registros PASTA] LARGURAxALTURA" >&2
        return 2
    fi
    local log_xvfb=/dev/null log_openbox=/dev/null
    if [ -n "$registros" ]; then
        log_xvfb=$registros/xvfb.log
        log_openbox=$registros/openbox.log
    fi
    if [ "$_tela_virtual_trap_posto" = 0 ]; then
        # The script's own EXIT trap, as `trap -p` quotes it: trap -- 'COMMAND' EXIT.
        eval "set -- $(trap -p EXIT)"
        _tela_virtual_trap_anterior=${3:-}
        trap _tela_virtual_ao_sair EXIT
        _tela_virtual_trap_posto=1
    fi
    _tela_virtual_pasta=$(mktemp -d)
    local display=$_tela_virtual_pasta/display
    # -noreset: the check's own connection must not make the server reset when it closes, under
    # the next client's feet.
    Xvfb -displayfd 3 -screen 0 "${tamanho}x24" -nolisten tcp -noreset 3>"$display" 2>"$log_xvfb" &
    TELA_VIRTUAL_PIDS+=($!)
    if ! _tela_virtual_espera _tela_virtual_aceita "$display"; then
        echo "Erro: a tela virtual (Xvfb) não aceitou conexões em 20 segundos." >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    [ "$gerenciador" = 1 ] || return 0
    openbox --sm-disable >"$log_openbox" 2>&1 &
    TELA_VIRTUAL_PIDS+=($!)
    if ! _tela_virtual_espera _tela_virtual_gerenciada; then
        echo "Erro: o gerenciador de janelas (openbox) não assumiu a tela virtual em 20 segundos." >&2
        return 1
    fi
}
