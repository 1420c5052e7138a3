#pragma once

// What the builder of one report works with: the parameters, the kind of agreement, the output
// its rows go to and the description every output carries. Internal to the reports.

#include "common/erro.h"
#include "data/parametros.h"
#include "reports/dados_relatorio.h"
#include "reports/relatorio.h"

#include <string>

namespace veldra {

struct Construcao {
    const TabelaParametros& parametros;
    ModoConvenio modo;
    SaidaRelatorio& saida;
    // Filled by the entry point (agreement, inputs, now); the builder gives the title.
    InfoRelatorio& info;

    // The report begins under `titulo`: the outputs are told. The outcome of a report that
    // runs to its end.
    DesfechoRelatorio inicia(std::string titulo) {
        info.titulo = std::move(titulo);
        saida.inicia(info);
        DesfechoRelatorio d;
        d.completo = true;
        d.titulo = info.titulo;
        return d;
    }
};

// A report stopped by an error: its message, nothing to show.
inline DesfechoRelatorio falhou(const Erro& erro) {
    return DesfechoRelatorio::interrompido(erro.mensagem());
}

} // namespace veldra
