#!/usr/bin/env python3
"""Every report of veldra9-relatorio written as CSV and as a spreadsheet, read back the way the
programs users open them with would read them: the CSV by a CSV reader (";" and a byte-order
mark, as a Brazilian spreadsheet takes it), the .xlsx by a spreadsheet reader (openpyxl). The
rows and their sums must equal the report's own count and total lines in its fixed-width body,
money must be numbers and dates must be dates in the spreadsheet.

    confere_saidas.py FERRAMENTA GERA_DADOS PASTA_DE_TRABALHO
"""

import csv
import datetime
import os
import re
import subprocess
import sys

import openpyxl

FERRAMENTA, GERA_DADOS, TRABALHO = sys.argv[1:4]
AMBIENTE = dict(os.environ, TZ="UTC", SOURCE_DATE_EPOCH="1796652333")  # 07/12/2026
falhas = []


def falha(texto):
    falhas.append(texto)
    print("FALHA:", texto, file=sys.stderr)


def centavos(texto):
    """1.234,56 or 1234,56 (a trailing or leading minus) as centavos."""
    t = texto.strip()
    negativo = t.startswith("-") or t.endswith("-")
    digitos = re.sub(r"[^0-9]", "", t)
    valor = int(digitos) if digitos else 0
    return -valor if negativo else valor


def roda(pasta, args, nome):
    """The outputs go to saidas-<folder's name> of the work folder."""
    saidas = os.path.join(TRABALHO, "saidas-" + os.path.basename(pasta))
    os.makedirs(saidas, exist_ok=True)
    texto, tabela, planilha = (os.path.join(saidas, nome + ext) for ext in (".txt", ".csv", ".xlsx"))
    r = subprocess.run([FERRAMENTA, "--pasta", pasta, "--texto", texto, "--csv", tabela, "--xlsx", planilha] + args,
                       env=AMBIENTE, capture_output=True)
    if r.returncode != 0:
        falha(f"{nome}: status {r.returncode}: {r.stderr.decode()}")
        return None
    corpo = open(texto, "rb").read().decode("cp1252").replace("\r\n", "\n")
    with open(tabela, encoding="utf-8-sig", newline="") as f:
        linhas = list(csv.reader(f, delimiter=";"))
    return corpo, linhas, openpyxl.load_workbook(planilha, read_only=False)


def tabela_da_planilha(livro, colunas):
    """The first sheet's table: the rows under the header line, until the blank row."""
    folha = livro.worksheets[0]
    linhas = list(folha.iter_rows(values_only=True))
    for i, linha in enumerate(linhas):
        if list(linha[:len(colunas)]) == colunas:
            dados = []
            for l in linhas[i + 1:]:
                if all(v is None for v in l):
                    break
                dados.append(l)
            # Under the table: each item's label, and its value in the first filled cell after it.
            itens = {l[0]: next(((j, v) for j, v in enumerate(l) if j > 0 and v is not None), None)
                     for l in linhas[i + 2 + len(dados):] if l and l[0] is not None}
            return dados, itens, folha
    falha(f"planilha sem o cabeçalho {colunas}")
    return [], {}, folha


def confere(nome, pasta, args, contagem, totais, filtro=None):
    """`contagem(corpo)`: the body's count; `totais(corpo)`: {column: centavos}. `filtro(linha)`
    keeps the rows a total adds up (the entries that count in a remittance's total)."""
    lido = roda(pasta, args, nome)
    if lido is None:
        return
    corpo, linhas_csv, livro = lido
    colunas = linhas_csv[0]
    csv_dados = linhas_csv[1:]
    esperado = contagem(corpo)
    if len(csv_dados) != esperado:
        falha(f"{nome}: CSV com {len(csv_dados)} linhas, o relatório diz {esperado}")
    dados, itens, folha = tabela_da_planilha(livro, colunas)
    if len(dados) != esperado:
        falha(f"{nome}: planilha com {len(dados)} linhas, o relatório diz {esperado}")
    for coluna, total in totais(corpo).items():
        i = colunas.index(coluna)
        soma_csv = sum(centavos(l[i]) for l in csv_dados if filtro is None or filtro(dict(zip(colunas, l))))
        if soma_csv != total:
            falha(f"{nome}: soma de {coluna} no CSV {soma_csv}, o relatório diz {total}")
        valores = [l[i] for l in dados if filtro is None or filtro(dict(zip(colunas, l)))]
        if any(not isinstance(v, (int, float)) for v in valores):
            falha(f"{nome}: {coluna} com valores que não são números na planilha")
        soma = round(sum(valores) * 100)
        if soma != total:
            falha(f"{nome}: soma de {coluna} na planilha {soma}, o relatório diz {total}")
        # The listings' total under the table stands under the column it adds up.
        if coluna == "Valor" and "Total" in itens:
            if itens["Total"] is None:
                falha(f"{nome}: total sem valor na planilha")
            j, v = itens["Total"]
            if j != i or round(v * 100) != total:
                falha(f"{nome}: total {v} na coluna {j + 1} da planilha, esperado {total / 100} na coluna {i + 1}")
    for coluna in ("Data",):
        if coluna in colunas:
            i = colunas.index(coluna)
            estranhos = [l[i] for l in dados if not isinstance(l[i], datetime.datetime)]
            if estranhos:
                falha(f"{nome}: datas que não são datas na planilha: {estranhos[:3]}")
    for coluna in ("Conta", "Código"):
        if coluna in colunas:
            i = colunas.index(coluna)
            if any(v is not None and not isinstance(v, str) for v in (l[i] for l in dados)):
                falha(f"{nome}: {coluna} tem de ser texto na planilha")
    if folha.freeze_panes is None or folha.auto_filter.ref is None:
        falha(f"{nome}: cabeçalho sem painel fixo ou sem filtro")
    print(f"{nome}: {esperado} linhas conferidas")


