#!/usr/bin/env bash
# Every report of veldra9-relatorio against `wc -l` on the same Veldra3.bin, at 1 000 000 and
# 10 000 000 entries, beside another revision (the one before a change): the three programs run
# in turns (old, new, wc -l, old, new, wc -l...), so that a slow moment of a shared machine costs
# all alike. One table: the median time of each, the ratios to wc -l, the peak memory of the
# new one, and at 10 000 000 how much slower each is than at 1 000 000 (linear: about 10).
# Every output of the new program equals the old one's; a report the old one does not have is
# timed for the new one alone ("novo").
#
#     bench/desempenho.sh REVISAO [PASTA]   e.g. bench/desempenho.sh 6ae797e
#                                           data folders in PASTA/1000000 and PASTA/10000000
#                                           (default /tmp/veldra-bench; 1.4 GB, kept)
# Environment: RUNS (runs of each program per report, default 11; 3 at 10 000 000),
# TAMANHOS (default "1000000 10000000").
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
revisao=${1:?"uso: bench/desempenho.sh REVISAO [PASTA]"}
base=${2:-/tmp/veldra-bench}
runs=${RUNS:-11}
tamanhos=${TAMANHOS:-"1000000 10000000"}
export LC_ALL=C TZ=UTC SOURCE_DATE_EPOCH=1796652333
# shellcheck source=../scripts/comum.sh
source "$raiz/scripts/comum.sh"
instala_pacotes "${PACOTES_COMPILACAO[@]}" python3 time

opcoes=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DBUILD_GUI=OFF
    -DBUILD_TESTING=OFF)
novo_build=$raiz/build-bench
cmake -S "$raiz" -B "$novo_build" "${opcoes[@]}" >/dev/null
antigo=$(mktemp -d)
trap 'git -C "$raiz" worktree remove --force "$antigo/fonte" >/dev/null 2>&1 || true; rm -rf "$antigo"' EXIT
git -C "$raiz" worktree add --detach "$antigo/fonte" "$revisao" >/dev/null 2>&1
cmake -S "$antigo/fonte" -B "$antigo/build" "${opcoes[@]}" >/dev/null 2>&1 ||
    cmake -S "$antigo/fonte" -B "$antigo/build" "${opcoes[@]/-DBUILD_TESTING=OFF/}" >/dev/null
flock /tmp/veldra-build.lock cmake --build "$novo_build" --target veldra9-relatorio veldra9-gera-dados >/dev/null
flock /tmp/veldra-build.lock cmake --build "$antigo/build" --target veldra9-relatorio >/dev/null
velho=$(find "$antigo/build" -name veldra9-relatorio -type f | head -1)
novo=$novo_build/src/tools/veldra9-relatorio

echo "$(git -C "$raiz" rev-parse --short "$revisao") (antes) contra a árvore de trabalho (depois)"
for n in $tamanhos; do
    p=$base/$n
    if [ ! -f "$p/Veldra3.bin" ] || [ "$(wc -l <"$p/Veldra3.bin")" != "$n" ]; then
        rm -rf "$p"
        "$novo_build/src/tools/veldra9-gera-dados" --pasta "$p" --lancamentos "$n" --semente 1
    fi
done
python3 - "$velho" "$novo" "$base" "$runs" "$tamanhos" <<'PY'
import os, statistics, subprocess, sys, tempfile, time
velho, novo, base, runs, tamanhos = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5].split()
de, ate, dia = "01/10/2026", "30/11/2026", "06/12/2026"
def relatorios(pasta):
    cliente = open(os.path.join(pasta, "Veldra2.bin"), "rb").readline()[:40].decode("cp1252").strip()
    remessa = os.path.join(pasta, "remessa", sorted(os.listdir(os.path.join(pasta, "remessa")))[-1])
    return [["a-gerar-data", dia], ["--data-evento", "07/12/2026", "a-gerar-todos"], ["pendentes", de, ate],
            ["movimento", dia], ["todos", de, ate], ["removidos", de, ate], ["concluidos", de, ate],
            ["rejeitados", de, ate], ["cliente", cliente], ["clientes"], ["agencias"], ["grupos"],
            ["arquivo-gerado", remessa], ["arquivo-retorno", retorno(remessa)], ["log"], ["lucro", de, ate],
            ["rejeicoes", de, ate], ["resumo"]]
def retorno(remessa):
    # The bank's answer to the remittance: each debit (E) answered (F) with one code or another.
    caminho = os.path.join(os.path.dirname(os.path.dirname(remessa)), "retorno", "RET-bench.ret")
    if not os.path.exists(caminho):
        codigos, n, linhas = [b"00", b"05", b"BD", b"F4", b"00"], 0, []
        for linha in open(remessa, "rb").read().split(b"\n"):
            if linha.startswith(b"E") and len(linha) >= 69:
                linha = b"F" + linha[1:67] + codigos[n % len(codigos)] + linha[69:]
                n += 1
            linhas.append(linha)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        open(caminho, "wb").write(b"\n".join(linhas))
    return caminho
def vez(comando):
    inicio = time.perf_counter()
    subprocess.run(comando, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - inicio) * 1000
def pico(comando):
    with tempfile.NamedTemporaryFile() as t:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", t.name] + comando, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return int(open(t.name).read().split()[-1]) / 1024
medias = {}
for n in tamanhos:
    pasta = os.path.join(base, n)
    for f in os.listdir(pasta):
        if f.endswith(".bin"):
            subprocess.run(["cat", os.path.join(pasta, f)], stdout=subprocess.DEVNULL)  # warm the cache
    r = max(3, runs // 4) if int(n) >= 5000000 else runs
    wc = ["wc", "-l", os.path.join(pasta, "Veldra3.bin")]
    print(f"\n{int(n):,} lançamentos ({os.path.getsize(os.path.join(pasta, 'Veldra3.bin')) / 1e6:.0f} MB), "
          f"{r} execuções de cada, medianas em ms".replace(",", "."))
    print("%-14s %9s %9s %9s %8s %8s %8s %7s %6s" % ("relatório", "antes", "depois", "wc -l", "antes÷wc",
                                                      "dep÷wc", "MB dep", "igual", "÷1M"))
    for args in relatorios(pasta):
        a = [velho, "--pasta", pasta] + args
        b = [novo, "--pasta", pasta] + args
        feitos = [subprocess.run(c, capture_output=True) for c in (a, b)]
        saidas = [f.stdout for f in feitos]
        # A report the revision before did not have: timed for the tree alone.
        novo_relatorio = feitos[0].returncode != 0 and feitos[1].returncode == 0
        ta, tb, tw = [], [], []
        for _ in range(r):
            if not novo_relatorio:
                ta.append(vez(a))
            tb.append(vez(b)); tw.append(vez(wc))
        ma = statistics.median(ta) if ta else float("nan")
        mb, mw = statistics.median(tb), statistics.median(tw)
        nome = [x for x in args if not x.startswith("-") and "/" not in x][0]
        medias[(n, nome)] = mb
        escala = "%6.2f" % (mb / medias[(tamanhos[0], nome)]) if n != tamanhos[0] else "     -"
        antes = ("%9.1f" % ma, "%8.2f" % (ma / mw)) if ta else ("%9s" % "-", "%8s" % "-")
        print("%-14s %s %9.1f %9.1f %s %8.2f %8.1f %7s %s" % (
            nome, antes[0], mb, mw, antes[1], mb / mw, pico(b),
            "novo" if novo_relatorio else "sim" if saidas[0] == saidas[1] else "NÃO", escala))
PY
