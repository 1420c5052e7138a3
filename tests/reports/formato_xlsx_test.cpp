// The spreadsheet as a spreadsheet reader takes it back (Debian's python3-openpyxl, through
// le_planilha.py): every type of value, text XML cannot hold as it is (a control character,
// "&", "<", a "_x0041_" that is no escape), dates on both sides of
// the format's 1900 quirk, a table going on on a second sheet under its header, the items under
// it, and a second table after it, each sheet with its own widths, frozen header and filter.

#include "common/cp1252.h"
#include "pasta_teste.h"
#include "processo.h"
#include "reports/formato_xlsx.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace veldra {
namespace {

// One column of each field type, read back as columns A to E.
const ColunaRelatorio kColunas[] = {{"Nome", TipoCampo::Texto},
                                    {"Valor", TipoCampo::Dinheiro},
                                    {"Data", TipoCampo::Data},
                                    {"Qtde", TipoCampo::Contagem},
                                    {"Código"_w, TipoCampo::Codigo}};
const ColunaRelatorio kColunasResumo[] = {{"Situação"_w, TipoCampo::Texto}, {"Qtde", TipoCampo::Contagem}};

// Runs the reader script on the workbook, with its outputs in the test folder. It expects exit
// status 0 and returns the printed listing.
std::string le(const std::filesystem::path& planilha, const testes::PastaTeste& pasta) {
    testes::OpcoesProcesso opcoes;
    opcoes.pastaSaidas = pasta.caminho();
    const auto s = testes::executaProcesso({VELDRA_PYTHON, VELDRA_LE_PLANILHA, planilha.string()}, opcoes);
    EXPECT_EQ(s.status, 0) << s.erros;
    return s.saida;
}

TEST(FormatoXlsx, EveryValueReadBackAcrossTwoSheetsAndTwoTables) {
    testes::PastaTeste pasta("xlsx");
    const auto arquivo = pasta / "livro.xlsx";
    // With 13 given here, the first sheet stops at row 13, and the title in A1 reads back in size
    // 13.
    auto criado = FormatoXlsx::cria(arquivo, 13);
    ASSERT_TRUE(criado);
    FormatoXlsx& xlsx = **criado;

    InfoRelatorio info;
    info.titulo = "RELATÓRIO & TESTE"_w;
    info.codigoConvenio = "123456";
    info.nomeConvenio = "EMPRESA <A>";
    // Each entry becomes a "name: value" line under the title. The control byte comes back as a
    // blank, giving "ANA B".
    info.entradas = {{std::string("Período"_w), "01/01/2026 a 31/01/2026"},
                     {"Cliente", "ANA\x01"
                                 "B"}};
    info.agora = {"07/12/2026", "12:00:00"};
    xlsx.inicia(info);

    TabelaRelatorio tabela;
    // The reader shows this sheet name as "Lista--1-": "/", "[" and "]" each come back as "-".
    tabela.nome = "Lista/[1]";
    tabela.colunas = kColunas;
    xlsx.tabela(tabela);
    const std::string_view jose = "JOSÉ"_w;
    // The header sits in row 7, so rows 8 to 13 take the first six rows. N7 to N9 go on "Lista--1-
    // (2)", under the header repeated in row 1 and without the title block. The dates 01/03/1900
    // and 28/02/1900 read back as themselves. 31/12/1899, like the blank date, comes back as its
    // trimmed text. Empty texts leave no cell.
    const std::vector<std::vector<Valor>> linhas = {
        {Valor::deTexto(jose), Valor::deDinheiro(123456), Valor::deData("", 20260131), Valor::deContagem(7),
         Valor::deTexto("0012")},
        {Valor::deTexto("A&B <C>"), Valor::deDinheiro(-5), Valor::deData("", 19000301), Valor::deContagem(0),
         Valor::deTexto("00")},
        {Valor::deTexto("_x0041_"), Valor::deDinheiro(100), Valor::deData("", 19000228), Valor::deContagem(1),
         Valor::deTexto("")},
        {Valor::deTexto("  PADDED  "), Valor::deDinheiro(120), Valor::deData("31/12/1899", 18991231),
         Valor::deContagem(2), Valor::deTexto("1")},
        {Valor::deTexto(""), Valor::deDinheiro(0), Valor::deData("  /  /    ", 0), Valor::deContagem(3),
         Valor::deTexto("X")},
        {Valor::deTexto("N6"), Valor::deDinheiro(600), Valor::deData("", 20260201), Valor::deContagem(6),
         Valor::deTexto("06")},
        {Valor::deTexto("N7"), Valor::deDinheiro(700), Valor::deData("", 20260202), Valor::deContagem(7),
         Valor::deTexto("07")},
        {Valor::deTexto("N8"), Valor::deDinheiro(800), Valor::deData("", 20260203), Valor::deContagem(8),
         Valor::deTexto("08")},
        {Valor::deTexto("N9"), Valor::deDinheiro(900), Valor::deData("", 20260204), Valor::deContagem(9),
         Valor::deTexto("09")},
    };
    for (const auto& linha : linhas) {
        xlsx.linha(linha);
    }
    const std::string_view lancamentos = "Lançamentos"_w;
    // The items land below the second sheet's last row after one empty row: a bold label in A and
    // its value in B.
    const ItemRelatorio itens[] = {{"Total", TipoCampo::Dinheiro, Valor::deDinheiro(999999)},
                                   {lancamentos, TipoCampo::Contagem, Valor::deContagem(9)}};
    xlsx.itens(itens);

    // The second table starts a new sheet with its own title block, frozen header and filter.
    TabelaRelatorio resumo;
    resumo.nome = "Resumo";
    resumo.colunas = kColunasResumo;
    xlsx.tabela(resumo);
    const Valor pendente[] = {Valor::deTexto("Pendente"), Valor::deContagem(3)};
    xlsx.linha(pendente);
    // conclui finishes the workbook. The file is read only after it succeeds.
    ASSERT_TRUE(xlsx.conclui());

    // The title block, repeated on each sheet that starts a table.
    const std::string titulo = "A1 texto 'RELATÓRIO & TESTE' [General] negrito 13\n"
                               "A2 texto 'Convênio: 123456 - EMPRESA <A>' [General]\n"
                               "A3 texto 'Período: 01/01/2026 a 31/01/2026' [General]\n"
                               "A4 texto 'Cliente: ANA B' [General]\n"
                               "A5 texto 'Gerado em 07/12/2026 12:00:00' [General]\n";
    // Each sheet is listed under a line giving its name, the cell the panes are frozen at, the
    // filter range and the column widths. Then every non-empty cell follows, with its kind, its
    // value, its number format and any bold font size.
    EXPECT_EQ(
        le(arquivo, pasta),
        "== Lista--1- | painel A8 | filtro A7:E13 | A=9.71094 B=10.7109 C=12.7109 D=7.71094 E=9.71094\n" +
            titulo +
            "A7 texto 'Nome' [General] negrito 11\n"
            "B7 texto 'Valor' [General] negrito 11\n"
            "C7 texto 'Data' [General] negrito 11\n"
            "D7 texto 'Qtde' [General] negrito 11\n"
            "E7 texto 'Código' [General] negrito 11\n"
            "A8 texto 'JOSÉ' [General]\n"
            "B8 número 1234.56 [#,##0.00]\n"
            "C8 data 31/01/2026 [dd/mm/yyyy]\n"
            "D8 número 7 [0]\n"
            "E8 texto '0012' [General]\n"
            "A9 texto 'A&B <C>' [General]\n"
            "B9 número -0.05 [#,##0.00]\n"
            "C9 data 01/03/1900 [dd/mm/yyyy]\n"
            "D9 número 0 [0]\n"
            "E9 texto '00' [General]\n"
            "A10 texto '_x0041_' [General]\n"
            "B10 número 1 [#,##0.00]\n"
            "C10 data 28/02/1900 [dd/mm/yyyy]\n"
            "D10 número 1 [0]\n"
            "A11 texto 'PADDED' [General]\n"
            "B11 número 1.2 [#,##0.00]\n"
            "C11 texto '31/12/1899' [General]\n"
            "D11 número 2 [0]\n"
            "E11 texto '1' [General]\n"
            "B12 número 0 [#,##0.00]\n"
            "C12 texto '/  /' [General]\n"
            "D12 número 3 [0]\n"
            "E12 texto 'X' [General]\n"
            "A13 texto 'N6' [General]\n"
            "B13 número 6 [#,##0.00]\n"
            "C13 data 01/02/2026 [dd/mm/yyyy]\n"
            "D13 número 6 [0]\n"
            "E13 texto '06' [General]\n"
            "== Lista--1- (2) | painel A2 | filtro A1:E4 | A=13.7109 B=10.7109 C=12.7109 D=7.71094 "
            "E=9.71094\n"
            "A1 texto 'Nome' [General] negrito 11\n"
            "B1 texto 'Valor' [General] negrito 11\n"
            "C1 texto 'Data' [General] negrito 11\n"
            "D1 texto 'Qtde' [General] negrito 11\n"
            "E1 texto 'Código' [General] negrito 11\n"
            "A2 texto 'N7' [General]\n"
            "B2 número 7 [#,##0.00]\n"
            "C2 data 02/02/2026 [dd/mm/yyyy]\n"
            "D2 número 7 [0]\n"
            "E2 texto '07' [General]\n"
            "A3 texto 'N8' [General]\n"
            "B3 número 8 [#,##0.00]\n"
            "C3 data 03/02/2026 [dd/mm/yyyy]\n"
            "D3 número 8 [0]\n"
            "E3 texto '08' [General]\n"
            "A4 texto 'N9' [General]\n"
            "B4 número 9 [#,##0.00]\n"
            "C4 data 04/02/2026 [dd/mm/yyyy]\n"
            "D4 número 9 [0]\n"
            "E4 texto '09' [General]\n"
            "A6 texto 'Total' [General] negrito 11\n"
            "B6 número 9999.99 [#,##0.00]\n"
            "A7 texto 'Lançamentos' [General] negrito 11\n"
            "B7 número 9 [0]\n"
            "== Resumo | painel A8 | filtro A7:B8 | A=11.7109 B=7.71094\n" +
            titulo +
            "A7 texto 'Situação' [General] negrito 11\n"
            "B7 texto 'Qtde' [General] negrito 11\n"
            "A8 texto 'Pendente' [General]\n"
            "B8 número 3 [0]\n");
}

// A workbook of no table still opens: one empty sheet.
TEST(FormatoXlsx, NoTableGivesOneEmptySheet) {
    testes::PastaTeste pasta("xlsx");
    const auto arquivo = pasta / "vazio.xlsx";
    // Without a second argument, cria still makes a workbook.
    auto criado = FormatoXlsx::cria(arquivo);
    ASSERT_TRUE(criado);
    (*criado)->inicia(InfoRelatorio{});
    ASSERT_TRUE((*criado)->conclui());
    // One sheet named Planilha1, with no frozen panes, no filter and no widths.
    EXPECT_EQ(le(arquivo, pasta), "== Planilha1 | painel None | filtro None | \n");
}

// With room for one more file descriptor only (the workbook's), creates a workbook in
// `arquivo`; exits 0 when it was refused for want of a descriptor and left its folder empty.
[[noreturn]] void criaComUmDescritorLivre(const std::filesystem::path& arquivo) {
    // Opening two descriptors finds the two lowest free numbers. After both are closed, a limit of
    // `seguinte` leaves room for `livre` alone, since open always takes the lowest free number.
    const int livre = ::open("/dev/null", O_RDONLY);
    const int seguinte = ::open("/dev/null", O_RDONLY);
    ::close(livre);
    ::close(seguinte);
    const rlimit limite{static_cast<rlim_t>(seguinte), static_cast<rlim_t>(seguinte)};
    ::setrlimit(RLIMIT_NOFILE, &limite);
    // The workbook's file takes the one free descriptor, so opening the rows file fails with
    // EMFILE.
    const auto criado = FormatoXlsx::cria(arquivo);
    // The exit code is 0 only if the error is EMFILE and the folder is empty again.
    const bool recusado = !criado && criado.erro().codigoSistema == EMFILE;
    ::_exit(recusado && std::filesystem::is_empty(arquivo.parent_path()) ? 0 : 1);
}

// The rows wait in an unnamed file beside the workbook: when it cannot be opened, the
// workbook's file just made is removed again.
TEST(FormatoXlsx, NothingIsLeftWhenTheRowsFileCannotBeOpened) {
    testes::PastaTeste pasta("xlsx");
    // EXPECT_EXIT runs the call in a child process, so the lowered descriptor limit never reaches
    // the test process.
    EXPECT_EXIT(criaComUmDescritorLivre(pasta / "livro.xlsx"), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace veldra
