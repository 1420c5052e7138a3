// Reports run from the windows on bad input: each gives a clear message or a correct page,
// never a crash, and when no page is made the previous Relatorio.html stays as it was.

#include "common/cp1252.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "relatorios_teste.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <random>
#include <utility>

namespace veldra::testes {
namespace {

const std::string kPaginaAnterior = "<html>a página do relatório anterior</html>\r\n";

class EntradaRuim : public Relatorios {
protected:
    void SetUp() override {
        Relatorios::SetUp();
        geraDemo();
        escreve("Relatorio.html", kPaginaAnterior);
    }

    // No page: the message, the previous page as it was, no body file left behind (a folder
    // of that name is the user's, not the report's).
    void esperaSemPagina(const std::string& trechoDaMensagem) {
        EXPECT_TRUE(m_plataforma.paginas.empty());
        ASSERT_EQ(m_plataforma.mensagens.size(), 1u);
        EXPECT_NE(m_plataforma.mensagens[0].find(trechoDaMensagem), std::string::npos)
            << m_plataforma.mensagens[0];
        EXPECT_FALSE(std::filesystem::is_regular_file(m_pasta / "relatorio.tmp"));
    }
};

// What goes wrong in the folders, and the report that meets it.
struct CasoArquivo {
    const char* nome;
    std::function<void(const std::filesystem::path& pasta)> estraga;
    const char* item;
    bool periodo;
    const char* trecho;         // of the message
    bool paginaEhPasta = false; // Relatorio.html is the folder the case made, not a page
};

namespace fs = std::filesystem;

const CasoArquivo kCasosArquivo[] = {
    {"EntryFileDeletedAfterStartUp", [](const fs::path& p) { fs::remove(p / "Veldra3.bin"); },
     "RelatriodoArquivoaserGeradoTodos1", false, "Veldra3.bin não foi encontrado"},
    {"ClientFileDeletedAfterStartUp", [](const fs::path& p) { fs::remove(p / "Veldra2.bin"); },
     "RelatriodeClientes1", false, "Veldra2.bin não foi encontrado"},
    {"ParameterFileDeletedAfterStartUp", [](const fs::path& p) { fs::remove(p / "Veldra1.bin"); },
     "Relatriodeagncias1", false, "Veldra1.bin não foi encontrado"},
    {"EntryFileThatIsAFolder",
     [](const fs::path& p) {
         fs::remove(p / "Veldra3.bin");
         fs::create_directory(p / "Veldra3.bin");
     },
     "Relatriodetodoslanamentos1", true, "Veldra3.bin"},
    {"PageThatIsAFolder",
     [](const fs::path& p) {
         fs::remove(p / "Relatorio.html");
         fs::create_directory(p / "Relatorio.html");
     },
     "Relatriodegrupos1", false, "Relatorio.html", true},
    {"BodyFileThatIsAFolder", [](const fs::path& p) { fs::create_directory(p / "relatorio.tmp"); },
     "Relatriodegrupos1", false, "relatorio.tmp"},
};

class ArquivoRuim : public EntradaRuim, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoRuim, GivesItsMessageAndKeepsThePreviousPage) {
    const CasoArquivo& c = GetParam();
    acessa({[&](JanelaPrincipal& janela) {
        c.estraga(m_pasta);
        if (c.periodo) {
            m_plataforma.aoExibir(digitaPeriodo("01102026", "07122026"));
        }
        escolheNoMenu(janela, c.item);
        if (c.paginaEhPasta) {
            EXPECT_TRUE(fs::is_directory(m_pasta / "Relatorio.html"));
            // No folder left where the main window removes its page when it closes.
            fs::remove(m_pasta / "Relatorio.html");
        } else {
            EXPECT_EQ(paginaPrograma(), kPaginaAnterior);
        }
        EXPECT_FALSE(fs::is_regular_file(m_pasta / "relatorio.tmp"));
    }});
    esperaSemPagina(c.trecho);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArquivoRuim, ::testing::ValuesIn(kCasosArquivo),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(EntradaRuim, EntryWithABadDateInAPeriodReport) {
    std::string lancamentos = conteudoDe(m_pasta / "Veldra3.bin");
    std::string ruim = "MARIA DA DATA ERRADA";
    ruim.resize(40, ' ');
    ruim += "31/02/2026" + std::string("0104001000123450") + "0000012345";
    ruim.resize(122, ' ');
    lancamentos += ruim + "\r\n";
    escreve("Veldra3.bin", lancamentos);
    const std::size_t numero =
        static_cast<std::size_t>(std::count(lancamentos.begin(), lancamentos.end(), '\n'));
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.aoExibir(digitaPeriodo("01102026", "07122026"));
        escolheNoMenu(janela, "Relatriodetodoslanamentos1");
        EXPECT_EQ(paginaPrograma(), kPaginaAnterior);
    }});
    esperaSemPagina("Veldra3.bin");
    // The file, the line and the text that is no date.
    EXPECT_EQ(m_plataforma.mensagens[0],
              "Data inválida na linha " + std::to_string(numero) + " de Veldra3.bin: \"31/02/2026\"");
    const PaginaFerramenta ferramentaRuim = ferramenta({"todos", "01/10/2026", "07/12/2026"});
    EXPECT_EQ(ferramentaRuim.status, 1);
    EXPECT_EQ(comoNaFerramenta(m_plataforma.mensagens), ferramentaRuim.mensagens);
}

