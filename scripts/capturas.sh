#!/usr/bin/env bash
# Screenshots of the real program on a virtual X screen (scripts/tela_virtual.sh: Xvfb and
# openbox), driven with
# xdotool as a person would on the demo agreement, and of a report page in Chromium and in
# Firefox (headless).
#
#     scripts/capturas.sh [--docs] [PASTA_BUILD]
#
# PASTA_BUILD holds a build of the program (src/gui/veldra9 and src/tools/veldra9-gera-dados);
# without it ./run's build (build-run) is made or brought up to date. The screenshots go to
# /tmp/capturas (CAPTURAS overrides it):
#   01-acesso.png            the access screen, user and password typed
#   02-principal-menu.png    the main window with the menu "Relatórios" open
#   03-dialogo-data.png      the date dialog of "Arquivo a ser Gerado - Por Data"
#   04-dialogo-periodo.png   the date-range dialog of "Lançamentos Concluídos", dates typed
#   05-extrato.png           the client statement window, a client picked
#   06-extrato-lista.png     the same with its list of clients open
#   07-escolha-arquivo.png   the file dialog of "Arquivo Gerado"
#   08-janela-pagina.png     the program's own page window (the desktop could not open the page)
#   09-pagina-chromium.png   a report page in Chromium
#   10-pagina-firefox.png    the same page in Firefox
#   11-principal-resumo.png  the main window with the agreement's summary
#   12-tabela.png            "Lançamentos Concluídos" in the table window (menu "Dados")
#   13-planilha.png          the same saved as a spreadsheet from the menu "Dados", as
#                            LibreOffice Calc prints it (the .xlsx is kept: concluidos.xlsx)
# with the pages themselves (pagina-*.html). --docs also writes the README's pictures:
# docs/janela-principal.png (11), docs/pagina-relatorio.png (09), docs/janela-tabela.png (12)
# and docs/planilha-libreoffice.png (13).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=comum.sh
source "$raiz/scripts/comum.sh"
# shellcheck source=tela_virtual.sh
source "$raiz/scripts/tela_virtual.sh"

docs=0
build=
for arg in "$@"; do
    case "$arg" in
    --docs) docs=1 ;;
    -h | --help)
        sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
        exit 0
        ;;
    *) build=$(cd "$arg" && pwd) ;;
    esac
done
saida=${CAPTURAS:-/tmp/capturas}

instala_pacotes "${PACOTES_TELA_VIRTUAL[@]}" openbox xdotool imagemagick chromium firefox-esr fonts-dejavu-core \
    libreoffice-calc-nogui poppler-utils
if [ -z "$build" ]; then
    instala_pacotes "${PACOTES_BASE[@]}" "${PACOTES_GUI[@]}"
    build=$raiz/build-run
    cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --target veldra9 veldra9-gera-dados
fi

trabalho=$(mktemp -d)
pasta=$trabalho/veldra9
pids=()
encerra() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$trabalho"
}
trap encerra EXIT

falha() {
    echo "Erro: $*" >&2
    [ ! -s "$trabalho/veldra9.log" ] || cat "$trabalho/veldra9.log" >&2
    exit 1
}

espera() {
    local descricao=$1 _
    shift
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    falha "esperando: $descricao"
}

espera_janela() {
    espera "janela \"$1\"" bash -c "xdotool search --onlyvisible --name '$1' | grep -q ."
    xdotool search --onlyvisible --name "$1" | head -n 1
}

