#!/usr/bin/env bash
# End-to-end tests of the desktop program: the real program on its own Xvfb display with
# the openbox window manager, typed into with xdotool. Page opening is caught by a stub
# xdg-open placed first on PATH. Report pages are compared with those of the batch tool.
#   e2e.sh CASO VELDRA9 JANELA_TENVORAL GERADOR FERRAMENTA
set -euo pipefail
# shellcheck source=../../scripts/tela_virtual.sh
source "$(dirname "$0")/../../scripts/tela_virtual.sh"

caso=$1
programa=$2
auxiliar=$3
gerador=$4
ferramenta=$5
trabalho=$(mktemp -d)
pasta="$trabalho/programa"
pids=()
como_usuario=() # a command prefix that runs the program as another user
executavel=     # the program started: "$pasta/veldra9" unless a case installs it elsewhere
argumentos=()   # its command line
dia_do_inicio=  # the date (dd/mm/yyyy) just before the program started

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
    echo "FALHA ($caso): $*" >&2
    if [ -s "$trabalho/veldra9.log" ]; then
        echo "--- saída do programa:" >&2
        cat "$trabalho/veldra9.log" >&2
    fi
    local registro
    for registro in openbox xvfb; do
        if [ -s "$trabalho/$registro.log" ]; then
            echo "--- $registro:" >&2
            cat "$trabalho/$registro.log" >&2
        fi
    done
    echo "--- janelas:" >&2
    xwininfo -root -tree 2>/dev/null | grep -v 'has no name' >&2 || true
    exit 1
}

# Runs the command until it succeeds, for up to 20 seconds.
espera() {
    local descricao=$1
    shift
    local _
    for _ in $(seq 200); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    falha "esperando: $descricao"
}

# Windows on view whose title matches the regular expression. Qt keeps hidden windows (and
# creates some before showing them), so only mapped ones count.
existe_janela() {
    xdotool search --onlyvisible --name "$1" | grep -q .
}

# The id of the first window on view whose title matches, once there is one.
espera_janela() {
    espera "janela \"$1\"" existe_janela "$1"
    xdotool search --onlyvisible --name "$1" | head -n 1
}

espera_sumir() {
    espera "sumir a janela \"$1\"" bash -c "! xdotool search --onlyvisible --name '$1' | grep -q ."
}

# The display, with the openbox window manager unless "sem-gerenciador" is given; its size is
# $tamanho_tela (1280x1024 by default); what Xvfb and openbox print goes to the work folder,
# shown by `falha`.
tamanho_tela=1280x1024
inicia_tela() {
    local gerenciador=(--gerenciador)
    [ "${1:-}" != sem-gerenciador ] || gerenciador=()
    inicia_tela_virtual "${gerenciador[@]}" --registros "$trabalho" "$tamanho_tela" || falha "a tela virtual não iniciou"
}

# The program's folder and the stub xdg-open, which notes each page and ends with the status
# given (0 by default: the page opened).
prepara_pasta() {
    mkdir -p "$pasta" "$trabalho/bin"
    cp "$programa" "$pasta/veldra9"
    printf '#!/bin/sh\necho "$@" >>"%s"\nexit %d\n' "$trabalho/abertos" "${1:-0}" >"$trabalho/bin/xdg-open"
    chmod +x "$trabalho/bin/xdg-open"
}

# Starts the program from another folder, as a desktop icon would, with the date format
# given (pt_BR by default).
inicia_programa() {
    dia_do_inicio=$(date +%d/%m/%Y)
    (cd / && exec "${como_usuario[@]}" env -u LC_ALL LANG=C.UTF-8 LC_TIME="${1:-pt_BR.UTF-8}" QT_QPA_PLATFORM=xcb \
        PATH="$trabalho/bin:$PATH" "${executavel:-$pasta/veldra9}" "${argumentos[@]}") >"$trabalho/veldra9.log" 2>&1 &
    pid_programa=$!
    pids+=("$pid_programa")
}

