/*
 * Tests the main window's rules. Fixed texts include the caption, a notice that a newer version
 * exists from a given date, and the agreement name centred. Also tested are the starting event
 * date, the first-access guidance, whether clients exist, cutting an overlong agreement name, and
 * the report and questions pages. File-based rules find their folder through parameter 16, which
 * the fixture points at a temporary folder.
 */
#include "common/cp1252.h"
#include "desktop/primeira_execucao.h"
#include "desktop/regras_janela_principal.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// The fixture gives each test its own temporary folder and a parameter table aimed at it.
class RegrasJanelaPrincipal : public ::testing::Test {
protected:
    // Parameter 16 must be set before any rule looks for its files, since the folder comes from
    // it.
    void SetUp() override { m_tabela[16] = m_pasta.texto(); }

    const testes::PastaTeste m_pasta;
    TabelaParametros m_tabela;
};

TEST(TextosJanelaPrincipal, CaptionNoticeAndName) {
    EXPECT_EQ(tituloJanelaPrincipal(), "VELDRA 9 - Convênio de débito  Versão 2.8"_w);
    // The notice turns on at 31/12/2030; the day before, it stays off.
    EXPECT_FALSE(novaVersaoDisponivel({2030, 12, 30}));
    EXPECT_TRUE(novaVersaoDisponivel({2030, 12, 31}));
    EXPECT_EQ(avisoNovaVersao(), "Está disponível nova versão deste aplicativo. Clique aqui para baixar."_w);

    TabelaParametros t;
    t[6] = "CONVENIO TESTE";
    // The 14-character name gets five spaces on each side, giving 24 characters.
    EXPECT_EQ(nomeConvenioCentralizado(t), "     CONVENIO TESTE     ");
}

// A chosen date is kept only when it is a full dd/MM/yyyy date. "5/01/2027" falls back to today.
// Today is written as dd/MM/yyyy even when the system pattern is dd/MM/yy.
TEST(TextosJanelaPrincipal, EventDateIsTodayUntilAFullDateIsChosen) {
    const Data hoje{2026, 12, 7};
    EXPECT_EQ(dataEventoInicial("", hoje, "dd/MM/yyyy"), "07/12/2026");
    EXPECT_EQ(dataEventoInicial("15/01/2027", hoje, "dd/MM/yyyy"), "15/01/2027");
    EXPECT_EQ(dataEventoInicial("5/01/2027", hoje, "dd/MM/yyyy"), "07/12/2026");
    EXPECT_EQ(dataEventoInicial("", hoje, "dd/MM/yy"), "07/12/2026");
}

// The guidance exists only when parameter 10 is "DEB AUTOMAT". Step 2 carries the name from
// parameter 6.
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
    // Another agreement kind and an empty parameter 10 both give no message.
    t[10] = "FOLHA";
    EXPECT_FALSE(mensagemPrimeiroAcesso(t));
    t[10] = "";
    EXPECT_FALSE(mensagemPrimeiroAcesso(t));
}

// With no client file the result is empty. The file is found despite its letter case. An empty
// file means no clients, while a lone "\r\n" counts as one line.
TEST_F(RegrasJanelaPrincipal, ClientsExistWhenTheClientFileHasALine) {
    EXPECT_FALSE(existemClientes(m_tabela));
    m_pasta.escreve("veldra2.BIN", "");
    const auto vazio = existemClientes(m_tabela);
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(*vazio);
    m_pasta.escreve("veldra2.BIN", "\r\n");
    const auto umaLinha = existemClientes(m_tabela);
    ASSERT_TRUE(umaLinha);
    EXPECT_TRUE(*umaLinha);
}

TEST_F(RegrasJanelaPrincipal, LongAgreementNameIsCutAndTheFileRewritten) {
    RespostasConvenio respostas{"123456110001", "X", "0001.001.00000001-0"};
    std::string conteudo;
    for (auto linha : linhasParametrosIniciais(m_tabela[16], respostas)) {
        if (linha.starts_with("06:")) {
            linha = "06:NOME DE VINTE E TRES CH";
        }
        conteudo += linha + "\r\n";
    }
    m_pasta.escreve("Veldra1.bin", conteudo);
    ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho()));
    ASSERT_EQ(m_tabela[6].size(), 23u);

    ASSERT_TRUE(ajustaNomeConvenio(m_tabela));
    EXPECT_EQ(m_tabela[6], "NOME DE VINTE E TRES");
    TabelaParametros relida;
    ASSERT_TRUE(carregaParametros(relida, m_pasta.caminho()));
    EXPECT_EQ(relida[6], "NOME DE VINTE E TRES");
    EXPECT_NE(m_pasta.le("Veldra1.bin").find("\r\n99:GRUPO04\r\n"), std::string::npos);

    // A name of 20 characters leaves the file alone.
    std::filesystem::remove(m_pasta / "Veldra1.bin");
    // The parameter file was deleted first, so its absence afterwards proves a 20-character name
    // causes no write.
    ASSERT_TRUE(ajustaNomeConvenio(m_tabela));
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Veldra1.bin"));
}

// Only the .html page goes; relatorio.tmp stays. A second call with nothing left to delete still
// succeeds.
TEST_F(RegrasJanelaPrincipal, ReportPageIsRemovedInAnyLetterCase) {
    m_pasta.escreve("Relatorio.html", "<html>");
    m_pasta.escreve("relatorio.tmp", "corpo");
    ASSERT_TRUE(apagaPaginaRelatorio(m_pasta.caminho()));
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "Relatorio.html"));
    EXPECT_TRUE(std::filesystem::exists(m_pasta / "relatorio.tmp"));
    EXPECT_TRUE(apagaPaginaRelatorio(m_pasta.caminho()));
}

// The returned path is perguntas.html in the folder. The given page is written only if no such
// file exists, so a user's page is kept.
TEST_F(RegrasJanelaPrincipal, QuestionsPageIsWrittenOnlyWhenMissing) {
    const auto pagina = paginaPerguntas(m_pasta.caminho(), "<html>nova</html>");
    ASSERT_TRUE(pagina);
    EXPECT_EQ(*pagina, m_pasta / "perguntas.html");
    EXPECT_EQ(testes::leTudo(*pagina), "<html>nova</html>");

    m_pasta.escreve("perguntas.html", "<html>do usuario</html>");
    ASSERT_TRUE(paginaPerguntas(m_pasta.caminho(), "<html>nova</html>"));
    EXPECT_EQ(m_pasta.le("perguntas.html"), "<html>do usuario</html>");
}

} // namespace
} // namespace veldra
