// The file name suggested for a report's data: the report's name and its inputs, letters
// without accents, digits and single hyphens, and the format's extension.

#include "common/cp1252.h"
#include "desktop/gravacao_dados.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// One expected name: the request, whether the list is of employees (true gives the Funcionario
// wording), the data format, and the whole suggested file name.
struct Caso {
    PedidoRelatorio pedido; // texts in UTF-8
    bool folha;
    FormatoDados formato;
    std::string_view nome;
};

// Builds a request of one type with its single date or its from/until dates. Texts not given stay
// empty.
PedidoRelatorio pedido(TipoRelatorio tipo, std::string data = {}, std::string de = {}, std::string ate = {}) {
    PedidoRelatorio p;
    p.tipo = tipo;
    p.data = std::move(data);
    p.de = std::move(de);
    p.ate = std::move(ate);
    return p;
}

// A one-client request. When removidos is set, the name gets the -Removidos suffix.
PedidoRelatorio cliente(std::string nome, bool removidos) {
    PedidoRelatorio p = pedido(TipoRelatorio::Cliente);
    p.cliente = std::move(nome);
    p.removidos = removidos;
    return p;
}

// Only the file's own name, without its folders or extension, goes into the suggested name.
PedidoRelatorio arquivo(std::filesystem::path caminho, TipoRelatorio tipo = TipoRelatorio::ArquivoGerado) {
    PedidoRelatorio p = pedido(tipo);
    p.arquivo = std::move(caminho);
    return p;
}

// An empty event date falls back to the day in agora, as the case with an empty text expects.
PedidoRelatorio aGerarTodos(std::string dataEvento) {
    PedidoRelatorio p = pedido(TipoRelatorio::AGerarTodos);
    p.dataEvento = std::move(dataEvento);
    return p;
}

TEST(NomeSugerido, TheReportAndItsInputsAsAPortableName) {
    using T = TipoRelatorio;
    using F = FormatoDados;
    // Slashes in dates become hyphens, and a period joins its ends with -a-. The format picks the
    // extension: Planilha gives xlsx, Csv gives csv, Pdf gives pdf.
    const Caso casos[] = {
        {pedido(T::Concluidos, {}, "01/10/2026", "31/10/2026"), false, F::Planilha,
         "Lancamentos-Concluidos-01-10-2026-a-31-10-2026.xlsx"},
        {pedido(T::Rejeitados, {}, "01/10/2026", "31/10/2026"), false, F::Csv,
         "Lancamentos-Rejeitados-01-10-2026-a-31-10-2026.csv"},
        {pedido(T::Pendentes, {}, "01/10/2026", "31/10/2026"), false, F::Pdf,
         "Lancamentos-Pendentes-01-10-2026-a-31-10-2026.pdf"},
        {pedido(T::Todos, {}, "01/01/2026", "07/12/2026"), false, F::Csv,
         "Todos-lancamentos-01-01-2026-a-07-12-2026.csv"},
        {pedido(T::Removidos, {}, "01/01/2026", "07/12/2026"), false, F::Csv,
         "Todos-os-lancamentos-Removidos-01-01-2026-a-07-12-2026.csv"},
        {pedido(T::Lucro, {}, "01/11/2026", "30/11/2026"), false, F::Planilha,
         "Lucro-por-Cliente-01-11-2026-a-30-11-2026.xlsx"},
        // A date typed without its year takes the year of "now", as the report does.
        {pedido(T::AGerarData, "0512"), false, F::Planilha, "Arquivo-a-ser-Gerado-Por-Data-05-12-2026.xlsx"},
        {aGerarTodos("07/12/2026"), false, F::Csv, "Arquivo-a-ser-Gerado-Todos-07-12-2026.csv"},
        {aGerarTodos(""), false, F::Csv, "Arquivo-a-ser-Gerado-Todos-07-12-2026.csv"},
        {pedido(T::Movimento, "06/12/2026"), false, F::Pdf, "Movimento-06-12-2026.pdf"},
        // Names keep their letters without accents, in their own case; signs become hyphens.
        {cliente("  ANTÔNIO GONÇALVES  ", false), false, F::Planilha,
         "Lancamentos-de-um-Cliente-ANTONIO-GONCALVES.xlsx"},
        {cliente("Ângela d'Ávila / Müller & Cia.", true), false, F::Csv,
         "Lancamentos-de-um-Cliente-Angela-d-Avila-Muller-Cia-Removidos.csv"},
        {cliente("JOÃO", false), true, F::Pdf, "Lancamentos-de-um-Funcionario-JOAO.pdf"},
        {pedido(T::Clientes), false, F::Planilha, "Clientes.xlsx"},
        {pedido(T::Clientes), true, F::Planilha, "Funcionarios.xlsx"},
        {pedido(T::Agencias), false, F::Csv, "Agencias.csv"},
        {pedido(T::Grupos), false, F::Csv, "Grupos.csv"},
        {pedido(T::Log), false, F::Pdf, "Ultimo-LOG-gerado.pdf"},
        {arquivo("/home/ana/veldra9/remessa/REM000124.rem"), false, F::Planilha,
         "Arquivo-Gerado-REM000124.xlsx"},
        {arquivo("/home/ana/veldra9/retorno/RET000124.ret", T::ArquivoRetorno), false, F::Csv,
         "Arquivo-de-Retorno-RET000124.csv"},
        {pedido(T::Motivos, {}, "01/10/2026", "31/10/2026"), false, F::Planilha,
         "Rejeicoes-por-Motivo-01-10-2026-a-31-10-2026.xlsx"},
        {pedido(T::Resumo), false, F::Pdf, "Resumo-do-Convenio-07-12-2026.pdf"},
    };
    // The fixed "now" some names take their date from: its year for a date typed as four digits,
    // and the whole day for Resumo and for an empty event date.
    const Agora agora{"07/12/2026", "14:05:33"};
    for (const Caso& caso : casos) {
        PedidoRelatorio p = caso.pedido;
        // Only cliente is converted from UTF-8, since it is the one text with accented letters
        // that must become plain ones. The expected names are plain ASCII.
        p.cliente = deUtf8(p.cliente);
        EXPECT_EQ(nomeSugerido(p, agora, caso.folha, caso.formato), caso.nome) << caso.nome;
    }
}

