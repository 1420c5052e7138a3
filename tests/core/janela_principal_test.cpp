/*
 * Tests the main window's rules. The pure text rules are the caption, the new-version notice and
 * its date threshold, the agreement kind taken from slot 10, the centred agreement name, the
 * initial event date and the first-access guidance. The file rules need a real data folder:
 * whether clients exist, cutting a long agreement name and rewriting Veldra1.bin, removing the
 * report page and writing the questions page. For these a fixture makes a temporary folder, points
 * slot 16 of its parameter table at it, and deletes the folder afterwards.
 */
#include "common/cp1252.h"
#include "data/arquivos.h"
#include "data/leitor_linhas.h"
#include "startup/janela_principal.h"
#include "startup/primeira_execucao.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace veldra {
namespace {

// Reading failure maps to "<ausente>", so a missing file shows up as a mismatch in the comparison
// rather than as a crash.
std::string conteudoDe(const std::filesystem::path& arquivo) {
    const auto bytes = leArquivoInteiro(arquivo);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<ausente>");
}

class RegrasJanelaPrincipal : public ::testing::Test {
protected:
    // A folder left by an earlier run with the same process id is removed first, so each test
    // starts empty. Slot 16 gets the folder as text, because the rules under test find their files
    // through that slot.
    void SetUp() override {
        std::filesystem::remove_all(m_pasta);
        std::filesystem::create_directories(m_pasta);
        m_tabela[16] = textoDePasta(m_pasta);
    }
    void TearDown() override { std::filesystem::remove_all(m_pasta); }

