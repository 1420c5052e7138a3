/*
 * Converts between civil dates and day counts from 01/01/1970, working in 400-year eras of 146097
 * days.
 */
#include "tools/calendario.h"

namespace veldra::gerador {

long diasDe(const Data& d) {
    const int y = d.ano - (d.mes <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.mes + (d.mes > 2 ? -3 : 9)) + 2) / 5 + d.dia - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 01/01/1970: y 1969, era 4, yoe 369, doy 306, doe 135080, giving 584388 + 135080 - 719468
    // = 0.
    return static_cast<long>(era) * 146097 + doe - 719468;
}

Data dataDe(long dias) {
    dias += 719468;
    // Subtracting 146096 first makes the division floor for days before 0000-03-01.
    const long era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const long doe = dias - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Data{static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0)), mes, dia};
}

} // namespace veldra::gerador
