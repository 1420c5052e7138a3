// The reports' entry point: a request in; a refusal, or the body and the page, out.

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/parametros.h"
#include "parametros_teste.h"
#include "pasta_teste.h"
#include "reports/escreve_relatorio.h"
#include "reports/extrato_cliente.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

// The fixed clock of every run: the page headers, and the event date of AGerarTodos when none is
// given, carry 07/12/2026 and 14:05:33.
const Agora kAgora{"07/12/2026", "14:05:33"};
// The fixture never writes Veldra5.bin, so both the client statement of removed entries and the
// Removidos report refuse with this message.
constexpr std::string_view kSemRemovidos =
    "Não existem lançamentos removidos: o arquivo Veldra5.bin não existe."_w;

// Wraps one message in the vector form that DesfechoRelatorio::mensagens is compared against.
std::vector<std::string> uma(std::string_view mensagem) {
    return {std::string(mensagem)};
}

// A program folder that is also the data folder: one client, two concluded entries of
// 05/01/2026, and a page of an earlier report.
class ExecutaRelatorio : public ::testing::Test {
protected:
    // Each test starts from tables read back from disk: parameters, a client file, an entries file
    // and a previous page are written, and then loaded. The ASSERT stops the test if loading
    // fails.
    void SetUp() override {
        testes::gravaTudo(m_pasta / "Veldra1.bin", testes::parametrosCompletos(m_pasta.caminho()));
        // The name "ANA" fills 40 columns (3 letters and 37 blanks), followed by the 16-digit
        // account.
        testes::gravaTudo(m_pasta / "Veldra2.bin", "ANA" + std::string(37, ' ') + "0001001000123456\r\n");
        // Two identical entries of 05/01/2026. The tests below count "2 lançamentos" and a total
        // of R$ 20,00 from them.
        testes::gravaTudo(m_pasta / "Veldra3.bin", linha("05/01/2026") + linha("05/01/2026"));
        testes::gravaTudo(m_pagina, kPaginaAnterior);
        ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho()));
    }

    // A fixed-width entry line: a 40-column name, a 10-character date, a 16-digit account and a
    // 10-digit amount, then 25 blanks, "0 00" and CRLF. The amount "0000001000" is 10,00, so two
    // lines make the R$ 20,00 the tests expect.
    static std::string linha(std::string_view data) {
        return "ANA" + std::string(37, ' ') + std::string(data) + "0001001000123456" + "0000001000" +
               std::string(25, ' ') + "0 00\r\n";
    }

    // Only the type is set, so each test fills in just the inputs its report reads.
    static PedidoRelatorio pedido(TipoRelatorio tipo) {
        PedidoRelatorio p;
        p.tipo = tipo;
        return p;
    }

    // The whole run in the fixture folder with the fixed clock. A test passes antesDeRenomear to
    // see the finished working page, or to make the step before the rename fail.
    DesfechoRelatorio gera(const PedidoRelatorio& p, const AntesDeRenomear& antesDeRenomear = {}) {
        return escreveRelatorioNaPasta(p, m_tabela, kAgora, m_pasta.caminho(), antesDeRenomear);
    }

    // Nothing of the run is left in the folder but the page.
    void semSobras() const {
        // These are the working files a run may leave beside the page. Both must be gone after
        // success and after every failure.
        EXPECT_FALSE(fs::exists(m_pasta / "relatorio.tmp"));
        EXPECT_FALSE(fs::exists(m_pasta / "Relatorio.html.tmp"));
    }

    // The failure tests compare the page with this byte for byte, to prove it was left untouched.
    static constexpr std::string_view kPaginaAnterior = "<html>anterior</html>\r\n";
    testes::PastaTeste m_pasta{"executa"};
    // The page's expected path with this letter case. PageOfAnotherLetterCaseIsReplacedNotDoubled
    // renames it to upper case.
    fs::path m_pagina = m_pasta / "Relatorio.html";
    // Filled by carregaParametros in SetUp and passed to every run.
    TabelaParametros m_tabela;
};

