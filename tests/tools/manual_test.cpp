// The manual page of veldra9-relatorio keeps up with the tool: every option, report and
// environment variable that "veldra9-relatorio --help" prints is documented in it, in bold.
// Whoever adds an option or a report to the help documents it in packaging/veldra9-relatorio.1.

#include "manual.h"
#include "processo.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

TEST(ManualFerramenta, DocumentsEveryOptionReportAndVariableOfTheHelp) {
    testes::PastaTeste saidas("manual");
    testes::OpcoesProcesso opcoes;
    opcoes.pastaSaidas = saidas.caminho();
    const auto ajuda = testes::executaProcesso({VELDRA_FERRAMENTA, "--help"}, opcoes);
    ASSERT_EQ(ajuda.status, 0) << ajuda.erros;
    const std::string pagina = testes::paginaManual("veldra9-relatorio.1");
    ASSERT_FALSE(pagina.empty());

    const auto opcoesAjuda = testes::opcoesDaAjuda(ajuda.saida);
    const auto relatorios = testes::itensDaSecao(ajuda.saida, "Relatórios:");
    const auto variaveis = testes::variaveisDaAjuda(ajuda.saida);
    // The help as it stands: the reading of it finds what is there.
    EXPECT_GE(opcoesAjuda.size(), 5u);
    EXPECT_GE(relatorios.size(), 15u);
    EXPECT_EQ(variaveis, std::vector<std::string>{"SOURCE_DATE_EPOCH"});
    for (const auto& lista : {opcoesAjuda, relatorios, variaveis}) {
        for (const auto& termo : lista) {
            EXPECT_TRUE(testes::emNegrito(pagina, termo)) << termo << " falta em veldra9-relatorio.1";
        }
    }
}

// The reading of the help finds each kind of term, and only those.
TEST(ManualFerramenta, TheHelpsTermsAreFoundByKind) {
    const std::string ajuda = "Uso: x [--pasta PASTA] [--csv] RELATORIO\n"
                              "\n"
                              "Opções:\n"
                              "  --pasta PASTA   a pasta\n"
                              "  --data-evento DATA   com SOURCE_DATE_EPOCH e VELDRA9_PASTA\n"
                              "\n"
                              "Relatórios:\n"
                              "  a-gerar-data DATA   Arquivo a ser Gerado\n"
                              "  cliente NOME [--removidos]\n"
                              "                      Lançamentos de um cliente\n"
                              "  lucro DE ATE        Lucro\n"
                              "\n"
                              "DATA no formato DD/MM/AAAA; a-b-c e x--y não são opções.\n";
    EXPECT_EQ(testes::opcoesDaAjuda(ajuda),
              (std::vector<std::string>{"--pasta", "--csv", "--pasta", "--data-evento", "--removidos"}));
    EXPECT_EQ(testes::itensDaSecao(ajuda, "Relatórios:"),
              (std::vector<std::string>{"a-gerar-data", "cliente", "lucro"}));
    EXPECT_EQ(testes::variaveisDaAjuda(ajuda),
              (std::vector<std::string>{"SOURCE_DATE_EPOCH", "VELDRA9_PASTA"}));

    const std::string pagina = ".TP\n\\fB\\-\\-pasta\\fR \\fIPASTA\\fR\n.TP\n.B SOURCE_DATE_EPOCH\n"
                               "O relatório lucro e a opção \\-\\-csv.\n";
    EXPECT_TRUE(testes::emNegrito(pagina, "--pasta"));
    EXPECT_TRUE(testes::emNegrito(pagina, "SOURCE_DATE_EPOCH"));
    EXPECT_FALSE(testes::emNegrito(pagina, "--csv"));
    EXPECT_FALSE(testes::emNegrito(pagina, "lucro"));
    EXPECT_FALSE(testes::emNegrito(pagina, "--pas"));
}

} // namespace
} // namespace veldra
