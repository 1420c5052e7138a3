#!/usr/bin/env bash
# Builds the Debian package veldra9_<version>_amd64.deb from a clean build in build-pacote
# (Release, the flags of dpkg-buildflags with every hardening), then checks it: lintian must
# report no error, appstreamcli must accept its metainfo and desktop-file-validate its
# desktop entry. Prints the package's path, size and dependencies.
#   scripts/pacote.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/comum.sh

instala_pacotes "${PACOTES_COMPILACAO[@]}" "${PACOTES_GUI[@]}" "${PACOTES_PACOTE[@]}"

pasta=build-pacote
# The release date of the changelog and the metainfo: the last commit's, so that the same
# commit makes the same files.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi
# CMake reads CXXFLAGS and LDFLAGS when it first configures a folder; CPPFLAGS it does not.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# A test of the package (./test --pacote) mounts into its Debian root under this folder and
# unmounts as it ends; one that was killed may have left mounts that rm -rf would go through.
if grep -qF " $PWD/$pasta/" /proc/mounts; then
    echo "Erro: há sistemas de arquivos montados em $pasta (de um ./test --pacote interrompido);" >&2
    echo "desmonte-os antes: umount -R $PWD/$pasta/instalacao/raiz" >&2
    exit 1
fi
rm -rf "$pasta"
cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELDRA_PACOTE=ON >/dev/null
cmake --build "$pasta"
(cd "$pasta" && cpack -G DEB)

versao=$(sed -nE 's/^project\(veldra9 VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
deb="$pasta/veldra9_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "Erro: cpack não gerou $deb." >&2; exit 1; }

# What the package installs, unpacked, for the checks of its desktop entry and metainfo.
conteudo="$pasta/conteudo"
rm -rf "$conteudo"
dpkg-deb -x "$deb" "$conteudo"
desktop-file-validate "$conteudo"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$conteudo"/usr/share/metainfo/*.metainfo.xml
echo "lintian:"
lintian --fail-on error --info "$deb" | tee "$pasta/lintian.txt"

echo
echo "Pacote: $deb ($(du -k "$deb" | cut -f1) KiB; instalado: $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
