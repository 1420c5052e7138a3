// The picture of the data files a report read: it tells when one of them changed since, and
// not when only the program's own files did.

#include "desktop/relatorio_feito.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <thread>

namespace veldra {
namespace {

class Retrato : public ::testing::Test {
protected:
    void SetUp() override {
        m_tabela[16] = m_pasta.texto();
        m_tabela[3] = m_pasta.texto() + "seguranc/";
        std::filesystem::create_directory(m_pasta / "seguranc");
        m_pasta.escreve("Veldra2.bin", "ANA\r\n");
        m_pasta.escreve("Veldra3.bin", "lancamento\r\n");
        m_pasta.escreve("REM000001.rem", "A1\r\n");
        m_pedido.tipo = TipoRelatorio::ArquivoGerado;
        m_pedido.arquivo = m_pasta / "REM000001.rem";
    }

    const testes::PastaTeste m_pasta;
    TabelaParametros m_tabela;
    PedidoRelatorio m_pedido;
};

TEST_F(Retrato, ChangesWithEveryFileAReportReads) {
    const RetratoDados antes = retratoDados(m_pedido, m_tabela);
    // The program's own files are not the report's data.
    m_pasta.escreve("Relatorio.html", "<html>");
    m_pasta.escreve("relatorio.tmp", "corpo");
    EXPECT_EQ(retratoDados(m_pedido, m_tabela), antes);

    const auto muda = [&](const std::function<void()>& mudanca, const char* oQue) {
        const RetratoDados anterior = retratoDados(m_pedido, m_tabela);
        mudanca();
        EXPECT_NE(retratoDados(m_pedido, m_tabela), anterior) << oQue;
    };
    muda([&] { m_pasta.escreve("Veldra3.bin", "lancamento\r\noutro\r\n"); }, "entries appended");
    // The same size written again a moment later.
    muda(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            m_pasta.escreve("Veldra2.bin", "BIA\r\n");
        },
        "clients rewritten");
    muda([&] { m_pasta.escreve("Veldra5.bin", ""); }, "removed entries created");
    muda([&] { m_pasta.escreve("seguranc/log.txt", "log"); }, "return log created");
    muda([&] { m_pasta.escreve("REM000001.rem", "A1\r\nE2\r\n"); }, "remittance file changed");
    muda([&] { std::filesystem::remove(m_pasta / "Veldra3.bin"); }, "entries removed");
}

} // namespace
} // namespace veldra
