#!/usr/bin/env python3
"""A workbook as a spreadsheet reader (openpyxl) takes it, written out as text for a test to
compare: each sheet's name, frozen cell, autofilter and column widths, then each cell that holds
a value, with the value's type, its number format and its font when bold. Text is shown as
Excel and LibreOffice show it, with the format's escapes (_x005F_ for "_") decoded, which
openpyxl leaves as they are.

    le_planilha.py ARQUIVO.xlsx
"""

import datetime
import re
import sys

import openpyxl

livro = openpyxl.load_workbook(sys.argv[1])
for folha in livro.worksheets:
    larguras = " ".join(f"{c}={d.width:g}" for c, d in sorted(folha.column_dimensions.items()))
    print(f"== {folha.title} | painel {folha.freeze_panes} | filtro {folha.auto_filter.ref} | {larguras}")
    for linha in folha.iter_rows():
        for celula in linha:
            v = celula.value
            if v is None:
                continue
            if isinstance(v, datetime.datetime):
                texto = "data " + v.strftime("%d/%m/%Y")
            elif isinstance(v, str):
                texto = "texto " + repr(re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), v))
            else:
                texto = f"número {v:g}"
            fonte = f" negrito {celula.font.sz:g}" if celula.font.b else ""
            print(f"{celula.coordinate} {texto} [{celula.number_format}]{fonte}")
