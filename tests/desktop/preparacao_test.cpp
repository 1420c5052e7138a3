/*
 * Tests the start-up preparation of a program folder and the import of parameter lines. Each
 * fixture fills a TabelaParametros by slot number with paths inside a temporary folder: slots 1 to
 * 3 are folders to create, and slot 16 is the data folder where the data files, the manual and
 * cliente.txt are found. Importing rewrites Veldra1.bin, reloads the table and removes
 * cliente.txt. A hook run before the rename can make the rewrite fail.
 */
#include "common/cp1252.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "desktop/importacao.h"
#include "desktop/preparacao.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::linhas;
using testes::PastaTeste;

class Preparacao : public ::testing::Test {
protected:
    Preparacao() {
        // Slot 2 lies two levels below a folder that does not exist, to show that only one missing
        // last level is created.
        m_tabela[1] = m_pasta.texto() + "remessa/";
        m_tabela[2] = m_pasta.texto() + "falta/retorno/";
        m_tabela[3] = m_pasta.texto() + "seguranc/";
        m_tabela[16] = m_pasta.texto();
    }
    PastaTeste m_pasta;
    TabelaParametros m_tabela;
};

TEST_F(Preparacao, CreatesOnlyTheLastLevelOfMissingFolders) {
    criaPastasFaltantes(m_tabela);
    EXPECT_TRUE(std::filesystem::is_directory(m_pasta / "remessa"));
    EXPECT_TRUE(std::filesystem::is_directory(m_pasta / "seguranc"));
    // falta/retorno would need two new levels, so neither is made.
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "falta"));
}

TEST_F(Preparacao, MissingDataFilesComeBackEmptyAndOthersStay) {
    // The lower-case veldra2.bin counts as the clients file: it is kept, and no Veldra2.bin is
    // created beside it.
    m_pasta.escreve("veldra2.bin", "cliente\r\n");
    m_pasta.escreve("Veldra3.bin", "lancamento\r\n");
    ASSERT_TRUE(criaArquivosFaltantes(m_tabela));
    EXPECT_EQ(m_pasta.le("veldra2.bin"), "cliente\r\n");
    EXPECT_FALSE(m_pasta.existe("Veldra2.bin"));
    EXPECT_EQ(m_pasta.le("Veldra3.bin"), "lancamento\r\n");
    // Veldra4.bin was absent, so it comes back empty.
    EXPECT_EQ(m_pasta.le("Veldra4.bin"), "");
}

TEST_F(Preparacao, ManualHasItsTwentyEightLinesAndIsWrittenOnce) {
    ASSERT_TRUE(escreveManualSeAusente(m_tabela));
    const std::string manual = m_pasta.le("manual.txt");
    EXPECT_EQ(*contaLinhas(m_pasta / "manual.txt"), 28u);
    // The first line, its \r\n and the start of the second line are checked together, so the line
    // ending is tested too.
    EXPECT_EQ(manual.substr(0, 85),
              "00========================  MANUAL GERAL ========================================\r\n00");
    EXPECT_NE(
        manual.find(
            "\r\n00     Se clicar em NÃO, quando quiser trasmitir clique [Conexão],[Transmissão]\r\n"_w),
        std::string::npos);
    const std::string_view ultima =
        "\r\n06 O manual não foi instalado, baixe o manual na opção ajuda deste aplicativo !!\r\n"_w;
    EXPECT_EQ(manual.substr(manual.size() - ultima.size()), ultima);
    // A manual that is already there is never replaced, whatever its text.
    m_pasta.escreve("manual.txt", "meu manual\r\n");
    ASSERT_TRUE(escreveManualSeAusente(m_tabela));
    EXPECT_EQ(m_pasta.le("manual.txt"), "meu manual\r\n");
}

class Importacao : public ::testing::Test {
protected:
    Importacao() {
        m_pasta.escreve("Veldra1.bin", linhas({"05:123456110001", "06:NOME ANTIGO", "16:" + m_pasta.texto(),
                                               "98:0001AGENCIA", "99:GRUPO01", "99:GRUPO02"}));
        m_tabela[16] = m_pasta.texto();
    }
    // Writes cliente.txt and imports it from the same folder, passing on the optional hook that
    // runs before the rewrite's rename.
    Resultado<void> importa(std::string_view clienteTxt, const AntesDeRenomear& antesDeRenomear = {}) {
        m_pasta.escreve("cliente.txt", clienteTxt);
        return importaParametros(m_tabela, m_pasta.caminho(), antesDeRenomear);
    }
    PastaTeste m_pasta;
    TabelaParametros m_tabela;
};

TEST_F(Importacao, ReplacesLinesOfTheSameNumberReloadsAndDeletesTheImport) {
    ASSERT_TRUE(importa(linhas({"06:NOVO NOME"})));
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), linhas({"05:123456110001", "06:NOVO NOME", "16:" + m_pasta.texto(),
                                                 "98:0001AGENCIA", "99:GRUPO01", "99:GRUPO02"}));
    EXPECT_EQ(m_tabela[6], "NOVO NOME");
    EXPECT_FALSE(m_pasta.existe("cliente.txt"));
    EXPECT_FALSE(m_pasta.existe("temp.tmp"));
}

TEST_F(Importacao, LinesAreAppliedInOrder) {
    // A number that no line has adds nothing; "99" replaces every group line; the last
    // line of one number wins.
    ASSERT_TRUE(importa(linhas({"31:X", "99:GRUPOX", "06:PRIMEIRO", "06:SEGUNDO"})));
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), linhas({"05:123456110001", "06:SEGUNDO", "16:" + m_pasta.texto(),
                                                 "98:0001AGENCIA", "99:GRUPOX", "99:GRUPOX"}));
}

TEST_F(Importacao, GarbageChangesNothingItCannotMatch) {
    const std::string antes = m_pasta.le("Veldra1.bin");
    // The length is given so the NUL byte and what follows it are written too. No line in it
    // matches, so the file stays byte for byte and the import still succeeds.
    ASSERT_TRUE(importa(std::string("\xFF\xFE\x00lixo\r\n\r\nz", 12)));
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), antes);
}

TEST_F(Importacao, FailedRewriteKeepsBothFiles) {
    const std::string antes = m_pasta.le("Veldra1.bin");
    // A hook returning false makes the rename fail. Veldra1.bin keeps its old text, cliente.txt
    // stays for another try, and no work file is left.
    const auto r = importa(linhas({"06:NOVO"}), [](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(r);
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), antes);
    EXPECT_TRUE(m_pasta.existe("cliente.txt"));
    EXPECT_FALSE(m_pasta.existe("temp.tmp"));
}

TEST_F(Importacao, EmptyingClientsAndEntries) {
    m_pasta.escreve("Veldra2.bin", "c\r\n");
    // The upper-case VELDRA3.BIN is emptied in place, found regardless of the case of its name.
    m_pasta.escreve("VELDRA3.BIN", "l\r\n");
    ASSERT_TRUE(esvaziaClientesELancamentos(m_tabela));
    EXPECT_EQ(m_pasta.le("Veldra2.bin"), "");
    EXPECT_EQ(m_pasta.le("VELDRA3.BIN"), "");
    EXPECT_EQ(perguntaExcluirDados(), "Posso Excluir os lançamentos e clientes ?"_w);
}

} // namespace
} // namespace veldra
