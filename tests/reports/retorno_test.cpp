#include "common/cp1252.h"
#include "reports/retorno.h"

#include <gtest/gtest.h>
#include <ostream>

namespace veldra {
namespace {

struct CasoCodigo {
    std::string_view codigo;
    ModoConvenio modo;
    std::string_view texto; // Windows-1252
};

void PrintTo(const CasoCodigo& c, std::ostream* os) {
    *os << '"' << c.codigo << '"' << static_cast<char>(c.modo);
}

class MensagemRetornoTabela : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(MensagemRetornoTabela, GivesTheTextOfTheCode) {
    const auto& c = GetParam();
    EXPECT_EQ(MensagemRetorno(c.codigo, c.modo), c.texto) << c.codigo;
}

constexpr auto D = ModoConvenio::Debito;
constexpr auto F = ModoConvenio::Folha;

INSTANTIATE_TEST_SUITE_P(
    Codigos, MensagemRetornoTabela,
    ::testing::Values(CasoCodigo{"00", D, " Débito efetuado com sucesso."_w},
                      CasoCodigo{"00", F, " Crédito efetuado com sucesso."_w},
                      // A blank and a zero are rejected by the listings but still read as 0.
                      CasoCodigo{" 0", D, " Débito efetuado com sucesso."_w},
                      CasoCodigo{"05", D, "Insuficiência de Fundos"_w},
                      CasoCodigo{"5", F, "Insuficiência de Fundos"_w},
                      CasoCodigo{"A1", D, "Número Remessa Inválido"_w},
                      CasoCodigo{"75", D, " Cód. de ocorrência desconhecido (75)"_w},
                      CasoCodigo{"98", D, " Cód. de ocorrência desconhecido (98)"_w},
                      CasoCodigo{"BD", D, "Débito rejeitado, procure a agência"_w},
                      CasoCodigo{"bd", D, " Cód. de ocorrência desconhecido (999)"_w},
                      CasoCodigo{"", D, " Cód. de ocorrência desconhecido (999)"_w},
                      CasoCodigo{"11", D, "Agência Inválida"_w}, CasoCodigo{"57", D, "Agência Invalida"_w},
                      CasoCodigo{"10", D, "Tipo de Operação Inválido"_w},
                      CasoCodigo{"56", D, "Tipo de Operação Inválido"_w},
                      CasoCodigo{"99", D, "Cancelamento Conforme Solicitado"_w},
                      CasoCodigo{"100", D, "Código DOC Favorecido Inválido"_w},
                      CasoCodigo{"0100", D, "Código DOC Favorecido Inválido"_w},
                      CasoCodigo{"101", D, " Cód. de ocorrência desconhecido (101)"_w},
                      CasoCodigo{"12345678901234567890", D,
                                 " Cód. de ocorrência desconhecido (12345678901234567890)"_w}));

TEST(MensagemRetorno, EveryCodeOfTwoDigitsHasAText) {
    int semLinha = 0;
    for (int n = 0; n < 100; ++n) {
        const std::string codigo{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        const std::string texto = MensagemRetorno(codigo, D);
        ASSERT_FALSE(texto.empty()) << codigo;
        if (texto.starts_with(" Cód. de ocorrência desconhecido"_w)) {
            ++semLinha;
        }
    }
    EXPECT_EQ(semLinha, 2); // 75 and 98
}

TEST(MensagemRetorno, AppendsToTheLine) {
    std::string linha = "X ";
    acrescentaMensagemRetorno(linha, "02", D);
    EXPECT_EQ(linha, "X Arquivo sem HEADER");
}

} // namespace
} // namespace veldra