TEST_F(ExecutaRelatorio, WritesThePageAndDeletesTheBody) {
    PedidoRelatorio p = pedido(TipoRelatorio::Concluidos);
    // The period covers January 2026, so both entries of 05/01/2026 fall inside it.
    p.de = "01/01/2026";
    p.ate = "31/01/2026";
    const DesfechoRelatorio d = gera(p);
    EXPECT_TRUE(d.completo);
    EXPECT_EQ(d.arquivoPagina, m_pagina);
    EXPECT_EQ(d.mensagens, std::vector<std::string>{});
    EXPECT_EQ(d.titulo, "VELDRA 9 - LANÇAMENTOS CONCLUÍDOS DE EMPRESA"_w);
    const std::string html = leTudo(m_pagina);
    // The header is a fixed banner, then the title, "Gerado em", and kAgora's date and time three
    // blanks apart.
    EXPECT_NE(html.find("<B>VELDRA 9 - RELATORIOS</B><BR>\r\n"
                        "VELDRA 9 - LANÇAMENTOS CONCLUÍDOS DE EMPRESA Gerado em 07/12/2026   14:05:33\r\n"_w),
              std::string::npos);
    EXPECT_NE(html.find("2 lançamentos. \r\nTotal  R$ 20,00\r\n"_w), std::string::npos);
    semSobras();
}

// The client statement's header differs from the other reports: "VELDRA9" has no blank, there is
// no "Gerado em", and its total line has one blank before "R$" instead of two.
TEST_F(ExecutaRelatorio, ClientStatementHasItsOwnPage) {
    PedidoRelatorio p = pedido(TipoRelatorio::Cliente);
    // The blanks around the name are ignored, so "  ANA " finds the client ANA.
    p.cliente = "  ANA ";
    const DesfechoRelatorio d = gera(p);
    ASSERT_TRUE(d.completo);
    const std::string html = leTudo(m_pagina);
    EXPECT_NE(
        html.find(
            "<B>VELDRA9 - RELATORIOS</B><BR>\r\nVELDRA9 - CLIENTE DE EMPRESA  07/12/2026   14:05:33\r\n"),
        std::string::npos);
    EXPECT_NE(html.find("2 lançamentos. \r\nTotal R$ 20,00\r\n"_w), std::string::npos);
    semSobras();
}

TEST_F(ExecutaRelatorio, MessageBeforeThePageAndTheNewEventDate) {
    PedidoRelatorio p = pedido(TipoRelatorio::AGerarData);
    // The day-month form "0601" is completed to 06/01/2026, and the outcome reports that completed
    // date as dataEvento.
    p.data = "0601";
    const DesfechoRelatorio d = gera(p);
    // A date with no entries still completes: the message comes back together with the page.
    EXPECT_TRUE(d.completo);
    EXPECT_EQ(d.mensagens, uma("Não existem lançamentos para 06/01/2026"_w));
    EXPECT_EQ(d.dataEvento, "06/01/2026");
    EXPECT_NE(leTudo(m_pagina).find("VELDRA 9  - LANÇAMENTOS PARA 06/01/2026 Gerado em"_w),
              std::string::npos);
    semSobras();
}

TEST_F(ExecutaRelatorio, EventDateOfAGerarTodosIsTodayWhenNotGiven) {
    CorpoEmTexto corpo;
    // escreveCorpo writes only the body, into the in-memory CorpoEmTexto, with no files. With no
    // dataEvento given, kAgora's date heads the movement line, and both entries of 05/01 are
    // counted.
    const DesfechoRelatorio d = escreveCorpo(pedido(TipoRelatorio::AGerarTodos), m_tabela, kAgora, corpo);
    EXPECT_TRUE(d.completo);
    EXPECT_NE(corpo.texto().find("Movimento de 07/12/2026  com 2 lançamentos. "_w), std::string::npos);
}

