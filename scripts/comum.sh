# Shared by ./run and ./test: installs the Debian packages that are missing.
# shellcheck shell=bash

PACOTES_BASE=(cmake ninja-build g++ libgtest-dev libgmock-dev clang-format)
# libxcb1-dev and pkg-config: the single-instance lookup talks to X11 through libxcb;
# qt6-translations-l10n: Qt's own dialogs in Portuguese; fonts-dejavu-core: the fallback of
# Verdana and Courier New.
PACOTES_GUI=(qt6-base-dev libxcb1-dev pkg-config qt6-translations-l10n fonts-dejavu-core)
PACOTES_TESTES_GUI=(xvfb xauth openbox xdotool x11-utils x11-xserver-utils)

instala_pacotes() {
    local faltam=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            faltam+=("$p")
        fi
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    echo "Instalando pacotes: ${faltam[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Faltam os pacotes ${faltam[*]}; instale-os como root (apt-get install ${faltam[*]})." >&2
            return 1
        fi
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${faltam[@]}"
}
