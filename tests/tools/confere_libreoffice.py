#!/usr/bin/env python3
"""The spreadsheets and CSVs of every report (as confere_saidas.py leaves them in the saidas-*
folders of its work folder) opened by LibreOffice Calc headless under pt_BR.UTF-8 and converted back to CSV: every
value LibreOffice read must be the value the report wrote. The .xlsx is opened as it is; the CSV
as a Brazilian spreadsheet takes it (";", UTF-8, "...").

    confere_libreoffice.py PASTA_DE_TRABALHO
"""

import csv
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

TRABALHO = sys.argv[1]
falhas = []


def falha(texto):
    falhas.append(texto)
    print("FALHA:", texto, file=sys.stderr)


def converte(arquivos, destino, entrada=None):
    """LibreOffice's CSV of each file: ";" between fields, UTF-8, the values themselves (not
    as shown), every sheet."""
    os.makedirs(destino, exist_ok=True)
    perfil = tempfile.mkdtemp(prefix="veldra-lo-")
    ambiente = dict(os.environ, LANG="pt_BR.UTF-8", LC_ALL="pt_BR.UTF-8", HOME=perfil)
    comando = ["soffice", "--headless", "--norestore", f"-env:UserInstallation=file://{perfil}",
               "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,false,false,-1",
               "--outdir", destino]
    if entrada:
        comando += ["--infilter=" + entrada]
    r = subprocess.run(comando + arquivos, env=ambiente, capture_output=True, timeout=600)
    shutil.rmtree(perfil, ignore_errors=True)
    if r.returncode != 0:
        falha(f"LibreOffice terminou com {r.returncode}: {r.stderr.decode()}")


def le(arquivo):
    with open(arquivo, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def numero(texto):
    """A number as a pt_BR spreadsheet writes it: "1234,5", "-7", "1.234,56"."""
    t = texto.replace(".", "").replace(",", ".")
    try:
        return round(float(t) * 100)
    except ValueError:
        return None


def mesmo(nosso, deles):
    if nosso == deles:
        return True
    # Money: 1234,50 written, 1234,5 read back.
    a, b = numero(nosso), numero(deles)
    if a is not None and a == b and re.fullmatch(r"-?\d+(,\d+)?", nosso or "x"):
        return True
    return False


def confere(nome, nosso, deles):
    """Our CSV's rows against the table LibreOffice read, from its header line on."""
    cabecalho = nosso[0]
    inicio = next((i for i, l in enumerate(deles) if l[:len(cabecalho)] == cabecalho), None)
    if inicio is None:
        falha(f"{nome}: o LibreOffice não leu o cabeçalho {cabecalho}")
        return
    lidas = deles[inicio + 1:inicio + len(nosso)]
    if len(lidas) != len(nosso) - 1:
        falha(f"{nome}: {len(lidas)} linhas lidas pelo LibreOffice, {len(nosso) - 1} escritas")
    for n, (escrita, lida) in enumerate(zip(nosso[1:], lidas), start=2):
        for coluna, a, b in zip(cabecalho, escrita, lida):
            if coluna == "Código" and a.isdigit() and b.isdigit():
                # A CSV cannot tell a code from a number: "05" opens as 5, as in any spreadsheet.
                a, b = int(a), int(b)
            if not mesmo(a, b):
                falha(f"{nome}, linha {n}, {coluna}: escrito {a!r}, o LibreOffice leu {b!r}")
                return


def confere_pasta(pasta):
    planilhas = sorted(glob.glob(os.path.join(pasta, "*.xlsx")))
    tabelas = sorted(glob.glob(os.path.join(pasta, "*.csv")))
    de_planilhas = os.path.join(pasta, "libreoffice-xlsx")
    de_tabelas = os.path.join(pasta, "libreoffice-csv")
    converte(planilhas, de_planilhas)
    converte(tabelas, de_tabelas, "CSV:59,34,76,1")
    for planilha in planilhas:
        nome = os.path.splitext(os.path.basename(planilha))[0]
        nosso = le(os.path.join(pasta, nome + ".csv"))
        # The first sheet: the one the CSV holds.
        folhas = sorted(glob.glob(os.path.join(de_planilhas, nome + "-*.csv")), key=os.path.getmtime)
        if not folhas:
            falha(f"{nome}.xlsx: o LibreOffice não o converteu")
            continue
        confere(nome + ".xlsx", nosso, le(folhas[0]))
        # A CSV opens as one sheet named after the file.
        confere(nome + ".csv", nosso, le(os.path.join(de_tabelas, f"{nome}-{nome}.csv")))
        print(f"{os.path.basename(pasta)}/{nome}: {len(nosso) - 1} linhas iguais no LibreOffice")


def main():
    pastas = sorted(glob.glob(os.path.join(TRABALHO, "saidas-*")))
    if not pastas:
        falha("nada para conferir: rode antes confere_saidas.py")
    for pasta in pastas:
        confere_pasta(pasta)
    if falhas:
        sys.exit(1)


main()