TEST_F(EntradaRuim, RemittanceFileOfRandomBytes) {
    std::mt19937 aleatorio(20261207);
    std::string bytes(256 * 1024, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(aleatorio() & 0xFF);
    }
    // Some lines that begin like the records the report reads.
    for (std::size_t i = 0; i + 200 < bytes.size(); i += 997) {
        bytes[i] = '\n';
        bytes[i + 1] = "AEZ"[i % 3];
    }
    escreve("aleatorio.rem", bytes);
    std::string pagina;
    acessa({[&](JanelaPrincipal& janela) {
        m_plataforma.respondeArquivo(m_pasta / "aleatorio.rem");
        escolheNoMenu(janela, "Relatriodearquivogerado1");
        pagina = paginaPrograma();
    }});
    const PaginaFerramenta esperada = ferramenta({"arquivo-gerado", (m_pasta / "aleatorio.rem").string()});
    EXPECT_EQ(comoNaFerramenta(m_plataforma.mensagens), esperada.mensagens);
    EXPECT_EQ(esperada.status, 0);
    EXPECT_EQ(m_plataforma.paginas.size(), 1u);
    EXPECT_TRUE(mesmosBytes(esperada.pagina, pagina));
}

TEST_F(EntradaRuim, ClientListOfFiftyThousandNames) {
    // Each list in alphabetical order, case and accents aside, so that the names' order is
    // known: by first name, then surname, then number (five digits). Line i holds first name
    // i % 9, surname (i / 9) % 5 and number 50000 - i, so the file is in no order at all.
    const char* const prenomes[] = {"Ângela", "ÉRICA", "INÊS",   "JOÃO", "josé",
                                    "MARIA",  "ÑANDU", "ÚRSULA", "ZÉLIA"};
    const char* const sobrenomes[] = {"ARAÚJO-LIMA", "CONCEIÇÃO", "d'Ávila", "FALCÃO", "GONÇALVES"};
    std::string clientes;
    constexpr int kQuantos = 50000;
    for (int i = 0; i < kQuantos; ++i) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%05d", kQuantos - i);
        std::string nome =
            deUtf8(std::string(prenomes[i % 9]) + " " + sobrenomes[(i / 9) % 5] + " " + numero);
        nome.resize(40, ' ');
        clientes += nome + "0104001000123450" + std::string(25, ' ') + "GRUPO01   \r\n";
    }
    escreve("Veldra2.bin", clientes);
    std::string pagina;
    std::string ultimo;
    acessa({[&](JanelaPrincipal& janela) {
        JanelaExtratoCliente& extrato = m_janelas->extrato();
        QElapsedTimer relogio;
        relogio.start();
        escolheNoMenu(janela, "RelatriodoslanamentosdeumCLIENTE1");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == extrato.windowHandle(); }));
        std::printf("statement window with %d names on view in %lld ms\n", kQuantos,
                    static_cast<long long>(relogio.elapsed()));
        auto& lista = componente<QComboBox>(extrato, "Combo1");
        ASSERT_EQ(lista.count(), kQuantos);
        // Ângela ARAÚJO-LIMA comes from lines 0, 45, ... 49995 (1112 names, numbers 50000
        // down to 5); Ângela CONCEIÇÃO from lines 9, 54, ... 49959 (numbers from 41); ZÉLIA
        // GONÇALVES, last, from lines 44, 89, ... 49994 (numbers 6 to 49956).
        const std::pair<int, const char*> esperados[] = {
            {0, "Ângela ARAÚJO-LIMA 00005"},        {1, "Ângela ARAÚJO-LIMA 00050"},
            {1111, "Ângela ARAÚJO-LIMA 50000"},     {1112, "Ângela CONCEIÇÃO 00041"},
            {1113, "Ângela CONCEIÇÃO 00086"},       {kQuantos - 2, "ZÉLIA GONÇALVES 49911"},
            {kQuantos - 1, "ZÉLIA GONÇALVES 49956"}};
        for (const auto& [indice, nome] : esperados) {
            EXPECT_EQ(lista.itemText(indice).trimmed(), QString::fromUtf8(nome)) << indice;
        }
        lista.setFocus();
        QTest::keyClick(&lista, Qt::Key_End);
        ultimo = lista.currentText().trimmed().toStdString();
        relogio.restart();
        clica(extrato, "BitBtn1");
        std::printf("statement page in %lld ms\n", static_cast<long long>(relogio.elapsed()));
        pagina = paginaPrograma();
        clica(extrato, "BitBtn2");
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_TRUE(mesmosBytes(ferramenta({"cliente", ultimo}).pagina, pagina));
}

} // namespace
} // namespace veldra::testes
