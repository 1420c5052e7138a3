#pragma once

// Calendar dates and the typed-date routines. "Today" is always an argument: nothing here
// reads the clock or the regional settings.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

struct Data {
    int ano = 0;
    int mes = 0;
    int dia = 0;

    auto operator<=>(const Data&) const = default;
};

// A real day of the Gregorian calendar, years 1 to 9999. (Inline: the period reports test
// the date of every line.)
inline bool ehDataReal(int dia, int mes, int ano) {
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1) {
        return false;
    }
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (dia <= dias[mes - 1]) {
        return true;
    }
    // 29 February of a leap year.
    return mes == 2 && dia == 29 && (ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0));
}

// The number of days of the month (1 to 12) in the year.
int diasDoMes(int ano, int mes);

// The first day of the month `meses` months after the month of `data` (before it when
// negative), and the last day of that month.
Data inicioDoMes(const Data& data, int meses = 0);
Data fimDoMes(const Data& data, int meses = 0);

// Reads a date as a calendar date: blanks around it are ignored; day and month of one or
// two digits, a four-digit year, "/" between them, and a real date.
std::optional<Data> lerData(std::string_view texto);

// dd/mm/yyyy
std::string formataData(const Data& data);

// The date of a text that DataValida accepts: the text read by lerData or, for 8 characters,
// the text read as ddmmyyyy.
std::optional<Data> leDataValida(std::string_view texto);

// True when the text (or, for 8 characters, the text read as ddmmyyyy) is a real date
// written day/month/year.
bool DataValida(std::string_view texto);

// A typed date completed to dd/mm/yyyy, or "99/99/9999" when no valid date results.
// `anoAtual` is the current year, used where the user typed none.
std::string CompletaData(std::string_view texto, int anoAtual);

inline constexpr std::string_view kDataInvalida = "99/99/9999";

// Whether a date completed by CompletaData is the mark of no valid date: no real date starts
// with "99".
inline bool dataCompletaInvalida(std::string_view completada) {
    return completada.starts_with("99");
}

} // namespace veldra
