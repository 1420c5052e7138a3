// The program entry, the parameter import and the date checks of the access screen.

#include "ambiente.h"
#include "gui/dialogo_confirmacao.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"

#include <QApplication>
#include <QLabel>

namespace veldra::testes {
namespace {

using Inicio = Programa;

TEST_F(Inicio, AnotherProgramsWindowIsBroughtForwardAndNothingIsCreated) {
    const auto antes = QApplication::topLevelWidgets().size();
    m_plataforma.outraInstancia = true;
    EXPECT_EQ(iniciaPrograma(m_plataforma, m_pasta), nullptr);
    EXPECT_EQ(m_plataforma.janelasTrazidas, 1);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    EXPECT_TRUE(m_plataforma.entradas.empty());
}

// The program folder is made ready (created, the demo written) only once no other program
// was found, and a folder that cannot be made ready leaves no window.
TEST_F(Inicio, TheFolderIsPreparedAfterTheSingleInstanceTestAndARefusalCreatesNoWindow) {
    const auto antes = QApplication::topLevelWidgets().size();
    int preparos = 0;
    m_plataforma.outraInstancia = true;
    EXPECT_EQ(iniciaPrograma(m_plataforma, m_pasta, [&] { return ++preparos > 0; }), nullptr);
    EXPECT_EQ(preparos, 0);

    m_plataforma.outraInstancia = false;
    EXPECT_EQ(iniciaPrograma(m_plataforma, m_pasta, [&] { return ++preparos < 0; }), nullptr);
    EXPECT_EQ(preparos, 1);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    EXPECT_TRUE(m_plataforma.entradas.empty());

    criaConvenio();
    m_janelas = iniciaPrograma(m_plataforma, m_pasta, [&] { return ++preparos > 0; });
    ASSERT_NE(m_janelas, nullptr);
    EXPECT_EQ(preparos, 2);
    processaEventos();
    EXPECT_TRUE(m_janelas->acesso().isVisible());
}

TEST_F(Inicio, SixWindowsAreCreatedAndOnlyTheAccessScreenIsShown) {
    criaConvenio();
    inicia();
    QStringList criadas;
    for (const QWidget* janela : QApplication::allWidgets()) {
        if (janela->isWindow() && janela->objectName().startsWith("TForm")) {
            criadas.append(janela->objectName());
            EXPECT_EQ(janela->isVisible(), janela->objectName() == "TForm7")
                << janela->objectName().toStdString();
        }
    }
    criadas.sort();
    EXPECT_EQ(criadas, (QStringList{"TForm1", "TForm16", "TForm30", "TForm7", "TForm8", "TForm9"}));
}

struct CasoImportacao {
    const char* nome;
    bool sim;
};

void PrintTo(const CasoImportacao& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class Importacao : public Programa, public ::testing::WithParamInterface<CasoImportacao> {};

TEST_P(Importacao, ParameterLinesAreReplacedAndTheDataFilesEmptiedOnlyOnSim) {
    criaConvenio();
    escreve("Veldra2.bin", "CLIENTE\r\n");
    escreve("Veldra3.bin", "LANCAMENTO\r\n");
    escreve("cliente.txt", "06:NOVO NOME\r\n");
    QString pergunta;
    m_plataforma.aoExibir([&](QWidget& janela) {
        pergunta = componente<QLabel>(janela, "Label1").text();
        clica(janela, GetParam().sim ? "BitBtn1" : "BitBtn2");
    });
    inicia();

    EXPECT_EQ(pergunta, "Posso Excluir os lançamentos e clientes ?");
    EXPECT_EQ(m_plataforma.modais, std::vector<std::string>{"TForm16"});
    EXPECT_EQ(linhasDe(m_pasta / "Veldra1.bin")[5], "06:NOVO NOME");
    EXPECT_EQ(linhasDe(m_pasta / "Veldra1.bin").size(), 34u);
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "cliente.txt"));
    EXPECT_EQ(conteudoDe(m_pasta / "Veldra2.bin"), GetParam().sim ? "" : "CLIENTE\r\n");
    EXPECT_EQ(conteudoDe(m_pasta / "Veldra3.bin"), GetParam().sim ? "" : "LANCAMENTO\r\n");
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_FALSE(m_plataforma.encerrado);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Versão: 2.8");
}

INSTANTIATE_TEST_SUITE_P(Resposta, Importacao,
                         ::testing::Values(CasoImportacao{"Sim", true}, CasoImportacao{"Nao", false}),
                         [](const auto& teste) { return std::string(teste.param.nome); });

TEST_F(Inicio, ClosingTheQuestionCountsAsNao) {
    criaConvenio();
    escreve("Veldra2.bin", "CLIENTE\r\n");
    escreve("cliente.txt", "31:X\r\n");
    m_plataforma.aoExibir([](QWidget& janela) { janela.close(); });
    inicia();
    EXPECT_EQ(conteudoDe(m_pasta / "Veldra2.bin"), "CLIENTE\r\n");
    EXPECT_EQ(linhasDe(m_pasta / "Veldra1.bin").size(), 34u);
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "cliente.txt"));
}

