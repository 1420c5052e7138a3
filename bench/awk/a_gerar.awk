# Arquivo a ser Gerado (modo=data, DATA=dd/mm/yyyy; modo=todos, EVENTO=dd/mm/yyyy) and
# Movimento (modo=movimento, DATA): mawk -v modo=... -f comum.awk -f a_gerar.awk Veldra1.bin Veldra3.bin
FNR == NR { slot($0); next }
function cabeca() {
    if (feito++) return
    LETRA = S[9] == "0" ? "D" : "C"; CONV = substr(S[5], 1, 6) " - " S[6]
    print CONV; print regua("_", 80)
    if (modo == "todos") print "NOME DO CLIENTE               CONTA               DATA                 VALOR"
    else print "NOME DO CLIENTE               CONTA                          VALOR"
    print regua("_", 80)
}
{
    cabeca(); semcr()
    if (modo != "todos" && substr($0, 41, 10) != DATA) next
    if (modo != "movimento") { nsa = substr($0, 117, 6); gsub(/^[ \t]+|[ \t]+$/, "", nsa); if (nsa != "") next }
    v = substr($0, 67, 10)
    if (modo == "todos") print esq(substr($0, 1, 40), 30) conta($0) " " zeros(substr($0, 41, 10), 10) " " vdir(formata(v), 15) " " LETRA
    else print esq(substr($0, 1, 40), 30) conta($0) "  " vdir(formata(v), 15) " " LETRA
    n++
    if (modo == "movimento" ? S[9] == "0" : substr($0, 102, 1) == "0") total += centavos(v)
}
END {
    cabeca()
    d = modo == "todos" ? EVENTO : DATA
    if (n == 0) { if (modo == "movimento") print "Não existem lançamentos para " d; exit }
    print regua("_", 80); print CONV; print "RESUMO DO RELATORIO DE " S[10]
    if (modo == "movimento") { print "Movimento de " d "  " n " lançamentos. "; print "Total  R$ " formataNum(total); exit }
    print "A SER GERADO EM " S[1]
    print "Movimento de " d "  com " n " lançamentos. "
    print "Total  R$ " formataNum(total)
    print "O Último Nsa foi = " S[7] " gerado em " S[8]
    print "Será transmitido pelo programa " S[4]
}