TEST(NomeSugerido, ALongNameIsCutAndNeverEndsInAHyphen) {
    // 200 A's, a space and 10 B's make a name far longer than the limit.
    PedidoRelatorio p = cliente(std::string(200, 'A') + " " + std::string(10, 'B'), false);
    const std::string nome = nomeSugerido(p, {"07/12/2026", "14:05:33"}, false, FormatoDados::Csv);
    // The stem is cut to 120 characters and the 4 characters of .csv are added after it, so the
    // extension is never cut.
    EXPECT_EQ(nome.size(), 120u + 4u) << nome;
    EXPECT_TRUE(nome.starts_with("Lancamentos-de-um-Cliente-AAAA"));
    // Cut just after a sign, the hyphen goes too.
    p.cliente = std::string(120 - 26 - 1, 'A') + "/" + "BBB";
    // The prefix has 26 characters, so 93 A's bring the name to 119 and the slash's hyphen would
    // be the 120th. That hyphen is dropped, leaving 119 characters before .csv.
    EXPECT_EQ(nomeSugerido(p, {"07/12/2026", "14:05:33"}, false, FormatoDados::Csv),
              "Lancamentos-de-um-Cliente-" + std::string(93, 'A') + ".csv");
}

TEST(GravacaoDados, DialogTitlesFiltersAndExtensions) {
    EXPECT_EQ(tituloGravacao(FormatoDados::Planilha), "Salvar como planilha");
    EXPECT_EQ(filtroGravacao(FormatoDados::Planilha), "Planilha|*.xlsx");
    // This filter holds an accented letter, so it is compared after converting back to UTF-8. The
    // other texts are plain ASCII and are compared as they are.
    EXPECT_EQ(paraUtf8(filtroGravacao(FormatoDados::Csv)), "CSV (separado por ponto e vírgula)|*.csv");
    EXPECT_EQ(filtroGravacao(FormatoDados::Pdf), "PDF|*.pdf");
    EXPECT_EQ(extensaoDe(FormatoDados::Csv), "csv");
}

} // namespace
} // namespace veldra
