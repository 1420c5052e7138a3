#!/usr/bin/env python3
"""A file the program saved, read back the way the programs users open it with read it, printed
as JSON for the window tests.

    le_saidas.py csv ARQUIVO      {"bom": ..., "crlf": ..., "linhas": [[campo, ...], ...]}
                                  through Python's CSV reader, ";" between the fields and the
                                  byte-order mark taken, as a Brazilian spreadsheet takes them
    le_saidas.py xlsx ARQUIVO     {"planilhas": [{"nome", "congelado", "filtro", "linhas"}]}
                                  through openpyxl, each cell as {"t": "texto" | "numero" |
                                  "data", "v": value} (a date as dd/mm/yyyy), an empty one null
"""

import csv
import datetime
import json
import sys

import openpyxl


def celula(v):
    if v is None:
        return None
    if isinstance(v, datetime.datetime):
        return {"t": "data", "v": v.strftime("%d/%m/%Y")}
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        return {"t": "texto", "v": str(v)}
    return {"t": "numero", "v": v}


def main():
    tipo, arquivo = sys.argv[1:3]
    if tipo == "csv":
        bruto = open(arquivo, "rb").read()
        linhas_brutas = bruto.split(b"\n")[:-1]
        with open(arquivo, encoding="utf-8-sig", newline="") as f:
            linhas = list(csv.reader(f, delimiter=";"))
        saida = {"bom": bruto.startswith(b"\xef\xbb\xbf"),
                 "crlf": all(l.endswith(b"\r") for l in linhas_brutas) and bruto.endswith(b"\r\n"),
                 "linhas": linhas}
    else:
        livro = openpyxl.load_workbook(arquivo)
        saida = {"planilhas": [{"nome": folha.title, "congelado": folha.freeze_panes,
                                "filtro": folha.auto_filter.ref,
                                "linhas": [[celula(v) for v in linha] for linha in folha.iter_rows(values_only=True)]}
                               for folha in livro.worksheets]}
    print(json.dumps(saida, ensure_ascii=False))


main()