# Waits for the program to end with the status given (0 by default).
espera_fim_do_programa() {
    espera "fim do programa" bash -c "! kill -0 $pid_programa"
    local status=0
    wait "$pid_programa" || status=$?
    [ "$status" -eq "${1:-0}" ] || falha "o programa terminou com $status"
}

# Activates the window and waits until it has the focus, asking again if the window manager
# was not ready for it.
ativa() {
    local _
    for _ in 1 2 3 4 5; do
        if timeout 4 xdotool windowactivate --sync "$1" >/dev/null 2>&1; then
            sleep 0.2
            return 0
        fi
    done
    falha "a janela $1 não ficou ativa"
}

digita() {
    xdotool type --delay 30 "$1"
}

tecla() {
    xdotool key --clearmodifiers "$@"
    sleep 0.2
}

# Types the user name and password, each followed by Enter, then Enter on "Acessar".
entra() {
    ativa "$1"
    digita korven
    tecla Return
    digita korven
    tecla Return
    # The check put the focus on "Acessar"; Enter presses it.
    tecla Return
}

# The three first-run prompts, answered with a valid agreement.
responde_convenio() {
    local titulo resposta
    for par in 'C.*digo do Conv.*nio$|123456110001' '^Nome do Conv.*nio$|CONVENIO E2E' \
        '^Conta-Corrente do Conv.*nio$|0001.001.00000001-2'; do
        titulo=${par%%|*}
        resposta=${par#*|}
        ativa "$(espera_janela "$titulo")"
        tecla ctrl+a
        digita "$resposta"
        tecla Return
        espera_sumir "$titulo"
    done
}

linhas() {
    wc -l <"$1" | tr -d ' '
}

caso_primeira_execucao() {
    inicia_tela
    prepara_pasta
    inicia_programa
    responde_convenio

    [ "$(linhas "$pasta/Veldra1.bin")" = 34 ] || falha "Veldra1.bin sem 34 linhas"
    [ "$(linhas "$pasta/manual.txt")" = 28 ] || falha "manual.txt sem 28 linhas"
    for sub in remessa retorno seguranc; do
        [ -d "$pasta/$sub" ] || falha "pasta $sub não criada"
    done

    local acesso
    acesso=$(espera_janela '^VELDRA 9 - Acesso$')
    entra "$acesso"

    local principal
    principal=$(espera_janela '^VELDRA 9 - Conv.*nio de d.*bito  Vers.*o 2\.8$')
    # No clients yet: the first-access guidance.
    ativa "$(espera_janela '^VELDRA 9$')"
    tecla Return
    espera_sumir '^VELDRA 9$'
    [ "$(linhas "$pasta/Veldra4.bin")" = 1 ] || falha "Veldra4.bin sem a linha do acesso"

    # "Clique Aqui para ver as dúvidas..." opens the questions page.
    ativa "$principal"
    xdotool mousemove --window "$principal" 600 53 click 1
    espera "xdg-open chamado" grep -q 'perguntas.html' "$trabalho/abertos"
    [ -s "$pasta/perguntas.html" ] || falha "perguntas.html não escrito"

    ativa "$principal"
    tecla alt+F4
    espera_sumir '^VELDRA 9 - Conv'
    ativa "$acesso"
    tecla alt+F4
    espera_fim_do_programa
}

# The sample agreement of ./run --demo: no prompt, and with clients no first-access message.
caso_demo() {
    inicia_tela
    prepara_pasta
    "$gerador" --demo --pasta "$pasta" >/dev/null || falha "o gerador falhou"
    inicia_programa
    local acesso
    acesso=$(espera_janela '^VELDRA 9 - Acesso$')
    entra "$acesso"
    local principal
    principal=$(espera_janela '^VELDRA 9 - Conv.*2\.8$')
    sleep 1
    ! existe_janela '^VELDRA 9$' || falha "mensagem inesperada com clientes no arquivo"
    [ "$(linhas "$pasta/Veldra4.bin")" = 1 ] || falha "Veldra4.bin sem a linha do acesso"
    ativa "$principal"
    tecla alt+F4
    espera_sumir '^VELDRA 9 - Conv'
    ativa "$acesso"
    tecla alt+F4
    espera_fim_do_programa
}

# Installed among the system's programs (in a folder named bin), the program cannot keep its
# files beside itself: it creates ~/veldra9 on its first start and asks for the agreement
# there, and finds it there the next time.
caso_instalado() {
    inicia_tela
    prepara_pasta
    mkdir -p "$trabalho/sistema/bin" "$trabalho/casa"
    mv "$pasta/veldra9" "$trabalho/sistema/bin/veldra9"
    executavel=$trabalho/sistema/bin/veldra9
    export HOME=$trabalho/casa
    unset VELDRA9_PASTA
    inicia_programa
    responde_convenio
    local acesso
    acesso=$(espera_janela '^VELDRA 9 - Acesso$')
    [ "$(linhas "$HOME/veldra9/Veldra1.bin")" = 34 ] || falha "Veldra1.bin sem 34 linhas em ~/veldra9"
    tr -d '\r' <"$HOME/veldra9/Veldra1.bin" | grep -qx "16:$HOME/veldra9/" || falha "parâmetro 16 não é ~/veldra9/"
    [ "$(ls -A "$trabalho/sistema/bin")" = veldra9 ] || falha "arquivos ao lado do executável"
    ativa "$acesso"
    tecla alt+F4
    espera_fim_do_programa

    # The second start finds the agreement: no prompt, the access screen at once.
    inicia_programa
    espera_janela '^VELDRA 9 - Acesso$' >/dev/null
    ! existe_janela 'C.*digo do Conv.*nio$' || falha "o programa perguntou o convênio de novo"
    kill "$pid_programa"
    wait "$pid_programa" 2>/dev/null || true

    # VELDRA9_PASTA names another folder, made on the first start.
    VELDRA9_PASTA=$trabalho/outra/pasta inicia_programa
    espera_janela 'C.*digo do Conv.*nio$' >/dev/null
    [ -d "$trabalho/outra/pasta" ] || falha "a pasta de VELDRA9_PASTA não foi criada"
}

# veldra9 --demo --pasta PASTA writes the demo into a new folder (named relative to the
# current folder) and opens it; into a folder with an agreement of its own it refuses, says
# why, and leaves the folder as it was.
caso_demo_opcao() {
    inicia_tela
    prepara_pasta
    argumentos=(--demo --pasta tmp/../"${trabalho#/}"/exemplo)
    inicia_programa
    acesso=$(espera_janela '^VELDRA 9 - Acesso$')
    [ -f "$trabalho/exemplo/.veldra9-demo" ] || falha "demonstração sem a marca"
    entra "$acesso"
    principal=$(espera_janela '^VELDRA 9 - Conv.*2\.8$')
    sai_da_demo
    grep -q "Convênio de exemplo gravado em $trabalho/exemplo" "$trabalho/veldra9.log" ||
        falha "sem o aviso da demonstração"

    # Once more over the demo: allowed. Over an agreement of its own: refused.
    mkdir -p "$trabalho/proprio"
    printf '05:123456110001\r\n' >"$trabalho/proprio/Veldra1.bin"
    argumentos=(--demo --pasta "$trabalho/proprio")
    inicia_programa
    ativa "$(espera_janela '^VELDRA 9$')"
    tecla Return
    espera_fim_do_programa 1
    grep -q "A pasta $trabalho/proprio já tem um convênio" "$trabalho/veldra9.log" ||
        falha "sem a mensagem de recusa no terminal"
    [ "$(ls -A "$trabalho/proprio")" = Veldra1.bin ] || falha "a recusa gravou na pasta: $(ls -A "$trabalho/proprio")"
}

# Pages handed to the desktop so far.
paginas_abertas() {
    if [ -f "$trabalho/abertos" ]; then
        grep -c 'Relatorio.html' "$trabalho/abertos" || true
    else
        echo 0
    fi
}

# A report page with the date and time of its header line (the program's clock, or the
# tool's SOURCE_DATE_EPOCH) replaced by placeholders; every other byte as written.
sem_data_hora() {
    sed -E '1,/<PRE>/ s#[0-9]{2}/[0-9]{2}/[0-9]{4}   [0-9]{2}:[0-9]{2}:[0-9]{2}(\r?)$#DD/MM/AAAA   HH:MM:SS\1#' "$1"
}

# The date and time of a page's header line, as "dd/mm/yyyy HH:MM:SS". The page is
# Windows-1252: read byte by byte, in the C locale.
data_hora_da_pagina() {
    LC_ALL=C sed -nE '1,/<PRE>/ s#^.*([0-9]{2}/[0-9]{2}/[0-9]{4})   ([0-9]{2}:[0-9]{2}:[0-9]{2})\r?$#\1 \2#p' "$1" | head -n 1
}

# Waits for the program's n-th page and compares it with the page veldra9-relatorio writes
# for the arguments given at the instant of the program's header (its date and time read
# back, in the time zone the program ran in, which this script shares). The header's date is
# the day the program started or today: a run may cross midnight.
confere_pagina() {
    local n=$1
    shift
    espera "página $n" test "$(paginas_abertas)" -ge "$n"
    cp "$pasta/Relatorio.html" "$trabalho/programa.html"
    local hoje
    hoje=$(date +%d/%m/%Y)
    sem_data_hora "$trabalho/programa.html" >"$trabalho/programa.txt"
    [ "$(grep -c 'DD/MM/AAAA   HH:MM:SS' "$trabalho/programa.txt")" = 1 ] ||
        falha "página de $* sem data e hora no cabeçalho"
    local data_hora data hora
    data_hora=$(data_hora_da_pagina "$trabalho/programa.html")
    data=${data_hora% *}
    hora=${data_hora#* }
    [ "$data" = "$dia_do_inicio" ] || [ "$data" = "$hoje" ] ||
        falha "página de $* com a data $data no cabeçalho, nem $dia_do_inicio (início) nem $hoje (hoje)"
    local instante
    instante=$(date -d "${data:6:4}-${data:3:2}-${data:0:2} $hora" +%s) ||
        falha "data e hora do cabeçalho inválidas: $data_hora"
    rm -f "$trabalho/ferramenta.html"
    SOURCE_DATE_EPOCH=$instante "$ferramenta" --pasta "$pasta" --html "$trabalho/ferramenta.html" "$@" \
        2>"$trabalho/ferramenta.log" || true
    [ -s "$trabalho/ferramenta.html" ] || falha "veldra9-relatorio sem página para $*: $(cat "$trabalho/ferramenta.log")"
    # The same instant: the pages are equal byte for byte, header included.
    if ! cmp -s "$trabalho/programa.html" "$trabalho/ferramenta.html"; then
        falha "a página de $* difere da do veldra9-relatorio:
$(diff "$trabalho/ferramenta.html" "$trabalho/programa.html" | iconv -f cp1252 -t utf-8 | head -n 20)"
    fi
}

# The date (dd/mm/yyyy) of the first entry of the demo still to be generated, other than today.
data_a_gerar() {
    awk -v hoje="$(date +%d/%m/%Y)" 'substr($0, 117, 6) == "      " && substr($0, 41, 10) != hoje {
        print substr($0, 41, 10); exit }' "$pasta/Veldra3.bin"
}

# Types a date into a date field as digits: the field's mask puts in the "/".
digita_data() {
    digita "${1//\//}"
}

# Logs in on the demo agreement; sets $acesso and $principal.
entra_na_demo() {
    inicia_tela
    prepara_pasta "$@"
    "$gerador" --demo --pasta "$pasta" >/dev/null || falha "o gerador falhou"
    inicia_programa
    acesso=$(espera_janela '^VELDRA 9 - Acesso$')
    entra "$acesso"
    principal=$(espera_janela '^VELDRA 9 - Conv.*2\.8$')
}

sai_da_demo() {
    ativa "$principal"
    tecla alt+F4
    espera_sumir '^VELDRA 9 - Conv'
    [ ! -e "$pasta/Relatorio.html" ] || falha "Relatorio.html ficou depois de fechar a janela"
    ativa "$acesso"
    tecla alt+F4
    espera_fim_do_programa
}

# Reports of the real program from the menu, with the keyboard alone: each page is written
# beside the program, handed to the desktop's opener and compared with the batch tool's.
caso_relatorios() {
    entra_na_demo

    # "Arquivo a ser Gerado - Todos": no input.
    ativa "$principal"
    tecla ctrl+f
    confere_pagina 1 a-gerar-todos
    grep -q 'A SER GERADO EM ' "$pasta/Relatorio.html" || falha "página sem o resumo"
    [ ! -e "$pasta/relatorio.tmp" ] || falha "relatorio.tmp ficou na pasta"

    # "Arquivo a ser Gerado - Por Data": the date dialog offers today; a date with entries is
    # typed over it, Enter takes it and Enter presses "OK".
    local dia
    dia=$(data_a_gerar)
    [ -n "$dia" ] || falha "a demonstração não tem lançamento a gerar fora de hoje"
    ativa "$principal"
    tecla ctrl+e
    ativa "$(espera_janela '^Digite a data$')"
    tecla ctrl+a
    digita_data "$dia"
    tecla Return
    tecla Return
    confere_pagina 2 a-gerar-data "$dia"
    grep -q "PARA $dia Gerado em" "$pasta/Relatorio.html" || falha "página sem a data digitada"

    # "Lançamentos Concluídos": the period typed, each date followed by Enter, then Enter on "OK".
    local de ate
    de=$(date -d '90 days ago' +%d/%m/%Y)
    ate=$(date +%d/%m/%Y)
    ativa "$principal"
    tecla ctrl+i
    ativa "$(espera_janela '^Digite o intervalo de datas pretendido$')"
    digita_data "$de"
    tecla Return
    digita_data "$ate"
    tecla Return
    tecla Return
    confere_pagina 3 concluidos "$de" "$ate"

    # "Lançamentos de um Cliente" by its access letter; the client picked by typing the start
    # of the name, Tab to "Visualizar" and Enter.
    ativa "$principal"
    tecla alt+r
    tecla l
    local extrato
    extrato=$(espera_janela '^Relat.*rio de um cliente$')
    ativa "$extrato"
    digita seb
    tecla Tab
    tecla Return
    confere_pagina 4 cliente 'SEBASTIÃO CORRÊA'
    # The next name with the arrow key, "Só os removidos" ticked with Space.
    tecla shift+Tab
    tecla Down
    tecla Tab Tab Tab
    tecla space
    tecla shift+Tab shift+Tab
    tecla Return
    confere_pagina 5 cliente 'VITÓRIA DAMIÃO' --removidos
    tecla Escape
    espera_sumir '^Relat.*rio de um cliente$'

    # "Arquivo Gerado", four items down the menu; the file's full path typed into the file
    # dialog and Enter.
    ativa "$principal"
    tecla alt+r
    tecla Down Down Down
    tecla Return
    ativa "$(espera_janela '^Escolha o arquivo$')"
    digita "$pasta/remessa/REM000124.rem"
    tecla Return
    espera_sumir '^Escolha o arquivo$'
    confere_pagina 6 arquivo-gerado "$pasta/remessa/REM000124.rem"

    sai_da_demo
}

# The desktop cannot open the page (xdg-open ends with status 3): the program shows it in its
# own page window, under the report's title, and Esc closes that window.
caso_pagina_propria() {
    entra_na_demo 3
    ativa "$principal"
    tecla ctrl+f
    espera "página entregue" test "$(paginas_abertas)" -ge 1
    local titulo
    titulo=$(sed -n '/<B>VELDRA 9 - RELATORIOS<\/B><BR>/{n;p;q}' "$pasta/Relatorio.html" |
        sed -E 's/ Gerado em .*$//' | iconv -f cp1252 -t utf-8)
    [ -n "$titulo" ] || falha "página sem título"
    local janela
    janela=$(espera_janela "^$(printf '%s' "$titulo" | sed 's/[][\.*^()+?{}|$]/\\&/g')\$")
    [ "$(xdotool getwindowname "$janela")" = "$titulo" ] || falha "título da janela da página"
    [ -e "$pasta/Relatorio.html" ] || falha "a página foi apagada"
    ativa "$janela"
    tecla Escape
    espera_sumir "^VELDRA 9  - "
    sai_da_demo
}

# Whether the window's frame (the window manager's, _NET_FRAME_EXTENTS) lies wholly inside the
# screen's free area (_NET_WORKAREA); prints the frame as "x y width height".
quadro_na_area() {
    local x y largura altura esquerda direita topo base ax ay al aa
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x=" $NF} /Absolute upper-left Y/{print "y=" $NF}
        /Width:/{print "largura=" $NF} /Height:/{print "altura=" $NF}')"
    read -r esquerda direita topo base < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r ax ay al aa _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
    echo "$((x - esquerda)) $((y - topo)) $((largura + esquerda + direita)) $((altura + topo + base))"
    [ $((x - esquerda)) -ge "$ax" ] && [ $((y - topo)) -ge "$ay" ] &&
        [ $((x + largura + direita)) -le $((ax + al)) ] && [ $((y + altura + base)) -le $((ay + aa)) ]
}

# The page window opened again and again ("Arquivo a ser Gerado - Todos", which the desktop
# cannot open) lies wholly inside the screen each time, with the window manager's frame;
# $1 openings. On a screen smaller than the window it is shrunk to fit.
caso_pagina_na_tela() {
    tamanho_tela=$1
    entra_na_demo 3
    local vez janela quadro
    for vez in $(seq "$2"); do
        ativa "$principal"
        tecla ctrl+f
        espera "página $vez" test "$(paginas_abertas)" -ge "$vez"
        janela=$(espera_janela '^VELDRA 9  - ')
        sleep 0.5
        quadro=$(quadro_na_area "$janela") || falha "abertura $vez: a janela da página ($quadro) sai da tela $tamanho_tela"
        ativa "$janela"
        tecla Escape
        espera_sumir '^VELDRA 9  - '
    done
    sai_da_demo
}

# Whether window $1 is stacked above window $2 (_NET_CLIENT_LIST_STACKING runs from the
# bottom up).
acima() {
    local pilha
    pilha=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    local -i posicao=0 de_cima=-1 de_baixo=-1
    local janela
    for janela in $pilha; do
        [ $((janela)) -eq "$1" ] && de_cima=$posicao
        [ $((janela)) -eq "$2" ] && de_baixo=$posicao
        posicao+=1
    done
    [ "$de_cima" -gt "$de_baixo" ] && [ "$de_baixo" -ge 0 ]
}

# The client statement window stays above the main window after a click on the main window,
# which takes the focus; typing "ang" in its list lands on ÂNGELA BRAGANÇA, accents aside, and
# Enter shows her statement.
caso_extrato() {
    entra_na_demo
    ativa "$principal"
    tecla alt+r
    tecla l
    local extrato
    extrato=$(espera_janela '^Relat.*rio de um cliente$')
    ativa "$extrato"
    acima "$extrato" "$principal" || falha "a janela do extrato abriu atrás da principal"
    xdotool mousemove --window "$principal" 60 400 click 1
    espera "a janela principal ativa" bash -c "[ \"\$(xdotool getactivewindow)\" = $principal ]"
    sleep 0.3
    acima "$extrato" "$principal" || falha "a janela do extrato ficou atrás da principal depois de um clique nela"
    ativa "$extrato"
    digita ang
    tecla Return
    confere_pagina 1 cliente 'ÂNGELA BRAGANÇA'
    tecla Escape
    espera_sumir '^Relat.*rio de um cliente$'
    sai_da_demo
}

caso_instancia_unica() {
    inicia_tela
    prepara_pasta
    "$auxiliar" TMainForm Tenvoral.exe >"$trabalho/tenvoral.id" &
    pids+=($!)
    espera "janela Tenvoral.exe" test -s "$trabalho/tenvoral.id"
    "$auxiliar" OutroPrograma "Outra janela" >"$trabalho/outra.id" &
    pids+=($!)
    espera "outra janela" test -s "$trabalho/outra.id"
    local tenvoral outra
    tenvoral=$(cat "$trabalho/tenvoral.id")
    outra=$(cat "$trabalho/outra.id")
    ativa "$outra"
    [ "$(xdotool getactivewindow)" = "$outra" ] || falha "a outra janela não ficou ativa"

    inicia_programa
    espera_fim_do_programa
    espera "Tenvoral.exe à frente" bash -c "[ \"\$(xdotool getactivewindow)\" = $tenvoral ]"
    ! xdotool search --name 'VELDRA|Conv' | grep -q . || falha "o programa criou uma janela"
    [ "$(ls "$pasta")" = veldra9 ] || falha "o programa criou arquivos"
}

# Without a window manager the other window is raised and given the input focus directly.
caso_instancia_sem_gerenciador() {
    inicia_tela sem-gerenciador
    prepara_pasta
    "$auxiliar" TMainForm Tenvoral.exe >"$trabalho/tenvoral.id" &
    pids+=($!)
    "$auxiliar" OutroPrograma "Outra janela" >"$trabalho/outra.id" &
    pids+=($!)
    espera "as duas janelas" bash -c "test -s '$trabalho/tenvoral.id' && test -s '$trabalho/outra.id'"
    local tenvoral outra
    tenvoral=$(cat "$trabalho/tenvoral.id")
    outra=$(cat "$trabalho/outra.id")
    xdotool windowfocus --sync "$outra"

    inicia_programa
    espera_fim_do_programa
    [ "$(xdotool getwindowfocus)" = "$tenvoral" ] || falha "Tenvoral.exe não recebeu o foco"
    [ "$(ls "$pasta")" = veldra9 ] || falha "o programa criou arquivos"
}

# A program folder where nothing can be written: the first run reports the refused write,
# leaves no parameter file behind and the program does not crash. Root ignores permissions,
# so as root the program runs as the user nobody.
caso_pasta_somente_leitura() {
    inicia_tela
    prepara_pasta
    chmod 0555 "$pasta"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0755 "$trabalho"
        como_usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    inicia_programa
    responde_convenio
    ativa "$(espera_janela '^VELDRA 9$')"
    tecla Return
    [ "$(ls -A "$pasta")" = veldra9 ] || falha "sobrou arquivo na pasta: $(ls -A "$pasta")"
    ativa "$(espera_janela '^VELDRA 9 - Acesso$')"
    tecla alt+F4
    espera_fim_do_programa
}

caso_outro_titulo() {
    inicia_tela
    prepara_pasta
    "$auxiliar" TMainForm "Outro programa" >"$trabalho/tenvoral.id" &
    pids+=($!)
    espera "janela TMainForm" test -s "$trabalho/tenvoral.id"
    inicia_programa
    # Same class, other title: this program starts and asks for the agreement.
    espera_janela 'C.*digo do Conv.*nio$' >/dev/null
}

caso_data_errada() {
    inicia_tela
    prepara_pasta
    inicia_programa de_DE.UTF-8
    responde_convenio
    # dd.MM.yy: the date message, then the program ends.
    ativa "$(espera_janela '^VELDRA 9$')"
    tecla Return
    espera_fim_do_programa
    [ -f "$pasta/manual.txt" ] || falha "a preparação não correu antes da verificação"
}

case "$caso" in
primeira-execucao) caso_primeira_execucao ;;
demo) caso_demo ;;
demo-opcao) caso_demo_opcao ;;
instalado) caso_instalado ;;
relatorios) caso_relatorios ;;
pagina-propria) caso_pagina_propria ;;
pagina-na-tela) caso_pagina_na_tela 1280x800 20 ;;
extrato) caso_extrato ;;
pagina-tela-pequena) caso_pagina_na_tela 800x600 3 ;;
instancia-unica) caso_instancia_unica ;;
instancia-sem-gerenciador) caso_instancia_sem_gerenciador ;;
outro-titulo) caso_outro_titulo ;;
pasta-somente-leitura) caso_pasta_somente_leitura ;;
data-errada) caso_data_errada ;;
*)
    echo "caso desconhecido: $caso" >&2
    exit 2
    ;;
esac
echo "ok: $caso"
