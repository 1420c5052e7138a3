#!/usr/bin/env bash
# The Debian package as a user gets it: built from a clean build (scripts/pacote.sh), then
# installed with apt into a freshly made Debian 12 root (debootstrap, minbase) where nothing
# but the base system was, without recommended packages, so that its own Depends must be
# enough. There, as a plain user: veldra9-relatorio --help answers; the desktop entry's
# command line, run as it stands, starts the program on a virtual screen (Xvfb and openbox on
# this machine, the program and every library it loads from the root) and the first-run
# set-up asks for the agreement, which lands in ~/veldra9; veldra9 --demo opens the demo
# agreement; upgrading, removing and purging the package leave the user's folder as it was. The package has no maintainer scripts at all.
# Needs root (debootstrap, chroot, mount) and the Debian mirror of this machine's apt sources.
# Everything it makes stays in build-pacote/instalacao: the screenshots and logs; the root is
# removed at the end.
#   tests/pacote/instalacao.sh   (./test --pacote)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/comum.sh
source scripts/tela_virtual.sh
inicio=$SECONDS

if [ "$(id -u)" -ne 0 ]; then
    echo "Erro: o teste do pacote precisa de root (debootstrap, chroot, mount)." >&2
    exit 1
fi
instala_pacotes "${PACOTES_TESTE_PACOTE[@]}"