espera_sumir() {
    espera "sumir a janela \"$1\"" bash -c "! xdotool search --onlyvisible --name '$1' | grep -q ."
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

digita() {
    xdotool type --delay 40 "$1"
    sleep 0.2
}

tecla() {
    xdotool key --clearmodifiers "$@"
    sleep 0.3
}

# A window with the window manager's frame, or the whole screen (for menus and lists, which
# are windows of their own).
captura_janela() {
    sleep 0.5
    import -frame -window "$1" "$saida/$2"
}
captura_tela() {
    sleep 0.5
    import -window root "$saida/$1"
}

paginas_abertas() {
    if [ -f "$trabalho/abertos" ]; then
        grep -c 'Relatorio.html' "$trabalho/abertos" || true
    else
        echo 0
    fi
}

# Waits for the program's n-th page and keeps a copy of it under the name given.
guarda_pagina() {
    espera "página $1" test "$(paginas_abertas)" -ge "$1"
    cp "$pasta/Relatorio.html" "$saida/$2"
}

mkdir -p "$saida" "$pasta" "$trabalho/bin"
rm -f "$saida"/*.png "$saida"/pagina-*.html "$saida/concluidos.xlsx"
cp "$build/src/gui/veldra9" "$pasta/veldra9"
"$build/src/tools/veldra9-gera-dados" --demo --pasta "$pasta" >/dev/null
# The desktop's opener stands in for the browser: it notes the page and ends with the status
# in the file "abre" (0: opened; anything else: the desktop could not open it).
echo 0 >"$trabalho/abre"
cat >"$trabalho/bin/xdg-open" <<FIM
#!/bin/sh
echo "\$@" >>"$trabalho/abertos"
exit "\$(cat "$trabalho/abre")"
FIM
chmod +x "$trabalho/bin/xdg-open"

inicia_tela_virtual --gerenciador 1280x800 || falha "a tela virtual não iniciou"
# A desktop background that is not black, as on a desktop.
xsetroot -solid '#3a6ea5' 2>/dev/null || true

(cd / && exec env -u LC_ALL LANG=pt_BR.UTF-8 LC_TIME=pt_BR.UTF-8 QT_QPA_PLATFORM=xcb \
    PATH="$trabalho/bin:$PATH" "$pasta/veldra9") >"$trabalho/veldra9.log" 2>&1 &
pids+=($!)

# Access screen: KORVEN / KORVEN; the check puts the focus on "Acessar".
acesso=$(espera_janela '^VELDRA 9 - Acesso$')
ativa "$acesso"
digita KORVEN
tecla Return
digita KORVEN
tecla Return
captura_janela "$acesso" 01-acesso.png
tecla Return
principal=$(espera_janela '^VELDRA 9 - Conv.*2\.8$')
ativa "$principal"

# The menu, opened by its access letter.
tecla alt+r
captura_tela 02-principal-menu.png
tecla Escape
tecla Escape

# "Arquivo a ser Gerado - Por Data": today's date offered; Enter and Enter on "OK".
tecla ctrl+e
data=$(espera_janela '^Digite a data$')
ativa "$data"
captura_janela "$data" 03-dialogo-data.png
tecla Return
tecla Return
guarda_pagina 1 pagina-a-gerar-data.html

# "Lançamentos Concluídos" for the last 60 days.
ativa "$principal"
tecla ctrl+i
periodo=$(espera_janela '^Digite o intervalo de datas pretendido$')
ativa "$periodo"
de=$(date -d '60 days ago' +%d%m%Y)
ate=$(date +%d%m%Y)
digita "$de"
tecla Return
digita "$ate"
tecla Return
captura_janela "$periodo" 04-dialogo-periodo.png
tecla Return
guarda_pagina 2 pagina-concluidos.html

# The client statement: a client picked by typing the start of the name.
ativa "$principal"
tecla alt+r
tecla l
extrato=$(espera_janela '^Relat.*rio de um cliente$')
ativa "$extrato"
digita seb
captura_janela "$extrato" 05-extrato.png
tecla alt+Down
captura_tela 06-extrato-lista.png
tecla Escape
tecla Tab
tecla Return
guarda_pagina 3 pagina-extrato.html
tecla Escape
espera_sumir '^Relat.*rio de um cliente$'

# "Arquivo Gerado": the file dialog, four items down the menu.
ativa "$principal"
tecla alt+r
tecla Down Down Down
tecla Return
arquivo=$(espera_janela '^Escolha o arquivo$')
ativa "$arquivo"
digita "$pasta/remessa/"
captura_tela 07-escolha-arquivo.png
digita REM000124.rem
tecla Return
espera_sumir '^Escolha o arquivo$'
guarda_pagina 4 pagina-arquivo-gerado.html

# The desktop cannot open the page: the program's own page window.
echo 3 >"$trabalho/abre"
ativa "$principal"
tecla ctrl+i
periodo=$(espera_janela '^Digite o intervalo de datas pretendido$')
ativa "$periodo"
digita "$de"
tecla Return
digita "$ate"
tecla Return
tecla Return
espera "página 5" test "$(paginas_abertas)" -ge 5
janela_pagina=$(espera_janela '^VELDRA 9 - LAN.*CONCLU.*DOS')
ativa "$janela_pagina"
captura_janela "$janela_pagina" 08-janela-pagina.png
tecla Escape
espera_sumir '^VELDRA 9 - LAN.*CONCLU.*DOS'

# The main window with its summary, figured when it became active again.
ativa "$principal"
sleep 1
captura_janela "$principal" 11-principal-resumo.png

# The last report as a table, searched for a name.
tecla ctrl+shift+t
tabela=$(espera_janela '^VELDRA 9 - LAN.*CONCLU.*DOS')
ativa "$tabela"
captura_janela "$tabela" 12-tabela.png
xdotool windowclose "$tabela" 2>/dev/null || tecla alt+F4
espera_sumir '^VELDRA 9 - LAN.*CONCLU.*DOS'

# The same saved as a spreadsheet: the save dialog offers a name; a full path typed over it.
ativa "$principal"
tecla ctrl+shift+x
gravar=$(espera_janela '^Salvar como planilha$')
ativa "$gravar"
tecla ctrl+a
digita "$saida/concluidos.xlsx"
tecla Return
espera "a planilha gravada" test -s "$saida/concluidos.xlsx"
espera_sumir '^Salvar como planilha$'
# Calc under the Brazilian locale prints it to PDF (this Calc has no picture export), and the
# first page becomes the picture.
(cd "$trabalho" && LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8 HOME=$trabalho soffice --headless --convert-to pdf \
    --outdir "$trabalho" "$saida/concluidos.xlsx" >"$trabalho/soffice.log" 2>&1) ||
    falha "o LibreOffice falhou: $(tail -n 5 "$trabalho/soffice.log")"
[ -s "$trabalho/concluidos.pdf" ] || falha "o LibreOffice não gravou a planilha em PDF"
pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$trabalho/concluidos.pdf" "$trabalho/concluidos"
convert "$trabalho/concluidos.png" -trim -bordercolor white -border 24 "$saida/13-planilha.png"

# The page of "Lançamentos Concluídos" in both browsers, each with a profile of its own.
url="file://$saida/pagina-concluidos.html"
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$trabalho/chromium" --hide-scrollbars \
    --window-size=1280,900 --screenshot="$saida/09-pagina-chromium.png" "$url" >"$trabalho/chromium.log" 2>&1 ||
    falha "o Chromium falhou: $(tail -n 5 "$trabalho/chromium.log")"
mkdir -p "$trabalho/firefox"
HOME=$trabalho firefox-esr --headless --no-remote --profile "$trabalho/firefox" --window-size=1280,900 \
    --screenshot "$saida/10-pagina-firefox.png" "$url" >"$trabalho/firefox.log" 2>&1 ||
    falha "o Firefox falhou: $(tail -n 5 "$trabalho/firefox.log")"
[ -s "$saida/10-pagina-firefox.png" ] || falha "o Firefox não gravou a captura"

if [ "$docs" = 1 ]; then
    mkdir -p "$raiz/docs"
    # Fewer colours keep the pictures small; text and flat colours lose nothing to see.
    convert "$saida/11-principal-resumo.png" -strip +dither -colors 64 "$raiz/docs/janela-principal.png"
    convert "$saida/09-pagina-chromium.png" -strip +dither -colors 32 "$raiz/docs/pagina-relatorio.png"
    convert "$saida/12-tabela.png" -strip +dither -colors 64 "$raiz/docs/janela-tabela.png"
    convert "$saida/13-planilha.png" -strip +dither -colors 64 "$raiz/docs/planilha-libreoffice.png"
fi
ls -1 "$saida"/*.png
