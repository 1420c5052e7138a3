# Routines shared by the awk versions of the reports (the benchmark's comparison). Run with
# LC_ALL=C so that every byte is one character, as in the Windows-1252 files.
BEGIN {
    ORS = "\r\n"
    BRANCOS = sprintf("%200s", "")
    ZEROS = BRANCOS; gsub(/ /, "0", ZEROS)
    split("31 28 31 30 31 30 31 31 30 31 30 31", DIAS, " ")
}
function semcr() { sub(/\r$/, "") }
function esq(s, n) { return length(s) >= n ? substr(s, 1, n) : s substr(BRANCOS, 1, n - length(s)) }
function dir(s, n) { return length(s) >= n ? substr(s, 1, n) : substr(BRANCOS, 1, n - length(s)) s }
function zeros(s, n) { return length(s) >= n ? substr(s, 1, n) : substr(ZEROS, 1, n - length(s)) s }
# money: padded on the left, never cut
function vdir(s, n) { return length(s) >= n ? s : substr(BRANCOS, 1, n - length(s)) s }
function negativo(t) { return substr(t, 1, 1) == "-" || substr(t, length(t), 1) == "-" }
function formata(t,    d, n, s, i) {
    d = t; gsub(/[^0-9]/, "", d); sub(/^0+/, "", d)
    n = length(d)
    if (n == 0) s = "0,00"
    else if (n == 1) s = "0,0" d
    else if (n == 2) s = "0," d
    else if (n > 20) s = d
    else {
        s = "," substr(d, n - 1, 2); i = n - 2
        while (i > 3) { s = "." substr(d, i - 2, 3) s; i -= 3 }
        s = substr(d, 1, i) s
    }
    return negativo(t) ? s "-" : s
}
function centavos(t,    d) { d = t; gsub(/[^0-9]/, "", d); d = d + 0; return negativo(t) ? -d : d }
function formataNum(v) { return v < 0 ? formata(sprintf("%.0f", -v) "-") : formata(sprintf("%.0f", v)) }
function conta(l) {
    return zeros(substr(l, 51, 4), 4) "." zeros(substr(l, 55, 3), 3) "." zeros(substr(l, 58, 8), 8) "-" zeros(substr(l, 66, 1), 1)
}
# yyyymmdd of a date text, or -1
function chave(t,    p, d, m, a, lim) {
    gsub(/^[ \t\r]+|[ \t\r]+$/, "", t)
    if (t !~ /^[0-9][0-9]?\/[0-9][0-9]?\/[0-9][0-9][0-9][0-9]$/) return -1
    split(t, p, "/"); d = p[1] + 0; m = p[2] + 0; a = p[3] + 0
    if (a < 1 || m < 1 || m > 12 || d < 1) return -1
    lim = DIAS[m]
    if (m == 2 && (a % 4 == 0 && (a % 100 != 0 || a % 400 == 0))) lim = 29
    if (d > lim) return -1
    return a * 10000 + m * 100 + d
}
# the slots of the parameter file (first file on the command line)
function slot(l) { semcr(); if (substr(l, 3, 1) == ":" && substr(l, 1, 2) + 0 >= 1) { v = substr($0, 4); gsub(/^[ \t]+|[ \t]+$/, "", v); S[substr(l, 1, 2) + 0] = v } }
function regua(c, n,    s) { s = sprintf("%" n "s", ""); gsub(/ /, c, s); return s }
function erro(msg) { print msg > "/dev/stderr"; exit 1 }