scripts/pacote.sh
versao=$(sed -nE 's/^project\(veldra9 VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
deb=$PWD/build-pacote/veldra9_${versao}_amd64.deb

trabalho=$PWD/build-pacote/instalacao
raiz=$trabalho/raiz
mkdir -p "$trabalho"
montados=()
pids=()
fase="início"

desmonta() {
    local i
    for ((i = ${#montados[@]} - 1; i >= 0; i--)); do
        umount "${montados[i]}" 2>/dev/null || umount -l "${montados[i]}" || true
    done
    montados=()
}

encerra() {
    local pid processo
    # The program and anything else still running inside the root.
    for processo in /proc/[0-9]*; do
        if [ "$(readlink "$processo/root" 2>/dev/null)" = "$raiz" ]; then
            kill "${processo#/proc/}" 2>/dev/null || true
        fi
    done
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    encerra_tela_virtual
    desmonta
    # Never through a mount into this machine's own folders.
    if [ -d "$raiz" ] && ! grep -qF " $raiz/" /proc/mounts; then
        rm -rf "$raiz"
    fi
}
trap encerra EXIT

falha() {
    echo "FALHA (pacote, $fase): $*" >&2
    local registro
    for registro in programa demo apt xvfb openbox; do
        if [ -s "$trabalho/$registro.log" ]; then
            echo "--- $registro:" >&2
            tail -n 40 "$trabalho/$registro.log" >&2
        fi
    done
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- janelas:" >&2
        xwininfo -root -tree 2>/dev/null | grep -v 'has no name' >&2 || true
        import -window root "$trabalho/falha.png" 2>/dev/null && echo "(tela em $trabalho/falha.png)" >&2
    fi
    exit 1
}

# Runs the command until it succeeds, for up to $2 seconds.
espera() {
    local descricao=$1 segundos=$2
    shift 2
    local _
    for _ in $(seq $((segundos * 10))); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    falha "esperando: $descricao"
}

monta() {
    mount "$@"
    montados+=("${*: -1}")
}

# As root inside the root, with a clean environment.
no_sistema() {
    chroot "$raiz" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}

# The Debian 12 mirror of this machine's apt sources; Debian's own when there is none.
espelho_debian() {
    local espelho
    # shellcheck disable=SC2016 # $(SITE)... are apt's fields, not the shell's
    espelho=$(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 2>/dev/null |
        awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')
    echo "${espelho:-http://deb.debian.org/debian}"
}

# What the user's folder holds: every entry with its type, mode, owner, size, time and the
# content's digest.
retrato_pasta() {
    (cd "$raiz/home/ana/veldra9" && find . -printf '%p %y %m %u %s %T@\n' | sort &&
        find . -type f -exec sha256sum {} + | sort)
}

# --- The package itself: no maintainer script, so nothing runs as it is installed, upgraded
# or removed, and no home folder can be touched.
fase="pacote"
controle=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vx '\./' | sort | tr '\n' ' ')
[ "$controle" = "./control ./md5sums " ] || falha "o pacote tem mais que control e md5sums: $controle"

# --- A fresh Debian 12 root.
fase="debootstrap"
espelho=$(espelho_debian)
rm -rf "$raiz"
echo "Criando um Debian 12 mínimo em $raiz a partir de $espelho"
t=$SECONDS
debootstrap --variant=minbase bookworm "$raiz" "$espelho" >"$trabalho/debootstrap.log" 2>&1 ||
    { tail -n 20 "$trabalho/debootstrap.log" >&2; falha "debootstrap falhou"; }
tempo_debootstrap=$((SECONDS - t))
monta -t proc proc "$raiz/proc"
# A pseudo-terminal instance of the root's own, where apt and dpkg keep their terminal log.
monta -t devpts -o newinstance,ptmxmode=0666 devpts "$raiz/dev/pts"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"
# No service of a package may start inside the root.
printf '#!/bin/sh\nexit 101\n' >"$raiz/usr/sbin/policy-rc.d"
chmod +x "$raiz/usr/sbin/policy-rc.d"
no_sistema useradd -m -s /bin/sh ana
uid=$(no_sistema id -u ana)

# --- apt install ./veldra9_*.deb
fase="apt install"
cp "$deb" "$raiz/tmp/"
t=$SECONDS
{
    no_sistema apt-get update &&
        no_sistema sh -c "cd /tmp && apt install -y --no-install-recommends ./$(basename "$deb")"
} >"$trabalho/apt.log" 2>&1 || falha "apt install falhou"
tempo_apt=$((SECONDS - t))
no_sistema dpkg -V veldra9 || falha "arquivos do pacote diferentes dos instalados"

# As the user ana, in her home folder, with the environment of a Brazilian desktop session.
como_usuario() {
    # shellcheck disable=SC2016 # expanded by the shell inside the root, as the user
    chroot --userspec="$uid:$uid" "$raiz" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/home/ana \
        USER=ana LOGNAME=ana LANG=pt_BR.UTF-8 DISPLAY="${DISPLAY:-}" sh -c 'cd "$HOME" && exec "$@"' sh "$@"
}

fase="veldra9-relatorio --help"
como_usuario veldra9-relatorio --help >"$trabalho/ajuda.txt" 2>&1 || falha "veldra9-relatorio --help falhou"
grep -q '^Uso: veldra9-relatorio' "$trabalho/ajuda.txt" || falha "ajuda sem a linha de uso"

# --- The virtual screen: Xvfb and openbox here, its socket seen inside the root.
fase="tela"
inicia_tela_virtual --gerenciador --registros "$trabalho" 1024x768
mkdir -p "$raiz/tmp/.X11-unix"
monta --bind /tmp/.X11-unix "$raiz/tmp/.X11-unix"

existe_janela() {
    xdotool search --onlyvisible --name "$1" | grep -q .
}
espera_janela() {
    espera "janela \"$1\"" 60 existe_janela "$1"
    xdotool search --onlyvisible --name "$1" | head -n 1
}
espera_sumir() {
    espera "sumir a janela \"$1\"" 20 bash -c "! xdotool search --onlyvisible --name '$1' | grep -q ."
}
ativa() {
    local _
    for _ in 1 2 3 4 5; do
        if timeout 4 xdotool windowactivate --sync "$1" >/dev/null 2>&1; then
            sleep 0.3
            return 0
        fi
    done
    falha "a janela $1 não ficou ativa"
}
tecla() {
    xdotool key --clearmodifiers "$@"
    sleep 0.2
}

# --- The menu's entry: its Exec line run as it stands, as the desktop's menu runs it.
fase="entrada do menu"
entrada=$raiz/usr/share/applications/br.com.veldra.veldra9.desktop
comando=$(sed -n 's/^Exec=//p' "$entrada")
[ -n "$comando" ] || falha "a entrada do menu não tem Exec"
grep -qx 'Categories=Office;Finance;' "$entrada" || falha "categorias da entrada do menu"
como_usuario sh -c "$comando" >"$trabalho/programa.log" 2>&1 &
pid_programa=$!
pids+=("$pid_programa")

fase="primeira execução"
espera_janela 'C.*digo do Conv.*nio$' >/dev/null
sleep 1
import -window root "$trabalho/primeira-execucao.png"
[ -d "$raiz/home/ana/veldra9" ] || falha "a pasta veldra9 da usuária não foi criada"
for par in 'C.*digo do Conv.*nio$|123456110001' '^Nome do Conv.*nio$|CONVENIO PACOTE' \
    '^Conta-Corrente do Conv.*nio$|0001.001.00000001-2'; do
    titulo=${par%%|*}
    ativa "$(espera_janela "$titulo")"
    tecla ctrl+a
    xdotool type --delay 30 "${par#*|}"
    tecla Return
    espera_sumir "$titulo"
done
acesso=$(espera_janela '^VELDRA 9 - Acesso$')
sleep 1
import -window root "$trabalho/acesso.png"
[ "$(wc -l <"$raiz/home/ana/veldra9/Veldra1.bin")" = 34 ] || falha "Veldra1.bin sem 34 linhas em ~/veldra9"
[ "$(stat -c %u "$raiz/home/ana/veldra9/Veldra1.bin")" = "$uid" ] || falha "Veldra1.bin não é da usuária"
no_sistema dpkg -V veldra9 || falha "o programa alterou arquivos do pacote"
ativa "$acesso"
tecla alt+F4
espera "fim do programa" 20 bash -c "! kill -0 $pid_programa"
status=0
wait "$pid_programa" || status=$?
[ "$status" = 0 ] || falha "o programa terminou com $status"
# The demo agreement from the installed program, in a folder of its own.
fase="demonstração"
como_usuario veldra9 --demo --pasta exemplo >"$trabalho/demo.log" 2>&1 &
pid_programa=$!
pids+=("$pid_programa")
acesso=$(espera_janela '^VELDRA 9 - Acesso$')
[ -f "$raiz/home/ana/exemplo/.veldra9-demo" ] || falha "a pasta exemplo da usuária sem o convênio de exemplo"
ativa "$acesso"
tecla alt+F4
espera "fim do programa" 20 bash -c "! kill -0 $pid_programa"
# The batch tool reads the folder the program made.
como_usuario veldra9-relatorio --pasta /home/ana/veldra9 clientes >/dev/null 2>>"$trabalho/programa.log" ||
    falha "veldra9-relatorio não leu ~/veldra9"

# --- Upgrade, remove, purge: the user's folder stays as it was.
antes=$(retrato_pasta)
fase="atualização"
novo=$trabalho/novo
rm -rf "$novo"
dpkg-deb -R "$deb" "$novo"
sed -i "s/^Version: .*/Version: ${versao}+1/" "$novo/DEBIAN/control"
dpkg-deb --root-owner-group -b "$novo" "$raiz/tmp/veldra9_${versao}+1_amd64.deb" >/dev/null
no_sistema sh -c "cd /tmp && apt install -y --no-install-recommends ./veldra9_${versao}+1_amd64.deb" \
    >>"$trabalho/apt.log" 2>&1 || falha "a atualização falhou"
# shellcheck disable=SC2016 # ${Version} is dpkg-query's field, not the shell's
[ "$(no_sistema dpkg-query -W -f '${Version}' veldra9)" = "${versao}+1" ] || falha "versão depois da atualização"
[ "$(retrato_pasta)" = "$antes" ] || falha "a atualização mexeu em ~/veldra9"

fase="remoção"
no_sistema apt remove -y veldra9 >>"$trabalho/apt.log" 2>&1 || falha "apt remove falhou"
[ ! -e "$raiz/usr/bin/veldra9" ] || falha "/usr/bin/veldra9 ficou"
[ "$(retrato_pasta)" = "$antes" ] || falha "apt remove mexeu em ~/veldra9"
# Once more installed, then purged (a removed package has nothing left to purge).
fase="purga"
{
    no_sistema sh -c "cd /tmp && apt install -y --no-install-recommends ./$(basename "$deb")" &&
        no_sistema apt purge -y veldra9
} >>"$trabalho/apt.log" 2>&1 || falha "apt purge falhou"
# shellcheck disable=SC2016 # ${db:Status-Status} is dpkg-query's field, not the shell's
if no_sistema dpkg-query -W -f '${db:Status-Status}' veldra9 2>/dev/null | grep -qv not-installed; then
    falha "o pacote ficou depois de apt purge"
fi
[ "$(retrato_pasta)" = "$antes" ] || falha "apt purge mexeu em ~/veldra9"

echo "ok: pacote $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) instalado num Debian 12 novo"
echo "    debootstrap ${tempo_debootstrap} s, apt install ${tempo_apt} s, teste inteiro $((SECONDS - inicio)) s"
echo "    telas: $trabalho/primeira-execucao.png, $trabalho/acesso.png"
