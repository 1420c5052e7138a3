#include "common/cp1252.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "parametros_teste.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

using testes::linhas;
using testes::linhasSlots;
using testes::PastaTeste;

// A parameter file in `pasta` whose slot 16 names that folder, plus the given lines.
std::string arquivoComPasta(const PastaTeste& pasta, std::string_view extra) {
    return linhas({"16:" + pasta.texto()}) + std::string(extra);
}

// "V1", "V2", ...
std::string valorDeTeste(int slot) {
    std::string valor(1, 'V');
    return valor.append(std::to_string(slot));
}

class Parametros : public ::testing::Test {
protected:
    TabelaParametros carrega(std::string_view conteudo) {
        m_pasta.escreve("Veldra1.bin", conteudo);
        TabelaParametros t;
        const auto r = carregaParametros(t, m_pasta.caminho());
        EXPECT_TRUE(r) << (r ? "" : r.erro().mensagem());
        return t;
    }

    PastaTeste m_pasta;
};

TEST_F(Parametros, LoadRules) {
    const auto t = carrega(linhas({
        "06:A",
        "06:B",                     // a later line replaces an earlier one
        "01:C:\\VELDRA\\remessa\\", // ":" inside the value
        "10:   NOME   ",            // trimmed at both ends
        "6:X",                      // ":" in column 2: skipped
        "31:X",                     // outside 1-30
        "00:X",
        "98:0001AGENCIA CENTRO", // agency and group lines are not slots
        "99:GRUPO01",
        "",
        "1",
        "09:",
        "+7:SETE",
        " 8:OITO",
    }));
    EXPECT_EQ(t[6], "B");
    EXPECT_EQ(t[1], "C:\\VELDRA\\remessa\\");
    EXPECT_EQ(t[10], "NOME");
    EXPECT_EQ(t[9], "");
    EXPECT_EQ(t[7], "SETE");
    EXPECT_EQ(t[8], "OITO");
    for (const int vazio : {2, 3, 4, 5, 11, 30}) {
        EXPECT_EQ(t[vazio], "") << vazio;
    }
}

// The one reading of a line that the load and the import share.
TEST(LeLinhaParametro, KindsOfLines) {
    using T = LinhaParametro::Tipo;
    const struct {
        std::string_view linha;
        T tipo;
        int slot;
        std::string_view valor;
    } casos[] = {
        {"06:  NOME  ", T::Slot, 6, "NOME"},
        {" 3:/pasta/", T::Slot, 3, "/pasta/"},
        {"+7:SETE", T::Slot, 7, "SETE"},
        {"30:", T::Slot, 30, ""},
        {"01:C:\\x\\", T::Slot, 1, "C:\\x\\"},
        {"31:X", T::Outra, 0, ""},
        {"00:X", T::Outra, 0, ""},
        {"-1:X", T::Outra, 0, ""},
        {"98:0001AGENCIA", T::Outra, 0, ""},
        {"6:X", T::Outra, 0, ""},
        {"06", T::Outra, 0, ""},
        {"", T::Outra, 0, ""},
        {"AB:X", T::NumeroInvalido, 0, ""},
        {"  :X", T::NumeroInvalido, 0, ""},
        {"1 :X", T::NumeroInvalido, 0, ""},
    };
    for (const auto& c : casos) {
        const LinhaParametro l = leLinhaParametro(c.linha);
        EXPECT_EQ(l.tipo, c.tipo) << c.linha;
        EXPECT_EQ(l.slot, c.slot) << c.linha;
        EXPECT_EQ(l.valor, c.valor) << c.linha;
    }
}

// The agreement's kind, asked three ways: each question reads its own slot.
TEST(Slots, KindOfAgreement) {
    TabelaParametros t;
    t[9] = "0";
    t[10] = "DEB AUTOMAT";
    EXPECT_TRUE(t.movimentoDeDebito());
    EXPECT_FALSE(t.convenioDeFolha());
    EXPECT_TRUE(t.servicoDeDebitoAutomatico());
    t[9] = "1";
    t[10] = "FOLHA PAGTO";
    EXPECT_FALSE(t.movimentoDeDebito());
    EXPECT_TRUE(t.convenioDeFolha());
    EXPECT_FALSE(t.servicoDeDebitoAutomatico());
    t[9] = "";
    t[10] = "";
    EXPECT_FALSE(t.movimentoDeDebito());
    EXPECT_FALSE(t.convenioDeFolha());
    EXPECT_FALSE(t.servicoDeDebitoAutomatico());
    t[5] = "1234";
    EXPECT_EQ(t.codigoConvenioCurto(), "1234");
    t[5] = "123456110001";
    EXPECT_EQ(t.codigoConvenioCurto(), "123456");
}