// Every way a run ends without a page: its message, the previous page untouched, no body
// left behind.
TEST_F(ExecutaRelatorio, NoPageLeavesThePreviousPageUntouched) {
    PedidoRelatorio clienteDesconhecido = pedido(TipoRelatorio::Cliente);
    // The trailing blanks do not appear in the refusal, which names "MARIA".
    clienteDesconhecido.cliente = "MARIA  ";
    PedidoRelatorio clienteRemovidos = pedido(TipoRelatorio::Cliente);
    clienteRemovidos.cliente = "ANA";
    // The removed-entries flag makes the statement depend on Veldra5.bin, which is absent here.
    clienteRemovidos.removidos = true;
    PedidoRelatorio removidos = pedido(TipoRelatorio::Removidos);
    removidos.de = "01/01/2026";
    removidos.ate = "31/01/2026";
    PedidoRelatorio dataInvalida = pedido(TipoRelatorio::AGerarData);
    // The run's own message for an impossible date differs from the one erroNasDatas returns for
    // the same input.
    dataInvalida.data = "31/02/2026";
    // Lucro with neither de nor ate set gets the "no valid date selected" message.
    PedidoRelatorio semPeriodo = pedido(TipoRelatorio::Lucro);
    PedidoRelatorio arquivoAusente = pedido(TipoRelatorio::ArquivoGerado);
    // The refusal embeds the full path of the missing file.
    arquivoAusente.arquivo = m_pasta / "nada.rem";
    PedidoRelatorio retornoAusente = pedido(TipoRelatorio::ArquivoRetorno);
    retornoAusente.arquivo = m_pasta / "nada.ret";
    const std::pair<PedidoRelatorio, std::string> casos[] = {
        {clienteDesconhecido, std::string("Não há cliente cadastrado com o nome \"MARIA\"."_w)},
        {clienteRemovidos, std::string(kSemRemovidos)},
        {removidos, std::string(kSemRemovidos)},
        {dataInvalida, std::string("Data inválida !!!\rTente novamente."_w)},
        {semPeriodo, std::string("Não foi selecionado uma data válida !!!!"_w)},
        {pedido(TipoRelatorio::Log), std::string("Não existe arquivo gerado !!"_w)},
        {arquivoAusente,
         "O arquivo " + (m_pasta / "nada.rem").string() + std::string(" não foi encontrado."_w)},
        {retornoAusente,
         "O arquivo " + (m_pasta / "nada.ret").string() + std::string(" não foi encontrado."_w)},
    };
    // All cases run in one fixture. Each one must leave the previous page and the folder as they
    // were, or the cases after it would fail too.
    for (const auto& [p, mensagem] : casos) {
        const DesfechoRelatorio d = gera(p);
        EXPECT_FALSE(d.completo) << mensagem;
        // An empty path means no page was made.
        EXPECT_EQ(d.arquivoPagina, fs::path());
        EXPECT_EQ(d.mensagens, uma(mensagem));
        EXPECT_EQ(leTudo(m_pagina), kPaginaAnterior) << mensagem;
        semSobras();
    }
}

