#pragma once

// What every report takes from the window that asked for it and hands back to it.

#include "data/parametros.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veldra {

// How a report run ended.
struct DesfechoRelatorio {
    // To show in this order: the report's message before its outputs (e.g. "Não existem
    // lançamentos para 05/01/2026"), or why there are none (a refusal, a file error). Windows-1252,
    // "\r" between lines, as the message boxes take them.
    std::vector<std::string> mensagens;
    // The report ran to its end: its outputs are whole and are to be shown. False: nothing to
    // show.
    bool completo = false;
    // TituloRelatorio, the title of the page.
    std::string titulo;
    // The new DataEvento, for the reports that set it ("Por Data", "Movimento"); else empty.
    std::string dataEvento;
    // The page file written, when a run wrote one whole.
    std::filesystem::path arquivoPagina;

    // A run that stopped with `mensagem` and shows nothing.
    static DesfechoRelatorio interrompido(std::string mensagem) {
        DesfechoRelatorio d;
        d.mensagens.push_back(std::move(mensagem));
        return d;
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