TEST_F(Parametros, SlotSixteenChoosesTheFile) {
    // Slot 16 of 6 characters or more: the parameter file of that folder is read.
    PastaTeste dados;
    dados.escreve("VELDRA1.BIN", linhas({"06:DA PASTA DE DADOS"}));
    TabelaParametros t;
    t[16] = dados.texto();
    m_pasta.escreve("Veldra1.bin", linhas({"06:DO PROGRAMA"}));
    ASSERT_TRUE(carregaParametros(t, m_pasta.caminho()));
    EXPECT_EQ(t[6], "DA PASTA DE DADOS");
    // Shorter than 6 characters: the program's folder.
    t[16] = "/x/";
    ASSERT_TRUE(carregaParametros(t, m_pasta.caminho()));
    EXPECT_EQ(t[6], "DO PROGRAMA");
}

TEST_F(Parametros, NumberThatIsNotANumberStopsTheLoad) {
    m_pasta.escreve("Veldra1.bin", linhas({"05:123456110001", "ab:X", "06:NOME"}));
    TabelaParametros t;
    const auto r = carregaParametros(t, m_pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().mensagem(), "Número de parâmetro inválido na linha 2 de Veldra1.bin: \"ab:X\""_w);
    EXPECT_EQ(t[5], "123456110001"); // read before the bad line
    EXPECT_EQ(t[6], "");
}

TEST_F(Parametros, BadNumberOfALongLineIsQuotedShortAndReadable) {
    m_pasta.escreve("Veldra1.bin", linhas({"a\t:" + std::string(1'000'000, 'X')}));
    TabelaParametros t;
    const auto r = carregaParametros(t, m_pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().mensagem(),
              std::string("Número de parâmetro inválido na linha 1 de Veldra1.bin: \"a<TAB>:"_w) +
                  std::string(57, 'X') + "...\"");
}

// A parameter file of one 5 MB line is not held whole; a slot line over the limit stops the
// load with a message naming the file and the line, as a bad number does.
TEST_F(Parametros, SlotLineOverTheLimitStopsTheLoad) {
    const std::string mensagem =
        "A linha 2 do arquivo " + (m_pasta / "Veldra1.bin").string() +
        std::string(" tem mais de 4.194.304 caracteres e não pode ser lida. Corrija ou "
                    "apague essa linha."_w);
    m_pasta.escreve("Veldra1.bin", linhas({"05:123456110001", "06:" + std::string(5u << 20, 'N'), "07:X"}));
    TabelaParametros t;
    const auto r = carregaParametros(t, m_pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().mensagem(), mensagem);
    EXPECT_EQ(t[5], "123456110001");
    EXPECT_EQ(t[6], "");
    EXPECT_EQ(t[7], "");

    // A line the load skips may be of any length; a value of the limit is taken whole.
    const std::string noLimite(kLimiteLinha - 3, 'L');
    const auto lido = carrega(std::string(5u << 20, 'x') + "\r\n" + linhas({"06:" + noLimite}));
    EXPECT_EQ(lido[6], noLimite);

    // A file of one 5 MB line without a line end.
    m_pasta.escreve("Veldra1.bin", "06:" + std::string(5u << 20, 'N'));
    const auto so = carregaParametros(t, m_pasta.caminho());
    ASSERT_FALSE(so);
    EXPECT_NE(so.erro().mensagem().find("A linha 1 do arquivo "), std::string::npos);
}

// The rewrite copies the "9" lines: one over the limit leaves the file as it was.
TEST_F(Parametros, NineLineOverTheLimitLeavesTheFileAsItWas) {
    std::string conteudo = arquivoComPasta(m_pasta, {});
    for (int slot = 1; slot <= 30; ++slot) {
        if (slot != 16) {
            conteudo += linhaSlot(slot, "X") + "\r\n";
        }
    }
    auto t = carrega(conteudo);
    conteudo += "99:" + std::string(5u << 20, 'G');
    m_pasta.escreve("Veldra1.bin", conteudo);
    t[6] = "NOVO";
    const auto r = gravaParametros(t);
    ASSERT_FALSE(r);
    EXPECT_NE(r.erro().mensagem().find("A linha 31 do arquivo " + (m_pasta / "Veldra1.bin").string()),
              std::string::npos);
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), conteudo);
    EXPECT_FALSE(m_pasta.existe("veldra1.tmp"));
}

