#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into tests/fuzz/corpus/<target>/,
from a data folder made by veldra9-gera-dados and from a few golden report cases.

    tests/fuzz/semeia.py PASTA_GERADA

PASTA_GERADA: the folder written by `veldra9-gera-dados --pasta PASTA --lancamentos 12`.
The committed corpus is these seeds merged with what the fuzzers found (scripts/fuzz.sh --junta).
"""
import pathlib
import sys

SEP = b"\x1e"
RAIZ = pathlib.Path(__file__).resolve().parent
CASOS = RAIZ.parent / "reports" / "cases"


# The files of a golden case that are not its data.
NAO_DADOS = {"comando", "README", "Veldra1.bin"}


def grava(alvo, nome, dados):
    pasta = RAIZ / "corpus" / alvo
    pasta.mkdir(parents=True, exist_ok=True)
    (pasta / nome).write_bytes(dados)


def le(p):
    p = pathlib.Path(p)
    return p.read_bytes() if p.exists() else None


def lancamento(nome, data, conta, valor, soma=b"0", retorno=b"  ", nsa=b"      "):
    linha = nome.ljust(40)[:40] + data + conta + valor.rjust(10, b"0")[:10]
    linha = linha.ljust(101) + soma + b" " + retorno
    return linha.ljust(116) + nsa


def relatorios(pedido, v1, v2, v3, v5=None, log=None, remessa=b""):
    partes = [pedido, v1 or b"", v2 or b"", v3 or b""]
    partes += [v5 if v5 is not None else b"", log if log is not None else b"", remessa]
    if v5 is None and log is None and not remessa:
        partes = partes[:4]
    return SEP.join(partes)


def main():
    gerada = pathlib.Path(sys.argv[1])
    v1, v2, v3, v5 = (le(gerada / n) for n in ("Veldra1.bin", "Veldra2.bin", "Veldra3.bin", "Veldra5.bin"))
    log = le(gerada / "seguranc" / "log.txt")
    remessa = next((gerada / "remessa").iterdir()).read_bytes()
    data3 = v3.split(b"\r\n")[0][40:50]

    # relatorios: the generated folder, golden cases, and names and amounts made to break things.
    pedido = data3 + b"\n01/01/2026\n31/12/2026\n\n07/12/2026"
    grava("relatorios", "gerado", relatorios(pedido, v1, v2, v3, v5, log, remessa))
    grava("relatorios", "gerado-sem-removidos", relatorios(b"\n01/01/2000\n31/12/2099", v1, v2, v3))
    for caso in ("todos-completo", "lucro-valores", "a-gerar-data-codigo-soma", "cliente-valores",
                 "clientes-html-escape", "rejeitados-codigos", "movimento-completo", "agencias-completo"):
        c = CASOS / caso
        grava("relatorios", "caso-" + caso,
              relatorios(b"05/01/2026\n01/01/2026\n31/12/2026\n\n07/12/2026", le(c / "Veldra1.bin"),
                         le(c / "Veldra2.bin"), le(c / "Veldra3.bin"), le(c / "Veldra5.bin")))
    conta = b"0104001000123456"
    nomes = [b"<script>alert(1)</script>", b"A &amp; B", b"ANA\rMARIA", b"JOSE\x00SILVA", b"\x7fDEL\tTAB"]
    linhas = [lancamento(n, b"05/01/2026", conta, b"12345", retorno=r)
              for n, r in zip(nomes, [b"  ", b"00", b"05", b"BD", b"0"])]
    linhas.append(lancamento(b"NEGATIVO", b"05/01/2026", conta, b"-000012345"))
    linhas.append(lancamento(b"MAXIMO", b"05/01/2026", conta, b"9999999999", soma=b"1"))
    linhas.append(b"CURTA                                   05/01/2026")
    clientes = b"\r\n".join(n.ljust(40) + conta + b"CODIGO<b>".ljust(25) + b"GRUPO01" for n in nomes)
    param = b"05:123456\r\n06:<b>EMPRESA</b> &amp; \r CIA\r\n09:0\r\n10:FOLHA\r\n98:0104AGENCIA <i>\r\n99:G1<x>"
    grava("relatorios", "nomes-perigosos",
          relatorios(b"05/01/2026\n01/01/2026\n31/12/2026\n<script>alert(1)</script>", param, clientes,
                     b"\r\n".join(linhas), b"\r\n".join(linhas), b"<log>\r\nlinha\x00dois\r\n",
                     b"A<cab>\r\nE" + b"<x>" * 60 + b"\r\nZ000003" + b"9" * 17))
    grava("relatorios", "vazio", b"")

    # linhas: block choice byte, then the file.
    grava("linhas", "lancamentos", b"\x00" + v3)
    grava("linhas", "clientes-lf", b"\x01" + v2.replace(b"\r\n", b"\n"))
    grava("linhas", "curtas-e-vazias", b"\x02" + b"\r\n\r\nA\rB\r\n" + b"X" * 5000 + b"\n\xc3")
    grava("linhas", "sem-fim-de-linha", b"\x03" + b"\r\n".join(linhas) + b"\r")
    grava("linhas", "tubo-byte-a-byte", b"\x05" + b"\r\n".join(linhas[:3]) + b"\r\n\r\nA\rB")
    grava("linhas", "tubo-linha-longa", b"\x06" + b"Y" * 9000 + b"\r\n" + v2)

    # texto: two bytes of year, one of width, then the text.
    textos = [b"000000000012345", b"    123,45", b"-123", b"123-", b"12.345,67", b"29022024", b"1502",
              b"31/02/2009", b"290285", b"01/02/09", b"JO\xc3O D'\xc1VILA", b"123456789012345678901",
              b" 5/1/2006 ", b"00000000000001-", b"9999999999"]
    for i, t in enumerate(textos):
        grava("texto", "texto%02d" % i, b"\x07\xea" + bytes([10 + i]) + t)

    # parametros: even first byte, a file; odd, 30 slot values and the current file.
    grava("parametros", "gerado", b"\x00" + v1)
    grava("parametros", "casos-de-borda",
          b"\x00" + b"06:A\r\n06:B\r\n6:X\r\n31:X\r\n00:X\r\n06:   NOME   \r\n03:C:\\dados\\\r\n98:0001AGENCIA CENTRO\r\n99:GRUPO01")
    grava("parametros", "numero-invalido", b"\x00" + b"01:A\r\nXY:B\r\n")
    grava("parametros", "tabela-cheia",
          b"\x01" + SEP.join(b"V%02d" % i for i in range(1, 31)) + SEP + b"99:GRUPO01\r\n98:0001X")
    grava("parametros", "tabela-sem-18",
          b"\x01" + SEP.join(b"V%02d" % i if i != 18 else b"" for i in range(1, 31)) + SEP + b"")

    # retorno: the agreement byte (even: debit, odd: payroll), then a FEBRABAN 150 file: the
    # golden cases' return and remittance files, and files made to break the reading.
    for caso in sorted(CASOS.glob("arquivo-*")):
        for arquivo in sorted(p for p in caso.rglob("*") if p.is_file() and p.name not in NAO_DADOS
                              and not p.name.startswith("expected")):
            folha = b"FOLHA" in (le(caso / "Veldra1.bin") or b"")
            grava("retorno", "caso-" + caso.name, (b"\x01" if folha else b"\x00") + arquivo.read_bytes())

    def registro(texto):
        return texto.ljust(150)[:150]

    def cabecalho(codigo=b"2", versao=b"04"):
        return registro(b"A" + codigo + b"654321000001".ljust(20) + b"DOCES DA VOVO LTDA".ljust(20) + b"104" +
                        b"CAIXA".ljust(20) + b"20261112000123" + versao + b"DEB AUTOMAT")

    def resposta(codigo, valor, v08=False):
        banco = b"00000000001000123456" if v08 else b"001000123456  "
        return registro(b"F" + b"CLI0000001".ljust(25) + b"3100" + banco + b"20261013" + valor.rjust(15, b"0") +
                        codigo + b"JOAO DA CONCEICAO")

    def trailer(registros, total):
        return registro(b"Z" + registros.rjust(6, b"0") + total.rjust(17, b"0"))

    crlf = b"\r\n"
    grava("retorno", "vazio", b"\x00")
    grava("retorno", "versoes-trocadas", b"\x00" + crlf.join([
        cabecalho(versao=b"08"), resposta(b"AB", b"1234", True), cabecalho(versao=b"05"), resposta(b"05", b"99"),
        cabecalho(versao=b"  "), resposta(b"bd", b"1"), trailer(b"7", b"1334"), trailer(b"9", b"0"),
        b"J000123", b"", b"X0104AGENCIA CENTRO"]))
    grava("retorno", "remessa-por-engano", b"\x01" + crlf.join([
        cabecalho(b"1"), b"E" + resposta(b"03", b"2500")[1:], trailer(b"3", b"2500")]) + crlf)
    grava("retorno", "so-cr-e-sem-fim", b"\x00" + cabecalho() + b"\r" + resposta(b"00", b"10") + b"\r" +
          crlf + resposta(b"05", b"-000000000012345")[:69])
    grava("retorno", "bytes", b"\x02" + bytes(range(256)) + crlf + b"F\x00\x1e\xff" * 40)

    # pagina: variant byte, the title, then the body.
    grava("pagina", "relatorio", b"\x00" + b"VELDRA 9  - CLIENTES DE A & B" + SEP + b"linha 1\r\nlinha <2>\r\n")
    grava("pagina", "marcacao", b"\x01" + b"<script>x</script>" + SEP + b"&amp;\r\n<B>negrito</B>\r\n&lt;")
    grava("pagina", "controles", b"\x00" + b"T\rITULO\x00" + SEP + b"A\rB\r\n\x00\x0c\x7f\r\n\r\n")


if __name__ == "__main__":
    main()
