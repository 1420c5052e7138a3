/*
 * Tests the first-run setup. verificaRespostas checks the three answers (agreement code, name,
 * account) and either accepts them or builds one error message. linhasParametrosIniciais turns the
 * program folder and those answers into the parameter file's lines. criaArquivosIniciais writes
 * those lines into the folder without touching data files already there. It writes nothing when
 * the folder cannot be written or, as verificaPastaPrograma decides, when its name cannot be
 * stored in Windows-1252.
 */
#include "common/cp1252.h"
#include "data/parametros.h"
#include "desktop/primeira_execucao.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::PastaTeste;

// Every refusal starts with this header; after its "\r", each problem's sentence follows in the
// order the checks run: code, then name, then account format, then check digit or agency.
constexpr std::string_view kCabecalhoErro = "O convênio não pode ser incluído. Erro:\r"_w;

// Each case pairs three answers with the expected result: nullopt when they are accepted,
// otherwise the whole message.
TEST(RespostasConvenio, MessageListsEveryProblemInOrder) {
    struct Caso {
        RespostasConvenio respostas;
        std::optional<std::string> esperado;
    };
    // The short-code sentence is expected without the leading space the other sentences keep,
    // hence the substr(1).
    const std::string codigoCurto(" O código do convênio não foi digitado completo."_w.substr(1));
    const std::string semNome(" O nome do convênio não foi digitado."_w);
    const std::string formato(" O número da conta não foi digitado no formato esperado."_w);
    const std::string dv(" Conta com DV inválido"_w);
    const std::string ag(" Conta com AG inválida"_w);
    const std::string codigoControle(
        " O código do convênio tem uma quebra de linha ou outro caractere que não pode ser gravado."_w);
    const std::string nomeControle(
        " O nome do convênio tem uma quebra de linha ou outro caractere que não pode ser gravado."_w);
    // The code is judged by its length, not by its characters: twelve letters pass, while eleven
    // digits are short. The account passes with dots and dash, with spaces, or as bare digits.
    // Fifteen digits fail the format and the agency, while an empty account fails only the format.
    // In the last case the tab is the 23rd character, outside the 20 that count.
    const Caso casos[] = {
        // Cancel on all three prompts: the defaults; sixteen zeros pass the check digit.
        {{"123456110001", "CONVENIO TESTE", "0000.000.00000000-0"}, std::string(kCabecalhoErro) + ag},
        {{"12345611000", "", "0001.001.00012345-9"}, std::string(kCabecalhoErro) + codigoCurto + semNome},
        {{"ABCDEFGHIJKL", "X", "0001.001.00012345-9"}, std::nullopt},
        {{"123456110001", "X", "0001001000123459"}, std::nullopt},
        {{"123456110001", "X", "0001 001 00012345 9"}, std::nullopt},
        {{"123456110001", "X", "0001.001.00012345-8"}, std::string(kCabecalhoErro) + dv},
        {{"123456110001", "X", "000000100012345"}, std::string(kCabecalhoErro) + formato + ag},
        {{"123456110001", "X", ""}, std::string(kCabecalhoErro) + formato},
        {{"1", "", "12"}, std::string(kCabecalhoErro) + codigoCurto + semNome + formato},
        // A line break typed or pasted into an answer would add a line of its own to the
        // parameter file; the name counts only in its first 20 characters, which are kept.
        {{"123456\n16:/x", "X", "0001.001.00012345-9"}, std::string(kCabecalhoErro) + codigoControle},
        {{"123456110001", "EMPRESA\r\n16:/outra/", "0001.001.00012345-9"},
         std::string(kCabecalhoErro) + nomeControle},
        {{"123456110001", std::string("A\0B", 3), "0001.001.00012345-9"},
         std::string(kCabecalhoErro) + nomeControle},
        {{"123456110001", "EMPRESA COM NOME LONGO\t", "0001.001.00012345-9"}, std::nullopt},
    };
    // The account is streamed so a failing case can be told apart from the others.
    for (const auto& c : casos) {
        EXPECT_EQ(verificaRespostas(c.respostas), c.esperado) << c.respostas.conta;
    }
}