// The statement's list: every line of the client file, in alphabetical order, each name as
// the file holds it with its account; a short line gives its account zero-filled.
TEST_F(ExecutaRelatorio, ClientListHoldsEachNameWithItsAccountInAlphabeticalOrder) {
    // Builds one client line: the name converted from UTF-8, padded with blanks to 40 columns,
    // then the account and CRLF.
    const auto cliente = [](const char* nome, std::string_view conta) {
        std::string linha = deUtf8(nome);
        linha.resize(40, ' ');
        return linha + std::string(conta) + "\r\n";
    };
    // The file is out of order on purpose. It holds a repeated name, a line with only a name
    // (JOÃO) and a 14-digit account (ÁLVARO).
    testes::gravaTudo(m_pasta / "Veldra2.bin", cliente("ANTÔNIO GONÇALVES", "0104001000123456") +
                                                   cliente("ÂNGELA", "0230013000999990") +
                                                   cliente("ANTÔNIO GONÇALVES", "0001001000000017") +
                                                   std::string("JOÃO\r\n"_w) +
                                                   cliente("ÁLVARO", "01040010001234"));
    const auto clientes = clientesDaLista(m_tabela);
    ASSERT_TRUE(clientes);
    std::vector<std::pair<std::string, std::string>> vistos;
    for (const ClienteDaLista& c : *clientes) {
        // The names keep the width the file gives them: 40 columns each, except JOÃO, whose line
        // holds only its 4 letters.
        EXPECT_EQ(c.nome.size(), c.nome.starts_with("JO") ? 4u : 40u) << paraUtf8(c.nome);
        vistos.emplace_back(paraUtf8(Apara(c.nome)), c.conta);
    }
    // Accented initials sort with their plain letter: ÁLVARO, ÂNGELA, then ANTÔNIO. The two equal
    // names keep the order of the file. A 16-digit account is split 4, 3, 8 and 1, so
    // 0104001000123456 becomes 0104.001.00012345-6.
    EXPECT_EQ(vistos, (std::vector<std::pair<std::string, std::string>>{
                          {"ÁLVARO", "0104.001.00001234-0"},
                          {"ÂNGELA", "0230.013.00099999-0"},
                          {"ANTÔNIO GONÇALVES", "0104.001.00012345-6"},
                          {"ANTÔNIO GONÇALVES", "0001.001.00000001-7"},
                          {"JOÃO", "0000.000.00000000-0"},
                      }));
    fs::remove(m_pasta / "Veldra2.bin");
    // Without the client file, the list is a failure, not an empty list.
    EXPECT_FALSE(clientesDaLista(m_tabela));
}

// The statement's check of the chosen name: a client of the file with that name, blanks
// around both ignored, letter case not.
TEST_F(ExecutaRelatorio, ClientExistsWhenTheFileHoldsTheName) {
    // A name that fills all 40 columns, with no blank before the line ends.
    const std::string nomeCheio(40, 'Z');
    // The lines are BRUNO with an account, a name-only line with leading blanks, the full-width
    // name, and ANA last, so the search has to read past the first line.
    testes::gravaTudo(m_pasta / "Veldra2.bin", "BRUNO" + std::string(35, ' ') + "0001001000123456\r\n" +
                                                   "  CARLA ALVES\r\n" + nomeCheio + "\r\n" + "ANA" +
                                                   std::string(37, ' ') + "0001001000123456\r\n");
    // Blanks around the name are ignored on both sides, in the file (CARLA) and in the query.
    // Lower case, a longer name and a prefix do not match.
    const std::pair<std::string_view, bool> casos[] = {
        {"ANA", true},  {"  ANA  ", true},    {"BRUNO", true}, {"CARLA ALVES", true}, {nomeCheio, true},
        {"ana", false}, {"ANA MARIA", false}, {"AN", false},   {"DANIEL", false},
    };
    for (const auto& [nome, esperado] : casos) {
        const auto achou = existeCliente(m_tabela, nome);
        // Success holds whether the name was found. Failure is kept for a file that cannot be
        // read.
        ASSERT_TRUE(achou) << nome;
        EXPECT_EQ(*achou, esperado) << nome;
    }
    fs::remove(m_pasta / "Veldra2.bin");
    const auto semArquivo = existeCliente(m_tabela, "ANA");
    ASSERT_FALSE(semArquivo);
    EXPECT_EQ(semArquivo.erro().mensagem(),
              "O arquivo " + (m_pasta / "Veldra2.bin").string() + std::string(" não foi encontrado."_w));
    PedidoRelatorio p = pedido(TipoRelatorio::Cliente);
    p.cliente = "ANA";
    // A Cliente run refuses with the very message existeCliente gives for the missing file.
    EXPECT_EQ(gera(p).mensagens, uma(semArquivo.erro().mensagem()));
}