TEST_F(Parametros, MissingFileIsAnError) {
    TabelaParametros t;
    t[6] = "ANTES";
    const auto r = carregaParametros(t, m_pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_NE(r.erro().mensagem().find("Veldra1.bin"), std::string::npos);
    EXPECT_EQ(t[6], "ANTES");
}

TEST_F(Parametros, RewriteKeepsSlotLinesThenNineLinesInOrder) {
    std::string conteudo = arquivoComPasta(
        m_pasta,
        linhas({"98:0001AGENCIA CENTRO", "31:X", "00:X", "99:GRUPO01", "9 solto", "99:GRUPO02  DESCRICAO"}));
    conteudo += linhasSlots(30, valorDeTeste, 16);
    auto t = carrega(conteudo);
    t[6] = "NOVO NOME";
    ASSERT_TRUE(gravaParametros(t));
    std::string esperado = linhasSlots(30, [&](int slot) {
        return slot == 16 ? m_pasta.texto() : slot == 6 ? "NOVO NOME" : valorDeTeste(slot);
    });
    esperado += linhas({"98:0001AGENCIA CENTRO", "99:GRUPO01", "9 solto", "99:GRUPO02  DESCRICAO"});
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), esperado);
    EXPECT_FALSE(m_pasta.existe("veldra1.tmp"));
}

TEST_F(Parametros, EmptySlotEighteenAddsTheFourteenDefaultLines) {
    std::string conteudo = arquivoComPasta(m_pasta, linhas({"99:GRUPO01"}));
    conteudo += linhasSlots(
        17, [](int slot) { return slot == 17 ? "25" : "X"; }, 16);
    auto t = carrega(conteudo);
    ASSERT_TRUE(gravaParametros(t));
    const std::string novo = m_pasta.le("Veldra1.bin");
    const std::string cauda =
        linhas({"17:25", "17:20916/05/2008", "18:25", "19:00", "20:00", "21:00", "22:00", "23:00", "24:00",
                "25:00", "26:00", "27:00", "28:00", "29:00", "30:00", "99:GRUPO01"});
    ASSERT_GE(novo.size(), cauda.size());
    EXPECT_EQ(novo.substr(novo.size() - cauda.size()), cauda);
    // The next load takes the later slot 17 line.
    TabelaParametros recarregada;
    ASSERT_TRUE(carregaParametros(recarregada, m_pasta.caminho()));
    EXPECT_EQ(recarregada[17], "20916/05/2008");
    EXPECT_EQ(recarregada[18], "25");
}

TEST_F(Parametros, FewerThanSixteenSlotsLeaveTheFileAsItWas) {
    std::string conteudo = arquivoComPasta(m_pasta, {});
    conteudo += linhasSlots(15, [](int) { return "X"; });
    // 01-15 and 16: sixteen slots, replaced.
    auto t = carrega(conteudo);
    t[6] = "MUDOU";
    ASSERT_TRUE(gravaParametros(t));
    EXPECT_NE(m_pasta.le("Veldra1.bin").find("06:MUDOU\r\n"), std::string::npos);
    // Fifteen: the file stays.
    const std::string antes = m_pasta.le("Veldra1.bin");
    t[5].clear();
    t[6] = "DE NOVO";
    ASSERT_TRUE(gravaParametros(t));
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), antes);
    EXPECT_FALSE(m_pasta.existe("veldra1.tmp"));
}

// A value that would split its line, such as a name typed with a line break, is refused
// whole: no "16:" line of its own can point the program at another folder.
TEST_F(Parametros, ValueWithALineFeedLeavesTheFileAsItWas) {
    std::string conteudo = arquivoComPasta(m_pasta, {});
    conteudo += linhasSlots(
        30, [](int) { return "X"; }, 16);
    for (const std::string_view valor : {"EMPRESA\r\n16:/outra/", "EMPRESA\n", "\nEMPRESA"}) {
        auto t = carrega(conteudo);
        t[6] = std::string(valor);
        const auto r = gravaParametros(t);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.erro().mensagem(), "O parâmetro 06 tem uma quebra de linha e não pode ser gravado no "
                                       "arquivo de parâmetros; o arquivo ficou como estava."_w);
        EXPECT_EQ(m_pasta.le("Veldra1.bin"), conteudo);
        EXPECT_FALSE(m_pasta.existe("veldra1.tmp"));
    }
    // A CR inside a value stays in its line and comes back as it was.
    auto t = carrega(conteudo);
    t[6] = "A\rB";
    ASSERT_TRUE(gravaParametros(t));
    EXPECT_EQ(carrega(m_pasta.le("Veldra1.bin"))[6], "A\rB");
}

TEST_F(Parametros, FailedRewriteLeavesTheOldFileWhole) {
    std::string conteudo = arquivoComPasta(m_pasta, linhas({"99:GRUPO01"}));
    conteudo += linhasSlots(
        30, [](int) { return "X"; }, 16);
    auto t = carrega(conteudo);
    t[6] = "NAO GRAVADO";
    const auto r = gravaParametros(t, [](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(r);
    EXPECT_EQ(m_pasta.le("Veldra1.bin"), conteudo);
    EXPECT_FALSE(m_pasta.existe("veldra1.tmp"));
}

} // namespace
} // namespace veldra
