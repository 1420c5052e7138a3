/*
 * Reads, checks and builds dd/mm/yyyy dates. lerData has a quick path for exactly ten characters
 * and otherwise trims the text and scans day, month and year with lerNumero. leDataValida and
 * DataValida add the eight-character ddmmyyyy form on top of lerData. CompletaData rewrites
 * shorter typed forms into ten characters and then checks them through DataValida. Month
 * arithmetic counts months from January of year 0.
 */
#include "common/data.h"

#include "common/texto.h"

namespace veldra {

namespace {

bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

// Reads one to `maximo` digits at `pos`; advances `pos`.
std::optional<int> lerNumero(std::string_view t, std::size_t& pos, std::size_t minimo, std::size_t maximo) {
    std::size_t n = 0;
    int valor = 0;
    while (pos < t.size() && ehDigito(t[pos]) && n < maximo) {
        valor = valor * 10 + (t[pos] - '0');
        ++pos;
        ++n;
    }
    // Fails when fewer than `minimo` digits were read, and also when a digit follows the last one
    // allowed, so "123/04/2026" is refused instead of being read as day 12.
    if (n < minimo || (pos < t.size() && ehDigito(t[pos]))) {
        return std::nullopt;
    }
    return valor;
}

std::optional<std::string> expandeAno(std::string_view aa) {
    if (aa.size() != 2 || !ehDigito(aa[0]) || !ehDigito(aa[1])) {
        return std::nullopt;
    }
    // Two-digit years pivot at 40: "39" becomes 2039 and "40" becomes 1940.
    const int yy = (aa[0] - '0') * 10 + (aa[1] - '0');
    return std::string(yy < 40 ? "20" : "19") + std::string(aa);
}

} // namespace

std::optional<Data> lerData(std::string_view texto) {
    // The usual form, dd/mm/yyyy with nothing around it, read without the general scan.
    if (texto.size() == 10 && texto[2] == '/' && texto[5] == '/') {
        const char* s = texto.data();
        // The subtraction is done unsigned, so a character below '0' wraps to a large value and a
        // single <= 9 test refuses characters on both sides of the digits.
        const auto d = [s](int i) { return static_cast<unsigned>(s[i] - '0'); };
        if (d(0) <= 9 && d(1) <= 9 && d(3) <= 9 && d(4) <= 9 && d(6) <= 9 && d(7) <= 9 && d(8) <= 9 &&
            d(9) <= 9) {
            const Data data{static_cast<int>(d(6) * 1000 + d(7) * 100 + d(8) * 10 + d(9)),
                            static_cast<int>(d(3) * 10 + d(4)), static_cast<int>(d(0) * 10 + d(1))};
            if (!ehDataReal(data.dia, data.mes, data.ano)) {
                return std::nullopt;
            }
            return data;
        }
    }
    // Reached also by ten-character texts with a non-digit in them; the general scan then decides.
    const std::string_view t = Apara(texto);
    std::size_t pos = 0;
    const auto dia = lerNumero(t, pos, 1, 2);
    if (!dia || pos >= t.size() || t[pos] != '/') {
        return std::nullopt;
    }
    ++pos;
    const auto mes = lerNumero(t, pos, 1, 2);
    if (!mes || pos >= t.size() || t[pos] != '/') {
        return std::nullopt;
    }
    ++pos;
    const auto ano = lerNumero(t, pos, 4, 4);
    // Requiring `pos` at the end refuses anything left after the four-digit year.
    if (!ano || pos != t.size() || !ehDataReal(*dia, *mes, *ano)) {
        return std::nullopt;
    }
    return Data{*ano, *mes, *dia};
}

int diasDoMes(int ano, int mes) {
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    // `mes` must be 1 to 12, since it indexes the table directly.
    return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

Data inicioDoMes(const Data& data, int meses) {
    // Months counted from January of year 0.
    const int mes = data.ano * 12 + (data.mes - 1) + meses;
    // Example: December 2026 plus one month gives 2026*12 + 11 + 1 = 24324, which is year 2027
    // with remainder 0, so the result is 01/01/2027.
    return {mes / 12, mes % 12 + 1, 1};
}

Data fimDoMes(const Data& data, int meses) {
    Data fim = inicioDoMes(data, meses);
    fim.dia = diasDoMes(fim.ano, fim.mes);
    return fim;
}

std::string formataData(const Data& data) {
    std::string s = "00/00/0000";
    s[0] = static_cast<char>('0' + data.dia / 10);
    s[1] = static_cast<char>('0' + data.dia % 10);
    s[3] = static_cast<char>('0' + data.mes / 10);
    s[4] = static_cast<char>('0' + data.mes % 10);
    s[6] = static_cast<char>('0' + data.ano / 1000 % 10);
    s[7] = static_cast<char>('0' + data.ano / 100 % 10);
    s[8] = static_cast<char>('0' + data.ano / 10 % 10);
    s[9] = static_cast<char>('0' + data.ano % 10);
    return s;
}

std::optional<Data> leDataValida(std::string_view texto) {
    // Any eight characters are taken as ddmmyyyy: "01022026" is rewritten "01/02/2026" before
    // lerData reads it.
    if (texto.size() == 8) {
        std::string reescrito;
        reescrito.append(texto.substr(0, 2)).append("/").append(texto.substr(2, 2)).append("/");
        reescrito.append(texto.substr(4, 4));
        return lerData(reescrito);
    }
    return lerData(texto);
}

bool DataValida(std::string_view texto) {
    return leDataValida(texto).has_value();
}

std::string CompletaData(std::string_view texto, int anoAtual) {
    const std::string_view t = Apara(texto);
    // A ten-character text is returned unchanged when it is a valid date; it is never rewritten.
    if (t.size() == 10) {
        return DataValida(t) ? std::string(t) : std::string(kDataInvalida);
    }
    const std::string ano = ZerosEsquerda(std::to_string(anoAtual), 4);
    std::string montada;
    switch (t.size()) {
    // ddmm plus the current year: "0512" in 2026 gives "05/12/2026".
    case 4:
        montada.append(t.substr(0, 2)).append("/").append(t.substr(2, 2)).append("/").append(ano);
        break;
    // Taken as dd/mm, with the current year added.
    case 5:
        montada.append(t).append("/").append(ano);
        break;
    // ddmmyy, with the year widened by expandeAno.
    case 6: {
        const auto aaaa = expandeAno(t.substr(4, 2));
        if (!aaaa) {
            return std::string(kDataInvalida);
        }
        montada.append(t.substr(0, 2)).append("/").append(t.substr(2, 2)).append("/").append(*aaaa);
        break;
    }
    case 8:
        // dd/mm/yy keeps its first six characters and widens the year; any other eight characters
        // are ddmmyyyy.
        if (t[2] == '/') {
            const auto aaaa = expandeAno(t.substr(6, 2));
            if (!aaaa) {
                return std::string(kDataInvalida);
            }
            montada.append(t.substr(0, 6)).append(*aaaa);
        } else {
            montada.append(t.substr(0, 2))
                .append("/")
                .append(t.substr(2, 2))
                .append("/")
                .append(t.substr(4, 4));
        }
        break;
    default:
        return std::string(kDataInvalida);
    }
    // The size check catches inputs of the expected length but the wrong shape, such as five
    // characters that were not dd/mm.
    if (montada.size() != 10 || !DataValida(montada)) {
        return std::string(kDataInvalida);
    }
    return montada;
}

} // namespace veldra