TEST_F(ExecutaRelatorio, ReportThatStopsMidwayLeavesNoBody) {
    testes::gravaTudo(m_pasta / "Veldra3.bin", linha("05/01/2026") + linha("31/02/2026"));
    PedidoRelatorio p = pedido(TipoRelatorio::Todos);
    p.de = "01/01/2026";
    p.ate = "31/01/2026";
    CorpoEmTexto corpo;
    const DesfechoRelatorio d = escreveCorpo(p, m_tabela, kAgora, corpo);
    EXPECT_FALSE(d.completo);
    EXPECT_EQ(d.mensagens, uma("Data inválida na linha 2 de Veldra3.bin: \"31/02/2026\""_w));
    // The first entry is inside the period, yet the body stays empty: what a stopped report wrote
    // is not kept.
    EXPECT_EQ(corpo.texto(), "");
    // The same request run in the folder gives the same message and keeps the previous page.
    const DesfechoRelatorio naPasta = gera(p);
    EXPECT_EQ(naPasta.mensagens, d.mensagens);
    EXPECT_EQ(leTudo(m_pagina), kPaginaAnterior);
    semSobras();
}

TEST_F(ExecutaRelatorio, FailureBeforeTheRenameOfThePageKeepsThePreviousOne) {
    std::string vistoAntesDeRenomear;
    // The hook reads the working page and returns false, so the run fails just before the rename.
    const DesfechoRelatorio d = gera(pedido(TipoRelatorio::Clientes), [&](const fs::path& trabalho) {
        vistoAntesDeRenomear = leTudo(trabalho);
        return false;
    });
    EXPECT_FALSE(d.completo);
    ASSERT_EQ(d.mensagens.size(), 1u);
    // The message names the final page's path, not the working file's.
    EXPECT_NE(d.mensagens[0].find(m_pagina.string()), std::string::npos) << d.mensagens[0];
    EXPECT_TRUE(vistoAntesDeRenomear.ends_with("</html>\r\n")) << "the whole page was written first";
    EXPECT_EQ(leTudo(m_pagina), kPaginaAnterior);
    semSobras();
}

// With the page stored as RELATORIO.HTML, the run writes to that file. It returns that path, and
// no second Relatorio.html appears.
TEST_F(ExecutaRelatorio, PageOfAnotherLetterCaseIsReplacedNotDoubled) {
    fs::rename(m_pagina, m_pasta / "RELATORIO.HTML");
    const DesfechoRelatorio d = gera(pedido(TipoRelatorio::Grupos));
    ASSERT_TRUE(d.completo);
    EXPECT_EQ(d.arquivoPagina, m_pasta / "RELATORIO.HTML");
    EXPECT_FALSE(fs::exists(m_pagina));
    EXPECT_NE(leTudo(m_pasta / "RELATORIO.HTML").find("VELDRA 9  - GRUPOS CADASTRADOS"), std::string::npos);
}

TEST_F(ExecutaRelatorio, RefusalWritesNothing) {
    PedidoRelatorio p = pedido(TipoRelatorio::Cliente);
    p.cliente = "MARIA";
    CorpoEmTexto corpo;
    // A refusal leaves the title empty and writes nothing to the body.
    const DesfechoRelatorio d = escreveCorpo(p, m_tabela, kAgora, corpo);
    EXPECT_FALSE(d.completo);
    EXPECT_EQ(d.titulo, "");
    EXPECT_EQ(corpo.texto(), "");
}

// One request's dates and the message erroNasDatas must return, or nullopt when it must accept
// them.
struct CasoDatas {
    TipoRelatorio tipo;
    std::string data, de, ate, dataEvento;
    std::optional<std::string> erro; // UTF-8
};

