# Period listings: mawk -v membro=todos|removidos|concluidos|rejeitados|pendentes -v DE=yyyymmdd
# -v ATE=yyyymmdd -f comum.awk -f retorno.awk -f listagem.awk Veldra1.bin Veldra3.bin
FNR == NR { slot($0); next }
function cabeca() {
    if (feito++) return
    FOLHA = substr(S[10], 1, 5) == "FOLHA"
    if (membro == "todos" || membro == "removidos") print "NOME DO CLIENTE                        CONTA                VALOR    DATA"
    else print "NOME DO CLIENTE                      CONTA                VALOR    DATA"
    print regua("_", 80)
}
{
    cabeca(); semcr()
    c = substr($0, 104, 2)
    if (membro == "concluidos" && c != "00") next
    if (membro == "rejeitados" && (c == "00" || c == "  ")) next
    if (membro == "pendentes" && c != "  ") next
    d = substr($0, 41, 10); k = chave(d)
    if (k < 0) erro("Data inválida na linha " FNR ": \"" d "\"")
    if (k < DE || k > ATE) next
    v = substr($0, 67, 10)
    l = esq(substr($0, 1, 40), 30) conta($0) "  " vdir(formata(v), 11) " " d
    if (membro == "rejeitados") l = l " " mensagem(c)
    print l
    n++; total += centavos(v)
}
END {
    cabeca()
    if (n == 0) { print "Não existem lançamentos cadastrados "; exit }
    print regua("_", 80); print n " lançamentos. "; print "Total  R$ " formataNum(total)
}