TEST_F(Inicio, GarbageInTheImportFileDoesNotBreakTheStart) {
    criaConvenio();
    escreve("cliente.txt", "\x01\xFF\xFE garbage\r\n\r\n9\r\nzz:\x80\x81\r\n");
    m_plataforma.aoExibir([](QWidget& janela) { clica(janela, "BitBtn2"); });
    inicia();
    EXPECT_TRUE(m_plataforma.mensagens.empty());
    EXPECT_FALSE(std::filesystem::exists(m_pasta / "cliente.txt"));
    EXPECT_EQ(linhasDe(m_pasta / "Veldra1.bin").size(), 34u);
    EXPECT_EQ(componente<QLabel>(m_janelas->acesso(), "Label7").text(), "Versão: 2.8");
}

struct CasoData {
    const char* padrao;
    Data hoje;
    int mensagem; // 0 none, 1 format, 2 date
};

void PrintTo(const CasoData& caso, std::ostream* saida) {
    *saida << caso.padrao << " em " << formataData(caso.hoje);
}

class VerificacaoDeData : public Programa, public ::testing::WithParamInterface<CasoData> {};

TEST_P(VerificacaoDeData, ShortDateFormatAndSystemDate) {
    const CasoData& caso = GetParam();
    criaConvenio();
    m_plataforma.padraoData = caso.padrao;
    m_plataforma.hojeFixo = caso.hoje;
    inicia();
    const std::vector<std::string> esperadas[] = {
        {},
        {"Atenção:\rA data do seu sistema não está configurada\rpara a correta utilização deste programa.\r"
         "Por favor, configure para o formato  DD/MM/AAAA ou dd/mm/yyyy."},
        {"Atenção:\rA data do seu sistema não está correta\rPor favor, acerte e deixe no formato  DD/MM/AAAA "
         "ou "
         "dd/mm/yyyy."},
    };
    EXPECT_EQ(m_plataforma.mensagens, esperadas[caso.mensagem]);
    EXPECT_EQ(m_plataforma.encerrado, caso.mensagem != 0);
    // Files made before the checks stay.
    EXPECT_TRUE(std::filesystem::exists(m_pasta / "manual.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VerificacaoDeData,
    ::testing::Values(CasoData{"dd/MM/yyyy", {2026, 12, 7}, 0}, CasoData{"yyyy-MM-dd", {2026, 12, 7}, 1},
                      CasoData{"d/M/yyyy", {2026, 3, 5}, 1}, CasoData{"d/M/yyyy", {2026, 12, 15}, 0},
                      CasoData{"MM-dd-yyyy", {2026, 12, 15}, 1}, CasoData{"MM/dd/yyyy", {2014, 1, 7}, 0},
                      CasoData{"MM/dd/yyyy", {2014, 1, 6}, 2}, CasoData{"MM/dd/yyyy", {2014, 6, 30}, 0},
                      CasoData{"dd/MM/yyyy", {2014, 6, 30}, 2}, CasoData{"dd/MM/yyyy", {2014, 7, 1}, 0}));

} // namespace
} // namespace veldra::testes