TEST(ErroNasDatas, EveryDateOfTheRequestMustBeARealDate) {
    // The message for a final date before the initial one.
    const std::string ordem =
        "A data final não pode ser menor que a data inicial !!!\rAltere a data Inicial.";
    // "0501" is taken as day and month, while "3102" (31 February) is not. The ISO form is
    // refused. The year 2028 has 29 February; 2027 does not. Equal dates of a period pass. The
    // message repeats the input as given, right after "Data:".
    const CasoDatas casos[] = {
        {TipoRelatorio::AGerarData, "05/01/2026", "", "", "", std::nullopt},
        {TipoRelatorio::AGerarData, "0501", "", "", "", std::nullopt},
        {TipoRelatorio::AGerarData, "3102", "", "", "", "Data:3102 é uma data inválida !!"},
        {TipoRelatorio::AGerarData, "31/02/2009", "", "", "", "Data:31/02/2009 é uma data inválida !!"},
        {TipoRelatorio::AGerarData, "2009-02-01", "", "", "", "Data:2009-02-01 é uma data inválida !!"},
        {TipoRelatorio::AGerarData, "99/99/9999", "", "", "", "Data:99/99/9999 é uma data inválida !!"},
        {TipoRelatorio::AGerarData, "", "", "", "", "Data: é uma data inválida !!"},
        {TipoRelatorio::Movimento, "29/02/2028", "", "", "", std::nullopt},
        {TipoRelatorio::Movimento, "29/02/2027", "", "", "", "Data:29/02/2027 é uma data inválida !!"},
        {TipoRelatorio::Movimento, "2009-02-01", "", "", "", "Data:2009-02-01 é uma data inválida !!"},
        {TipoRelatorio::Todos, "", "01/01/2026", "01/01/2026", "", std::nullopt},
        {TipoRelatorio::Todos, "", "02/01/2026", "01/01/2026", "", ordem},
        {TipoRelatorio::Lucro, "", "99/99/9999", "01/01/2026", "", "Data:99/99/9999 é uma data inválida !!"},
        {TipoRelatorio::Pendentes, "", "01/01/2026", "31/02/2026", "",
         "Data:31/02/2026 é uma data inválida !!"},
        {TipoRelatorio::Concluidos, "", "", "", "", "Data: é uma data inválida !!"},
        {TipoRelatorio::AGerarTodos, "", "", "", "", std::nullopt},
        {TipoRelatorio::AGerarTodos, "", "", "", "01/02/2026", std::nullopt},
        {TipoRelatorio::AGerarTodos, "", "", "", "amanhã", "Data:amanhã é uma data inválida !!"},
        {TipoRelatorio::Clientes, "", "", "", "31/02/2009", "Data:31/02/2009 é uma data inválida !!"},
        // Inputs a report does not take are not read.
        {TipoRelatorio::Clientes, "lixo", "x", "y", "", std::nullopt},
        {TipoRelatorio::Movimento, "05/01/2026", "x", "", "", std::nullopt},
    };
    for (const auto& c : casos) {
        PedidoRelatorio p;
        p.tipo = c.tipo;
        // data and dataEvento go through deUtf8 because they may hold accented letters, such as
        // "amanhã".
        p.data = deUtf8(c.data);
        p.de = c.de;
        p.ate = c.ate;
        p.dataEvento = deUtf8(c.dataEvento);
        // The returned message is converted back to UTF-8 to compare it with the table.
        const auto erro = erroNasDatas(p, kAgora);
        const std::string contexto = c.data + "|" + c.de + "|" + c.ate + "|" + c.dataEvento;
        if (c.erro) {
            ASSERT_TRUE(erro.has_value()) << contexto;
            EXPECT_EQ(paraUtf8(*erro), *c.erro) << contexto;
        } else {
            EXPECT_EQ(erro, std::nullopt) << contexto;
        }
    }
}

} // namespace
} // namespace veldra
