# Profit per client: mawk -v DE=yyyymmdd -v ATE=yyyymmdd -f comum.awk -f lucro.awk Veldra1.bin Veldra3.bin
FNR == NR { slot($0); next }
{
    semcr(); linhas++
    d = substr($0, 41, 10); k = chave(d)
    if (k < 0) erro("Data inválida na linha " FNR ": \"" d "\"")
    if (k < DE || k > ATE) next
    nm = substr($0, 1, 40); v = centavos(substr($0, 67, 10)); c = substr($0, 104, 2)
    DEV[nm] += v
    if (c == "00") PAGO[nm] += v; else if (c != "  ") REJ[nm] += v
}
# An amount wider than its column stands after one blank, as the tool prints it.
function col(v,    s) { s = formataNum(v); return (length(s) >= 15 ? " " : "") vdir(s, 15) }
END {
    print "NOME DO CLIENTE                             Tot Devedor       Tot Pago  Tot Rejeitado   Tot Pendente"
    print regua("_", 80); fflush()
    ordena = "LC_ALL=C sort"
    for (nm in DEV) {
        print nm col(DEV[nm]) col(PAGO[nm]) col(REJ[nm]) col(DEV[nm] - PAGO[nm]) | ordena
        td += DEV[nm]; tp += PAGO[nm]; tr += REJ[nm]
    }
    close(ordena)
    print regua("_", 80)
    print esq("Total da pesquisa:", 40) col(td) col(tp) col(tr) col(td - tp)
    print regua("_", 80)
    if (linhas == 0) print "Não existem lançamentos cadastrados para o período"
    else { print regua("_", 80); print " Banco de dados com " linhas " lançamentos. " }
}
