# Client statement: mawk -v NOMEARQ=file-holding-the-name -f comum.awk -f retorno.awk -f cliente.awk Veldra1.bin Veldra3.bin
FNR == NR { slot($0); next }
function cabeca() {
    if (feito++) return
    FOLHA = substr(S[10], 1, 5) == "FOLHA"
    getline alvo < NOMEARQ; gsub(/^[ \t]+|[ \t]+$/, "", alvo)
    print "NOME DO CLIENTE                 CONTA                VALOR    DATA   TIPO"; print regua("_", 75)
}
{
    cabeca(); semcr()
    nm = substr($0, 1, 40); gsub(/^[ \t]+|[ \t]+$/, "", nm)
    if (nm != alvo) next
    c = substr($0, 104, 2); v = substr($0, 67, 10)
    print esq(substr($0, 1, 26), 26) conta($0) "  " vdir(formata(v), 11) " " dir(substr($0, 41, 10), 10) " " (c == "  " ? "Pendente" : mensagem(c))
    n++; total += centavos(v)
}
END {
    cabeca()
    if (n == 0) { print "Não existem lançamentos cadastrados "; exit }
    print regua("=", 75); print n " lançamentos. "; print "Total R$ " formataNum(total)
}
