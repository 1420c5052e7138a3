# The return log: mawk -f comum.awk -f log.awk log.txt
{ semcr(); print }
