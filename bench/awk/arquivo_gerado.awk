# The generated remittance file: mawk -f comum.awk -f arquivo_gerado.awk ARQUIVO
{
    semcr(); t = substr($0, 1, 1)
    if (t == "A") {
        print substr($0, 82, 17) " Empresa: " substr($0, 23, 20) " Convênio CAIXA: " substr($0, 3, 6)
        print "Arquivo gerado em: " substr($0, 72, 2) "/" substr($0, 70, 2) "/" substr($0, 66, 4) "             Sequência de arquivo: " substr($0, 74, 6)
        print regua("-", 80); print "NOME DO CLIENTE                   AGEN OPE CONTA   DV   DT MOVTO      VALOR"; print regua("-", 80)
    } else if (t == "E") {
        c = substr($0, 27, 16)
        print substr($0, 70, 35) " " substr(c, 1, 4) " " substr(c, 5, 3) " " substr(c, 8, length(c) - 8) "-" substr(c, length(c), 1) " " substr($0, 51, 2) "/" substr($0, 49, 2) "/" substr($0, 45, 4) " " vdir(formata(substr($0, 53, 15)), 10)
        print "Identificador: " substr($0, 2, 25)
    } else if (t == "Z") {
        print regua("=", 80); print "Total de registros no arquivo: " substr($0, 2, 6) " Total : " vdir(formata(substr($0, 8, 17)), 17)
    }
}
