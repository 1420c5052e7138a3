// Reports over an entry file of several pieces: the body and the CSV written in pieces on
// several threads equal, byte for byte, those of one pass over the file (a report whose
// progress is followed is read in one pass), and an error names the same line.

#include "common/cp1252.h"
#include "data/andamento.h"
#include "data/parametros.h"
#include "pasta_teste.h"
#include "reports/corpo.h"
#include "reports/formato_csv.h"
#include "reports/formato_texto.h"
#include "reports/monta_relatorio.h"
#include "tools/gerador.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

const Agora kAgora{"07/12/2026", "14:05:33"};

struct Corpo {
    DesfechoRelatorio desfecho;
    std::string texto;
};

// The body, or the CSV (`F`); read in one pass when a progress is followed.
template <class F>
Corpo saidaDe(const PedidoRelatorio& pedido, const TabelaParametros& tabela, bool umaPassada) {
    CorpoEmTexto corpo;
    F formato(corpo);
    Andamento andamento;
    Corpo c{montaRelatorio(pedido, tabela, kAgora, formato, umaPassada ? &andamento : nullptr), {}};
    c.texto = corpo.texto();
    return c;
}

Corpo corpoDe(const PedidoRelatorio& pedido, const TabelaParametros& tabela, bool umaPassada) {
    return saidaDe<FormatoTexto>(pedido, tabela, umaPassada);
}

class LeituraEmPartes : public ::testing::Test {
protected:
    void SetUp() override {
        gerador::Opcoes opcoes;
        opcoes.pasta = m_pasta.caminho();
        opcoes.lancamentos = 60'000; // about 7 MB: several pieces
        opcoes.hoje = {2026, 12, 7};
        ASSERT_TRUE(gerador::geraPasta(opcoes));
        // Control bytes in a name far into the file: blanks in the body, as in one pass.
        std::string entradas = testes::leTudo(m_pasta / "Veldra3.bin");
        const std::size_t linha = posicaoDaLinha(entradas, 45'000);
        entradas[linha + 2] = '\t';
        entradas[linha + 3] = '\r';
        m_pasta.escreve("Veldra3.bin", entradas);
        ASSERT_TRUE(carregaParametros(m_tabela, m_pasta.caminho()));
    }

    // Where line `numero` (1-based) begins.
    static std::size_t posicaoDaLinha(const std::string& texto, int numero) {
        std::size_t pos = 0;
        for (int i = 1; i < numero; ++i) {
            pos = texto.find('\n', pos) + 1;
        }
        return pos;
    }

    testes::PastaTeste m_pasta{"leitura-em-partes"};
    TabelaParametros m_tabela;
};

const TipoRelatorio kListagens[] = {TipoRelatorio::Todos,      TipoRelatorio::Concluidos,
                                    TipoRelatorio::Rejeitados, TipoRelatorio::Pendentes,
                                    TipoRelatorio::Removidos,  TipoRelatorio::Motivos};

// The body and the CSV of a request, in pieces and in one pass.
void confereEmPartes(const PedidoRelatorio& pedido, const TabelaParametros& tabela) {
    const std::string caso = std::to_string(static_cast<int>(pedido.tipo)) + " " + pedido.de + pedido.data;
    const Corpo emPartes = corpoDe(pedido, tabela, false);
    const Corpo umaPassada = corpoDe(pedido, tabela, true);
    ASSERT_TRUE(umaPassada.desfecho.completo) << caso;
    EXPECT_TRUE(emPartes.desfecho.completo) << caso;
    EXPECT_GT(umaPassada.texto.size(), 1000u) << caso;
    EXPECT_TRUE(emPartes.texto == umaPassada.texto) << caso;
    const Corpo csv = saidaDe<FormatoCsv>(pedido, tabela, false);
    EXPECT_TRUE(csv.texto == saidaDe<FormatoCsv>(pedido, tabela, true).texto) << caso;
    EXPECT_GT(csv.texto.size(), 100u) << caso;
}

TEST_F(LeituraEmPartes, BodyEqualsOnePass) {
    for (const auto tipo : kListagens) {
        for (const auto& [de, ate] : {std::pair{"01/01/2026", "31/12/2026"}, {"15/10/2026", "16/10/2026"}}) {
            PedidoRelatorio pedido;
            pedido.tipo = tipo;
            pedido.de = de;
            pedido.ate = ate;
            confereEmPartes(pedido, m_tabela);
        }
    }
    // The reports of a day, of what is still to be sent, and of one client.
    const std::string dia = testes::leTudo(m_pasta / "Veldra3.bin").substr(40, 10);
    const std::string cliente = testes::leTudo(m_pasta / "Veldra3.bin").substr(0, 40);
    const auto pedido = [](TipoRelatorio tipo, std::string PedidoRelatorio::*campo, std::string valor) {
        PedidoRelatorio p;
        p.tipo = tipo;
        p.*campo = std::move(valor);
        return p;
    };
    const PedidoRelatorio pedidos[] = {
        pedido(TipoRelatorio::AGerarData, &PedidoRelatorio::data, dia),
        pedido(TipoRelatorio::AGerarTodos, &PedidoRelatorio::dataEvento, "07/12/2026"),
        pedido(TipoRelatorio::Movimento, &PedidoRelatorio::data, dia),
        pedido(TipoRelatorio::Cliente, &PedidoRelatorio::cliente, cliente),
    };
    for (const auto& p : pedidos) {
        confereEmPartes(p, m_tabela);
    }
}

TEST_F(LeituraEmPartes, ABadDateFarIntoTheFileIsNamedByItsLine) {
    std::string entradas = testes::leTudo(m_pasta / "Veldra3.bin");
    entradas.replace(posicaoDaLinha(entradas, 52'345) + 40, 10, "31/02/2026");
    m_pasta.escreve("Veldra3.bin", entradas);
    // Todos reads every line; the others only those of their status.
    for (const auto tipo : kListagens) {
        PedidoRelatorio pedido;
        pedido.tipo = tipo;
        pedido.de = "01/01/2026";
        pedido.ate = "31/12/2026";
        const Corpo emPartes = corpoDe(pedido, m_tabela, false);
        const Corpo umaPassada = corpoDe(pedido, m_tabela, true);
        EXPECT_EQ(emPartes.desfecho.completo, umaPassada.desfecho.completo) << static_cast<int>(tipo);
        EXPECT_EQ(emPartes.desfecho.mensagens, umaPassada.desfecho.mensagens);
        if (tipo == TipoRelatorio::Todos) {
            ASSERT_EQ(emPartes.desfecho.mensagens.size(), 1u);
            EXPECT_EQ(emPartes.desfecho.mensagens[0],
                      deUtf8("Data inválida na linha 52345 de Veldra3.bin: \"31/02/2026\""));
        }
    }
}

} // namespace
} // namespace veldra
