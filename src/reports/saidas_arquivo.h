#pragma once

// The outputs of a report written to files: the body, the page, the CSV and the spreadsheet.
// Each is written to a work file beside its file and takes the file's name only once the
// report is complete; an output dropped before (the report stopped, the user cancelled) leaves
// no file behind and an earlier file of that name as it was. A file name holding a control
// character is refused. The outputs into a body the caller holds (the batch tool's standard
// output) write as the report goes.

#include "common/erro.h"
#include "data/gravacao.h"
#include "reports/corpo.h"
#include "reports/dados_relatorio.h"
#include "reports/pagina.h"

#include <filesystem>
#include <memory>

namespace veldra {

class SaidaEmArquivo : public SaidaRelatorio {
public:
    // The report is complete: the output made whole under its name. The first failure of any
    // write, naming the file.
    virtual Resultado<void> conclui() = 0;
};

// Where the body and the page of a run go.
struct ArquivosRelatorio {
    std::filesystem::path corpo;  // created or emptied; deleted at the end of the run
    std::filesystem::path pagina; // replaced only when a whole page was written

    // relatorio.tmp and Relatorio.html of the program's folder (found in any letter case).
    static ArquivosRelatorio daPasta(const std::filesystem::path& pastaPrograma);
};

// The fixed-width body (Windows-1252, CR LF).
Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaTexto(const std::filesystem::path& destino,
                                                          AntesDeRenomear antesDeRenomear = {});
// The page: the body written to `arquivos.corpo`, the page built from it as the report ends.
Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaPagina(const ArquivosRelatorio& arquivos,
                                                           VariantePagina variante,
                                                           AntesDeRenomear antesDeRenomear = {});
Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaCsv(const std::filesystem::path& destino,
                                                        AntesDeRenomear antesDeRenomear = {});
// `linhasPorPlanilha`: see FormatoXlsx.
Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaXlsx(const std::filesystem::path& destino,
                                                         AntesDeRenomear antesDeRenomear = {},
                                                         std::uint32_t linhasPorPlanilha = 1048576);

// The same into a body the caller holds. The spreadsheet goes through a temporary file (in
// TMPDIR, else /tmp) and is copied into it as the report ends.
std::unique_ptr<SaidaEmArquivo> saidaTextoEm(CorpoRelatorio& corpo);
std::unique_ptr<SaidaEmArquivo> saidaCsvEm(CorpoRelatorio& corpo);
Resultado<std::unique_ptr<SaidaEmArquivo>> saidaXlsxEm(CorpoRelatorio& corpo);

} // namespace veldra
