#!/usr/bin/env python3
"""Keeps a fuzz corpus small: the hand-made inputs (names that are not hashes) stay, then, one
at a time, the input that covers the most code not yet covered, up to LIMITE inputs in all.
Prints how much of the whole corpus's coverage the kept set reaches.

    scripts/escolhe-corpus.py PROGRAMA PASTA [LIMITE]

PROGRAMA: the libFuzzer build of the target. The coverage (edges) of each input comes from a
merge run of that input alone (its control file lists the features (edges) it covers).
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile


def cobertura(programa, arquivo, trabalho):
    # A control file left from the previous input would make libFuzzer resume that merge.
    controle = os.path.join(trabalho, "controle")
    if os.path.exists(controle):
        os.remove(controle)
    vazia = os.path.join(trabalho, "vazia")
    os.makedirs(vazia, exist_ok=True)
    unico = os.path.join(trabalho, "unico")
    os.makedirs(unico, exist_ok=True)
    for f in os.listdir(unico):
        os.remove(os.path.join(unico, f))
    shutil.copyfile(arquivo, os.path.join(unico, "entrada"))
    subprocess.run([programa, "-merge=1", "-use_counters=0", "-merge_control_file=" + controle, vazia, unico],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    pcs = set()
    if not os.path.exists(controle):  # an empty input: libFuzzer runs no merge for it
        return pcs
    with open(controle) as f:
        for linha in f:
            if linha.startswith("FT "):
                pcs.update(int(x) for x in linha.split()[2:])
    for f in os.listdir(vazia):
        os.remove(os.path.join(vazia, f))
    return pcs


def main():
    programa, pasta = sys.argv[1], pathlib.Path(sys.argv[2])
    limite = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    arquivos = sorted(p for p in pasta.iterdir() if p.is_file())
    with tempfile.TemporaryDirectory() as trabalho:
        cob = {p: cobertura(programa, p, trabalho) for p in arquivos}
    todos = set().union(*cob.values())
    manuais = [p for p in arquivos if not re.fullmatch(r"[0-9a-f]{40}", p.name)]
    escolhidos = list(manuais)
    coberto = set().union(*(cob[p] for p in manuais)) if manuais else set()
    resto = [p for p in arquivos if p not in manuais]
    while resto and len(escolhidos) < limite:
        melhor = max(resto, key=lambda p: (len(cob[p] - coberto), -p.stat().st_size))
        if not cob[melhor] - coberto:
            break
        escolhidos.append(melhor)
        coberto |= cob[melhor]
        resto.remove(melhor)
    for p in resto:
        p.unlink()
    print(f"{pasta}: {len(escolhidos)} de {len(arquivos)} entradas, "
          f"{len(coberto)} de {len(todos)} arestas cobertas")


if __name__ == "__main__":
    main()
