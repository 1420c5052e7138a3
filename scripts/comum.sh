# Shared by ./run and ./test: installs the Debian packages that are missing.
# shellcheck shell=bash
#
# The package lists are read by the scripts that source this file; shellcheck, reading this
# file alone, takes those never used here for unused (SC2034), so each says so on its line.

# What every build needs: libisal-dev deflates the spreadsheets, zlib1g-dev joins their CRCs,
# pkg-config finds them.
PACOTES_COMPILACAO=(cmake ninja-build g++ pkg-config libisal-dev zlib1g-dev)
# clang-format and shellcheck: ./test checks the format of the C++ files and the shell scripts;
# python3-openpyxl reads back the spreadsheets the reports write.
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_BASE=("${PACOTES_COMPILACAO[@]}" libgtest-dev libgmock-dev clang-format shellcheck python3
    python3-openpyxl)
# libxcb1-dev and pkg-config: the single-instance lookup talks to X11 through libxcb;
# qt6-translations-l10n: Qt's own dialogs in Portuguese; fonts-dejavu-core: the fallback of
# Verdana and Courier New; xdg-utils: xdg-open, which opens the report pages in the browser.
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_GUI=(qt6-base-dev libxcb1-dev pkg-config qt6-translations-l10n fonts-dejavu-core xdg-utils)
# The virtual X screen of scripts/tela_virtual.sh: Xvfb, and x11-utils (xdpyinfo, xprop) to
# know when it and its window manager are ready.
PACOTES_TELA_VIRTUAL=(xvfb xauth x11-utils)
# poppler-utils: pdftotext reads back what the page window printed to a PDF file.
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_TESTES_GUI=("${PACOTES_TELA_VIRTUAL[@]}" openbox xdotool x11-xserver-utils poppler-utils)

# What scripts/pacote.sh builds and checks the Debian package with: dpkg-dev (dpkg-shlibdeps,
# dpkg-buildflags) and file for CPack's DEB generator, rsvg-convert (librsvg2-bin) draws the
# icon's sizes, then lintian, appstreamcli (appstream) and desktop-file-validate
# (desktop-file-utils).
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_PACOTE=(dpkg-dev file librsvg2-bin lintian appstream desktop-file-utils)
# What ./test --pacote installs the package with: a fresh Debian root (debootstrap), and the
# virtual screen where the installed program is started, looked at and photographed.
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_TESTE_PACOTE=(debootstrap "${PACOTES_TELA_VIRTUAL[@]}" openbox xdotool imagemagick)

# What the benchmarks measure with: hyperfine times the runs, python3 reads its figures, GNU
# time (/usr/bin/time) the peak memory.
# shellcheck disable=SC2034 # read by the scripts that source this file
PACOTES_BENCH=(hyperfine python3 time)

# The regional settings the GUI tests pin: the short date pattern of each.
# shellcheck disable=SC2034 # read by the scripts that source this file
LOCALES_TESTES=(pt_BR.UTF-8 en_US.UTF-8)

# Sets the array `sudo` to what runs a command as root: nothing for root, sudo otherwise.
# Fails with the message "$1" when neither is possible.
como_root() {
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "$1" >&2
            return 1
        fi
    fi
}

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
    local sudo
    como_root "Faltam os pacotes ${faltam[*]}; instale-os como root (apt-get install ${faltam[*]})." || return 1
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${faltam[@]}"
}

# Generates the glibc locales named (such as pt_BR.UTF-8) that are missing: installs the
# package locales, enables them in /etc/locale.gen and runs locale-gen. Nothing when all exist.
gera_locales() {
    local faltam=()
    local l
    for l in "$@"; do
        # locale -a spells pt_BR.UTF-8 as pt_BR.utf8.
        if ! locale -a 2>/dev/null | grep -qixF "${l%%.*}.utf8"; then
            faltam+=("$l")
        fi
    done
    [ ${#faltam[@]} -eq 0 ] && return 0
    instala_pacotes locales
    echo "Gerando locales: ${faltam[*]}"
    local sudo
    como_root "Faltam os locales ${faltam[*]}; gere-os como root (locale-gen)." || return 1
    for l in "${faltam[@]}"; do
        if grep -qE "^# *${l//./\\.} UTF-8\$" /etc/locale.gen 2>/dev/null; then
            "${sudo[@]}" sed -i -E "s/^# *(${l//./\\.} UTF-8)\$/\\1/" /etc/locale.gen
        elif ! grep -qE "^${l//./\\.} UTF-8\$" /etc/locale.gen 2>/dev/null; then
            echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${sudo[@]}" locale-gen
}
