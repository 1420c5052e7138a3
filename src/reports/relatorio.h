#pragma once

// What every report takes from and hands back to the window that asked for it.

#include "data/parametros.h"

#include <string>
#include <string_view>

namespace veldra {

struct ResultadoRelatorio {
    std::string titulo;     // TituloRelatorio (Windows-1252)
    std::string mensagem;   // message box shown before the page, "\r" between lines; empty: none
    bool pagina = true;     // false: the report stopped and no page is shown
    std::string dataEvento; // the new DataEvento, for the reports that set it; empty otherwise

    static ResultadoRelatorio semPagina(std::string_view mensagem) {
        ResultadoRelatorio r;
        r.mensagem = std::string(mensagem);
        r.pagina = false;
        return r;
    }
};

// The period as the date-range dialog hands it back (DataInicial, DataFinal).
struct Periodo {
    std::string_view de;
    std::string_view ate;
};

// "F" for a payroll agreement (slot 10 begins with "FOLHA"), "D" otherwise.
enum class ModoConvenio : char { Debito = 'D', Folha = 'F' };

ModoConvenio modoConvenio(const TabelaParametros& parametros);

// "Now" as the page header shows it.
struct Agora {
    std::string data; // dd/mm/yyyy
    std::string hora; // hh:mm:ss
};

// The year of "now" (0 when `data` holds none), the year of a typed date that has none.
int anoDe(const Agora& agora);

} // namespace veldra