def numero(padrao, corpo, padrao_vazio=None):
    m = re.search(padrao, corpo, re.M)
    if m:
        return int(m.group(1))
    if padrao_vazio and re.search(padrao_vazio, corpo, re.M):
        return 0
    falha(f"o corpo não tem {padrao}")
    return -1


def total(padrao, corpo):
    m = re.search(padrao, corpo, re.M)
    return centavos(m.group(1)) if m else 0


LISTAGEM = (lambda c: numero(r"^(\d+) lançamentos\. $", c, r"^Não existem lançamentos cadastrados"),
            lambda c: {"Valor": total(r"^Total  R\$ (.*)$", c)})


def confere_pasta(pasta, de, ate, dia, cliente, remessa):
    confere("todos", pasta, ["todos", de, ate], *LISTAGEM)
    confere("concluidos", pasta, ["concluidos", de, ate], *LISTAGEM)
    confere("rejeitados", pasta, ["rejeitados", de, ate], *LISTAGEM)
    confere("pendentes", pasta, ["pendentes", de, ate], *LISTAGEM)
    confere("removidos", pasta, ["removidos", de, ate], *LISTAGEM)
    confere("cliente", pasta, ["cliente", cliente],
            lambda c: numero(r"^(\d+) lançamentos\. $", c, r"^Não existem lançamentos cadastrados"),
            lambda c: {"Valor": total(r"^Total R\$ (.*)$", c)})
    a_gerar = (lambda c: numero(r"^Movimento de .*  com (\d+) lançamentos\. $", c, r"^NOME DO CLIENTE"),
               lambda c: {"Valor": total(r"^Total  R\$ (.*)$", c)})
    confere("a-gerar-todos", pasta, ["a-gerar-todos"], *a_gerar, filtro=lambda l: l["Entra no total"] == "Sim")
    confere("a-gerar-data", pasta, ["a-gerar-data", dia], *a_gerar, filtro=lambda l: l["Entra no total"] == "Sim")
    confere("movimento", pasta, ["movimento", dia],
            lambda c: numero(r"^Movimento de \S+  (\d+) lançamentos\. $", c, r"^Não existem lançamentos para"),
            lambda c: {"Valor": total(r"^Total  R\$ (.*)$", c)})
    confere("clientes", pasta, ["clientes"], lambda c: numero(r"^(\d+) Clientes\. $", c), lambda c: {})
    confere("agencias", pasta, ["agencias"], lambda c: numero(r"^(\d+) Agências\. $", c), lambda c: {})
    confere("grupos", pasta, ["grupos"], lambda c: numero(r"^(\d+) Grupos\. $", c), lambda c: {})
    confere("log", pasta, ["log"], lambda c: len(c.splitlines()), lambda c: {})

    def lucro(c):
        m = re.search(r"^Total da pesquisa: +(\S+) +(\S+) +(\S+) +(\S+)$", c, re.M)
        return dict(zip(["Devedor", "Pago", "Rejeitado", "Pendente"], map(centavos, m.groups())))
    confere("lucro", pasta, ["lucro", de, ate],
            lambda c: len([l for l in c.splitlines()[2:] if not l.startswith("_") and not l.startswith("Total da")
                           and not l.startswith(" Banco") and not l.startswith("Não existem")]), lucro)
    confere("arquivo-gerado", pasta, ["arquivo-gerado", remessa],
            lambda c: c.count("Identificador: "),
            lambda c: {"Valor": total(r"^Total de registros no arquivo: \d+ Total : +(.*)$", c)})


def main():
    os.makedirs(TRABALHO, exist_ok=True)
    demo = os.path.join(TRABALHO, "demo")
    subprocess.run([GERA_DADOS, "--demo", "--pasta", demo], env=AMBIENTE, check=True, capture_output=True)
    nomes = open(os.path.join(demo, "Veldra2.bin"), "rb").read().decode("cp1252").splitlines()
    remessa = sorted(f for f in os.listdir(os.path.join(demo, "remessa")))[-1]
    confere_pasta(demo, "01/01/2025", "31/12/2026", "07/12/2026", nomes[0][:40].strip(),
                  os.path.join(demo, "remessa", remessa))
    # The return file: one row per answer (F), their amounts adding up to the answers' total.
    retorno = os.path.join(demo, "retorno", sorted(os.listdir(os.path.join(demo, "retorno")))[-1])
    confere("arquivo-retorno", demo, ["arquivo-retorno", retorno],
            lambda c: numero(r"^Respostas do banco \(registros F\): (\d+) ", c, r"^Nenhum registro F"),
            lambda c: {"Valor": total(r"^Respostas do banco \(registros F\): \d+ +(.*)$", c)})
    grande = os.path.join(TRABALHO, "grande")
    subprocess.run([GERA_DADOS, "--pasta", grande, "--lancamentos", "20000", "--semente", "7"], env=AMBIENTE,
                   check=True, capture_output=True)
    nomes = open(os.path.join(grande, "Veldra2.bin"), "rb").read().decode("cp1252").splitlines()
    remessa = sorted(f for f in os.listdir(os.path.join(grande, "remessa")))[-1]
    confere_pasta(grande, "01/09/2026", "31/12/2026", "06/12/2026", nomes[0][:40].strip(),
                  os.path.join(grande, "remessa", remessa))
    if falhas:
        sys.exit(1)


main()