TEST(PrimeiraExecucao, ThirtyFourLinesInOrder) {
    const auto linhas = linhasParametrosIniciais(
        "/opt/veldra/", {"123456110001", "UMA EMPRESA COM NOME LONGO DEMAIS", "0001.001.00012345-9"});
    const std::vector<std::string> esperado = {
        "01:/opt/veldra/remessa/",
        "02:/opt/veldra/retorno/",
        "03:/opt/veldra/seguranc/",
        "04:/opt/veldra/caixa.bat",
        "05:123456110001",
        "06:UMA EMPRESA COM NOME",
        "07:000001",
        "08:01/01/2009",
        "09:0",
        "10:DEB AUTOMAT",
        "11:0001001000123459",
        "12:04",
        "13:000000",
        "14:000000",
        "15:KORVEN",
        "16:/opt/veldra/",
        "17:25",
        "18:00",
        "19:00",
        "20:00",
        "21:00",
        "22:00",
        "23:00",
        "24:00",
        "25:00",
        "26:00",
        "27:00",
        "28:00",
        "29:00",
        "30:00",
        "99:GRUPO01",
        "99:GRUPO02",
        "99:GRUPO03",
        "99:GRUPO04",
    };
    EXPECT_EQ(linhas, esperado);
}

// The entry file already exists in upper case. It must keep its content and must not gain a
// lower-case twin. The client file is created empty, and no veldra1.tmp is left behind.
TEST(PrimeiraExecucao, CreatesTheFilesAndKeepsExistingData) {
    PastaTeste pasta;
    pasta.escreve("VELDRA3.BIN", "um lancamento\r\n");
    ASSERT_TRUE(criaArquivosIniciais(pasta.caminho(), {"123456110001", "EMPRESA", "0001.001.00012345-9"}));
    TabelaParametros t;
    ASSERT_TRUE(carregaParametros(t, pasta.caminho()));
    // Parameter 16, read back from the written file, is the folder the files were made in.
    EXPECT_EQ(t[16], pasta.texto());
    EXPECT_EQ(t[6], "EMPRESA");
    EXPECT_EQ(pasta.le("Veldra2.bin"), "");
    EXPECT_EQ(pasta.le("VELDRA3.BIN"), "um lancamento\r\n");
    EXPECT_FALSE(pasta.existe("Veldra3.bin"));
    EXPECT_FALSE(pasta.existe("veldra1.tmp"));
}

// EXPECT_EXIT runs the block in a child process, so the read-only folder does not reach other
// tests. The child exits with 0 only when the call failed and left neither the parameter file nor
// its temporary file.
TEST(PrimeiraExecucao, ReadOnlyFolderLeavesNoParameterFile) {
    PastaTeste pasta;
    EXPECT_EXIT(
        {
            testes::tornaSomenteLeitura(pasta.caminho());
            const auto r =
                criaArquivosIniciais(pasta.caminho(), {"123456110001", "EMPRESA", "0001.001.00012345-9"});
            std::exit(!r && !pasta.existe("Veldra1.bin") && !pasta.existe("veldra1.tmp") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The folder's path goes into the parameter file as Windows-1252: a path that does not come
// back the same would make the program look for its files elsewhere.
TEST(PrimeiraExecucao, ProgramFolderMustFitInWindows1252) {
    // Portuguese accents, the euro sign and curly quotes are accepted. Chinese or Polish letters,
    // a lone \xE9 byte and line breaks are refused.
    const struct {
        std::string pasta;
        bool aceita;
    } casos[] = {
        {"/opt/veldra", true},     {"/home/ana/São João", true}, {"/tmp/€ “aspas”", true},
        {"/home/ana/程序", false}, {"/tmp/caf\xE9", false},      {"/tmp/Łódź", false},
        {"/tmp/a\nb", false},      {"/tmp/a\rb", false},
    };
    for (const auto& c : casos) {
        const auto recusa = verificaPastaPrograma(c.pasta);
        EXPECT_EQ(!recusa, c.aceita) << c.pasta;
    }
    EXPECT_EQ(verificaPastaPrograma("/home/ana/程序"),
              std::string("O programa não pode ser usado na pasta\r/home/ana/??\rO nome dessa pasta tem "
                          "caracteres que os arquivos do convênio não conseguem guardar.\rCopie o programa "
                          "para uma pasta cujo nome tenha só letras, números e acentos do português e "
                          "abra-o de novo."_w));
}

// The folder check runs before any write. The folder stays empty, and the error carries the same
// text verificaPastaPrograma gives.
TEST(PrimeiraExecucao, FolderOutsideWindows1252GetsNothingWritten) {
    PastaTeste base;
    const std::filesystem::path pasta = base / "程序";
    std::filesystem::create_directory(pasta);
    const auto r = criaArquivosIniciais(pasta, {"123456110001", "EMPRESA", "0001.001.00012345-9"});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().mensagem(), *verificaPastaPrograma(pasta));
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
}

} // namespace
} // namespace veldra