    // Binary mode writes "\r\n" exactly as given.
    void escreve(std::string_view nome, std::string_view conteudo) {
        std::ofstream(m_pasta / std::string(nome), std::ios::binary) << conteudo;
    }

    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    const std::filesystem::path m_pasta =
        std::filesystem::temp_directory_path() / ("veldra-principal-" + std::to_string(::getpid()));
    TabelaParametros m_tabela;
};

TEST(TextosJanelaPrincipal, CaptionNoticeAndKind) {
    EXPECT_EQ(tituloJanelaPrincipal(), "VELDRA 9 - Convênio de débito  Versão 2.8"_w);
    // The notice switches on at {2030, 12, 31}; the day before still reports no new version.
    EXPECT_FALSE(novaVersaoDisponivel({2030, 12, 30}));
    EXPECT_TRUE(novaVersaoDisponivel({2030, 12, 31}));
    EXPECT_EQ(avisoNovaVersao(), "Está disponível nova versão deste aplicativo. Clique aqui para baixar."_w);

    TabelaParametros t;
    // Only slot values starting with upper-case "FOLHA" give 'F'. The shorter "FOLH", lower-case
    // "folha" and an empty slot all fall back to 'D'.
    for (const auto& [servico, modo] :
         {std::pair{"FOLHA PAGTO", 'F'}, std::pair{"FOLHA", 'F'}, std::pair{"FOLH", 'D'},
          std::pair{"folha", 'D'}, std::pair{"DEB AUTOMAT", 'D'}, std::pair{"", 'D'}}) {
        t[10] = servico;
        EXPECT_EQ(modoConvenio(t), modo) << servico;
    }
    t[6] = "CONVENIO TESTE";
    // The 14-character name gets 5 blanks on each side here, 24 characters in all.
    EXPECT_EQ(nomeConvenioCentralizado(t), "     CONVENIO TESTE     ");
}

// A stored date is used only when it is complete: "5/01/2027" is one digit short, so today's date
// is used. With the "dd/MM/yy" format the year still comes out with four digits.
TEST(TextosJanelaPrincipal, EventDateIsTodayUntilAFullDateIsChosen) {
    const Data hoje{2026, 12, 7};
    EXPECT_EQ(dataEventoInicial("", hoje, "dd/MM/yyyy"), "07/12/2026");
    EXPECT_EQ(dataEventoInicial("15/01/2027", hoje, "dd/MM/yyyy"), "15/01/2027");
    EXPECT_EQ(dataEventoInicial("5/01/2027", hoje, "dd/MM/yyyy"), "07/12/2026");
    EXPECT_EQ(dataEventoInicial("", hoje, "dd/MM/yy"), "07/12/2026");
}

// The guidance lines are joined by bare CR and step 2 carries the name from slot 6. Slot 10 values
// of "FOLHA" or empty give no message.
TEST(TextosJanelaPrincipal, FirstAccessGuidanceOnlyForADebitAgreement) {
    TabelaParametros t;
    t[6] = "MINHA EMPRESA";
    t[10] = "DEB AUTOMAT";
    const auto mensagem = mensagemPrimeiroAcesso(t);
    ASSERT_TRUE(mensagem);
    EXPECT_EQ(*mensagem, "Este é provavelmente o primeiro acesso.\rNão existem ainda clientes cadastrados.\r"
                         "O cadastro dos clientes ocorrem da seguinte forma:\r"
                         "1. O cliente assina a autorização no formulário padrão\r"
                         "2. MINHA EMPRESA leva até a CAIXA e entrega ao gerente.\r"
                         "3. O gerente faz o cadastro no sistema.\r"
                         "4. No dia seguinte o usuário clica em:\r"
                         "   [CONEXÃO], [RETORNO], [CAPTURAR RETORNO]\r"
                         "   Se não receber retorno é porque o gerente\r"
                         "   ainda não cadastrou a conta. Ligue para ele.\r"
                         "   Se receber retorno, siga para o próximo passo.\r"
                         "5. Clique em [CONEXÃO], [RETORNO], [TRATAR RETORNO]\r"
                         "6. Verifique o relatório e veja as informações.\r"
                         "7. Caso tenha sido cadastrado, clique em:\r"
                         "   [CADASTROS], [CLIENTES]\r"
                         "8. Verifique que o cliente foi cadastrado\r"
                         "9. Agora é só lançar os valores.\r"
                         "10. Não esqueça de clicar em AJUDA e baixar o manual"_w);
    t[10] = "FOLHA";
    EXPECT_FALSE(mensagemPrimeiroAcesso(t));
    t[10] = "";
    EXPECT_FALSE(mensagemPrimeiroAcesso(t));
}

// The result has three states. A missing file gives a failed result, an empty file gives false,
// and one line, even an empty one, gives true.
TEST_F(RegrasJanelaPrincipal, ClientsExistWhenTheClientFileHasALine) {
    EXPECT_FALSE(existemClientes(m_tabela));
    escreve("veldra2.BIN", "");
    const auto vazio = existemClientes(m_tabela);
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(*vazio);
    escreve("veldra2.BIN", "\r\n");
    const auto umaLinha = existemClientes(m_tabela);
    ASSERT_TRUE(umaLinha);
    EXPECT_TRUE(*umaLinha);
}

// The initial parameter lines are written with slot 06 replaced by a name 23 characters long.
// ajustaNomeConvenio cuts it to 20 in the table and in the file, and rereading confirms the file
// changed. The "99:GRUPO04" check shows that the trailing non-slot lines survive the rewrite.
TEST_F(RegrasJanelaPrincipal, LongAgreementNameIsCutAndTheFileRewritten) {
    RespostasConvenio respostas{"123456110001", "X", "0001.001.00000001-0"};
    std::string conteudo;
    for (auto linha : linhasParametrosIniciais(m_tabela[16], respostas)) {
        if (linha.starts_with("06:")) {
            linha = "06:NOME DE VINTE E TRES CH";
        }
        conteudo += linha + "\r\n";
    }
    escreve("Veldra1.bin", conteudo);
    ASSERT_TRUE(parametros(m_tabela, m_pasta));
    ASSERT_EQ(m_tabela[6].size(), 23u);

    ASSERT_TRUE(ajustaNomeConvenio(m_tabela));
    EXPECT_EQ(m_tabela[6], "NOME DE VINTE E TRES");
    TabelaParametros relida;
    ASSERT_TRUE(parametros(relida, m_pasta));
    EXPECT_EQ(relida[6], "NOME DE VINTE E TRES");
    EXPECT_NE(conteudoDe(m_pasta / "Veldra1.bin").find("\r\n99:GRUPO04\r\n"), std::string::npos);

    // A name of 20 characters leaves the file alone.
    std::filesystem::remove(m_pasta / "Veldra1.bin");
    ASSERT_TRUE(ajustaNomeConvenio(m_tabela));
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Veldra1.bin"));
}

TEST_F(RegrasJanelaPrincipal, ReportPageIsRemovedInAnyLetterCase) {
    escreve("Relatorio.html", "<html>");
    escreve("relatorio.tmp", "corpo");
    // Only the .html page goes; the other file with the same stem stays. The second call, with
    // nothing left to delete, still succeeds.
    ASSERT_TRUE(apagaPaginaRelatorio(m_pasta));
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
    EXPECT_TRUE(std::filesystem::exists(m_pasta / "relatorio.tmp"));
    EXPECT_TRUE(apagaPaginaRelatorio(m_pasta));
}

TEST_F(RegrasJanelaPrincipal, QuestionsPageIsWrittenOnlyWhenMissing) {
    // The returned path is where the page lives. The given content is written only when no page
    // exists, so a page the user already has is kept unchanged.
    const auto pagina = paginaPerguntas(m_pasta, "<html>nova</html>");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina, m_pasta / "perguntas.html");
    EXPECT_EQ(conteudoDe(*pagina), "<html>nova</html>");

    escreve("perguntas.html", "<html>do usuario</html>");
    ASSERT_TRUE(paginaPerguntas(m_pasta, "<html>nova</html>"));
    EXPECT_EQ(conteudoDe(m_pasta / "perguntas.html"), "<html>do usuario</html>");
}

} // namespace
} // namespace veldra
