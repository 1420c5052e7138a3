# Listings of clients (modo=clientes: Veldra1.bin Veldra2.bin), agencies and groups
# (modo=agencias|grupos: Veldra1.bin alone).
function cabeca() {
    if (feito++) return
    if (modo == "clientes") { print "NOME DO CLIENTE                         CONTA                          GRUPO"; print regua("_", 80) }
    else if (modo == "agencias") { print "NOME DA AGÊNCIA                 CODIGO"; print regua("_", 66) }
    else { print "GRUPO                  DESCRIÇÃO"; print regua("_", 80) }
}
modo == "clientes" && FNR == NR { next }
{
    cabeca(); semcr()
    if (modo == "clientes") {
        print esq(substr($0, 1, 40), 30) zeros(substr($0, 41, 4), 4) "." zeros(substr($0, 45, 3), 3) "." zeros(substr($0, 48, 8), 8) "-" zeros(substr($0, 56, 1), 1) "  " substr($0, 82, 10)
        print "Código: " substr($0, 57, 25); n++
    } else if (modo == "agencias" && substr($0, 1, 2) == "98") { print esq(substr($0, 8, 20), 32) zeros(substr($0, 4, 4), 4); n++ }
    else if (modo == "grupos" && substr($0, 1, 2) == "99") { print esq(substr($0, 4, 10), 20) substr($0, 14, 20); n++ }
}
END {
    cabeca()
    if (modo == "clientes") { if (n == 0) print "Não existem clientes cadastrados. "; else { print regua("_", 80); print n " Clientes. " } }
    else if (modo == "agencias") { if (n == 0) print "Não existem agências cadastradas. "; else { print regua("-", 66); print n " Agências. " } }
    else { if (n == 0) print "Não existem grupos cadastrados. "; else { print regua("-", 80); print n " Grupos. " } }
}
