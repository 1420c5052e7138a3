#pragma once

// What the builder of one report works with: the parameters, the kind of agreement, the output
// its rows go to and the description every output carries. Internal to the reports.

#include "common/erro.h"
#include "data/andamento.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "reports/dados_relatorio.h"
#include "reports/relatorio.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace veldra {

struct Construcao {
    const TabelaParametros& parametros;
    ModoConvenio modo;
    SaidaRelatorio& saida;
    // Filled by the entry point (agreement, inputs, now); the builder gives the title.
    InfoRelatorio& info;
    // Where the reading tells its progress and learns that the user cancelled; none: no one asks.
    Andamento* andamento = nullptr;

    // A file the report reads: its lines cut at kLimiteLinha, its progress told.
    Resultado<LeitorLinhas> abre(const std::filesystem::path& arquivo) const {
        auto leitor = LeitorLinhas::abre(arquivo);
        if (leitor) {
            leitor->limitaLinhas(kLimiteLinha);
            if (andamento != nullptr) {
                leitor->acompanha(*andamento);
            }
        }
        return leitor;
    }
    // A data file of the data folder (found in any letter case).
    Resultado<LeitorLinhas> abreDados(std::string_view nome) const {
        return abre(parametros.arquivoDados(nome));
    }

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
