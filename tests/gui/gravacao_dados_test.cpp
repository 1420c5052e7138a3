// Saving a report's data from the program: each format read back as a user's program reads it
// (the CSV by a CSV reader, the spreadsheet by openpyxl with the program under pt_BR, the PDF
// by pdftotext against the report's body), a cancelled save and a destination that cannot be
// written leaving nothing behind and an earlier file as it was, and data files that changed
// since the report was shown.

#include "common/cp1252.h"
#include "common/dinheiro.h"
#include "dados_teste.h"
#include "falhas.h"
#include "gui/janela_principal.h"
#include "reports/escreve_relatorio.h"
#include "tools/gerador.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <regex>

namespace veldra::testes {
namespace {

namespace fs = std::filesystem;

const ComandoMenu kConcluidos{"RelatriodeLanamentosConcludos1", Qt::Key_I, {"01012025", "07122026"}};

// What the report's own body says: its count line and its total line.
struct Contas {
    std::size_t linhas = 0;
    Centavos total = 0;
    std::vector<std::string> corpo; // UTF-8
};

class Gravacao : public Relatorios {
protected:
    // The body of "Lançamentos Concluídos" for the scripted "now", as the program writes it.
    Contas contasDoRelatorio() {
        TabelaParametros tabela;
        EXPECT_TRUE(carregaParametros(tabela, m_pasta));
        PedidoRelatorio pedido;
        pedido.tipo = TipoRelatorio::Concluidos;
        pedido.de = "01/01/2025";
        pedido.ate = "07/12/2026";
        CorpoEmTexto corpo;
        EXPECT_TRUE(escreveCorpo(pedido, tabela, {"07/12/2026", m_plataforma.horaFixa}, corpo).completo);
        Contas contas;
        contas.corpo = linhasDoCorpo(corpo.texto());
        const std::regex contagem("^([0-9]+) lançamentos\\. *$");
        const std::regex total("^Total  R\\$ (.*)$");
        for (const auto& linha : contas.corpo) {
            std::smatch m;
            if (std::regex_match(linha, m, contagem)) {
                contas.linhas = std::stoul(m[1]);
            } else if (std::regex_match(linha, m, total)) {
                contas.total = centavosDe(QString::fromStdString(m[1]));
            }
        }
        EXPECT_GT(contas.linhas, 20u);
        return contas;
    }
};

TEST_F(Gravacao, EachFormatReadsBackAsTheReportSays) {
    geraDemo();
    const fs::path saidas = m_pasta / "saidas";
    fs::create_directory(saidas);
    acessa({[&](JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela, kConcluidos);
        ativa(janela);
        // The spreadsheet from the program as a Brazilian user runs it: a number printed the
        // C way would come out "1234,56" and the spreadsheet program would repair the file.
        const std::string anterior = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr)
            << "no pt_BR.UTF-8 locale (./test makes it)";
        char numero[16];
        std::snprintf(numero, sizeof numero, "%.2f", 1234.56);
        EXPECT_STREQ(numero, "1234,56");
        comandoDados(m_plataforma, janela, Qt::Key_X, saidas / "concluidos.xlsx");
        std::setlocale(LC_ALL, anterior.c_str());
        comandoDados(m_plataforma, janela, Qt::Key_C, saidas / "concluidos.csv");
        comandoDados(m_plataforma, janela, Qt::Key_P, saidas / "concluidos.pdf");
    }});
    EXPECT_TRUE(m_plataforma.mensagens.empty()) << m_plataforma.mensagens[0];
    const Contas contas = contasDoRelatorio();
    const std::vector<std::string> colunas{"Nome", "Conta", "Valor", "Data"};

    // CSV: a byte-order mark, CR LF, the column names, then the rows and nothing else.
    const CsvLido csv = leCsv(saidas / "concluidos.csv");
    EXPECT_TRUE(csv.bom);
    EXPECT_TRUE(csv.crlf);
    ASSERT_EQ(csv.linhas.size(), contas.linhas + 1);
    EXPECT_EQ(csv.linhas[0], colunas);
    Centavos soma = 0;
    for (std::size_t i = 1; i < csv.linhas.size(); ++i) {
        EXPECT_EQ(csv.linhas[i][2].find('.'), std::string::npos) << csv.linhas[i][2];
        soma += centavosDe(QString::fromStdString(csv.linhas[i][2]));
    }
    EXPECT_EQ(soma, contas.total);

    // The spreadsheet: the title block, the header, money as numbers, dates as dates,
    // accounts as text; the rows and their sum the report's.
    const QJsonArray planilhas = lePlanilhas(saidas / "concluidos.xlsx");
    ASSERT_EQ(planilhas.size(), 1);
    const QJsonObject folha = planilhas[0].toObject();
    EXPECT_EQ(folha["nome"].toString(), "Lançamentos");
    EXPECT_FALSE(folha["congelado"].isNull());
    EXPECT_FALSE(folha["filtro"].isNull());
    const QJsonArray linhas = folha["linhas"].toArray();
    EXPECT_TRUE(linhas[0].toArray()[0].toObject()["v"].toString().contains("LANÇAMENTOS CONCLUÍDOS"));
    EXPECT_EQ(linhas[2].toArray()[0].toObject()["v"].toString(), "Período: 01/01/2025 a 07/12/2026");
    int cabecalho = -1;
    for (int i = 0; i < linhas.size() && cabecalho < 0; ++i) {
        const QJsonArray l = linhas[i].toArray();
        if (!l.isEmpty() && !l[0].isNull() && l[0].toObject()["v"].toString() == "Nome") {
            cabecalho = i;
        }
    }
    ASSERT_GE(cabecalho, 0);
    double somaPlanilha = 0;
    std::size_t dados = 0;
    for (int i = cabecalho + 1; i < linhas.size() && !linhas[i].toArray()[0].isNull(); ++i, ++dados) {
        const QJsonArray l = linhas[i].toArray();
        EXPECT_EQ(l[1].toObject()["t"].toString(), "texto");
        EXPECT_EQ(l[2].toObject()["t"].toString(), "numero") << i;
        EXPECT_EQ(l[3].toObject()["t"].toString(), "data") << i;
        somaPlanilha += l[2].toObject()["v"].toDouble();
    }
    EXPECT_EQ(dados, contas.linhas);
    EXPECT_EQ(std::llround(somaPlanilha * 100), contas.total);

    // The PDF: the title and inputs on the first page, the body's lines in order, "Página N
    // de M" at the foot of every page.
    const auto paginas = paginasDoPdf(saidas / "concluidos.pdf");
    ASSERT_GE(paginas.size(), 2u) << "a body of " << contas.corpo.size() << " lines";
    std::vector<std::string> texto;
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        std::vector<std::string> linhasPagina;
        for (const auto& l : paginas[p]) {
            if (!l.empty()) {
                linhasPagina.push_back(l);
            }
        }
        ASSERT_FALSE(linhasPagina.empty());
        const std::string& rodape = linhasPagina.back();
        EXPECT_EQ(rodape.substr(rodape.find_first_not_of(' ')),
                  "Página " + std::to_string(p + 1) + " de " + std::to_string(paginas.size()));
        linhasPagina.pop_back();
        if (p == 0) {
            ASSERT_GE(linhasPagina.size(), 4u);
            EXPECT_NE(linhasPagina[0].find("LANÇAMENTOS CONCLUÍDOS"), std::string::npos);
            EXPECT_EQ(linhasPagina[1], "Convênio: 654321 - DOCES DA VOVÓ LTDA");
            EXPECT_EQ(linhasPagina[2], "Período: 01/01/2025 a 07/12/2026");
            EXPECT_EQ(linhasPagina[3], "Gerado em 07/12/2026 14:05:33");
            linhasPagina.erase(linhasPagina.begin(), linhasPagina.begin() + 4);
        }
        for (const auto& l : linhasPagina) {
            texto.push_back(semBrancosRepetidos(l));
        }
    }
    std::vector<std::string> corpo;
    for (const auto& l : contas.corpo) {
        if (!l.empty()) {
            corpo.push_back(semBrancosRepetidos(l));
        }
    }
    EXPECT_EQ(texto, corpo);
}

enum class FalhaDestino { SomenteLeitura, PastaNoLugar, NomeComControle, DiscoCheio };

const char* nomeDa(FalhaDestino falha) {
    switch (falha) {
    case FalhaDestino::SomenteLeitura:
        return "SomenteLeitura";
    case FalhaDestino::PastaNoLugar:
        return "PastaNoLugar";
    case FalhaDestino::NomeComControle:
        return "NomeComControle";
    case FalhaDestino::DiscoCheio:
        break;
    }
    return "DiscoCheio";
}

struct Formato {
    const char* nome;
    Qt::Key tecla;
    const char* extensao;
    const char* rotulo; // of the progress dialog
};

void PrintTo(FalhaDestino falha, std::ostream* saida) {
    *saida << nomeDa(falha);
}
void PrintTo(const Formato& formato, std::ostream* saida) {
    *saida << formato.nome;
}

const Formato kFormatos[] = {{"Planilha", Qt::Key_X, "xlsx", "Gravando a planilha…"},
                             {"Csv", Qt::Key_C, "csv", "Gravando o CSV…"},
                             {"Pdf", Qt::Key_P, "pdf", "Gravando o PDF…"}};

class FalhaAoGravar : public Gravacao,
                      public ::testing::WithParamInterface<std::tuple<FalhaDestino, Formato>> {
protected:
    FalhaDestino falha() const { return std::get<0>(GetParam()); }
    const Formato& formato() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        Gravacao::SetUp();
        if (falha() == FalhaDestino::DiscoCheio) {
            m_disco.emplace(m_saidas);
        } else {
            fs::create_directory(m_saidas);
        }
    }

    fs::path destino() const {
        const std::string nome =
            std::string(falha() == FalhaDestino::NomeComControle ? "saida\tcom tab." : "saida.") +
            formato().extensao;
        return m_saidas / nome;
    }

    const fs::path m_saidas = m_pasta / "saidas";
    std::optional<DiscoCheio> m_disco;
    std::optional<PermissoesValem> m_permissoes;
};

// A destination that cannot be written: a message in Portuguese naming the file, nothing left
// in its folder, an earlier file of that name as it was; the same command works once the
// fault is gone.
TEST_P(FalhaAoGravar, MessageNamesTheFileAndNothingIsLeft) {
    geraDemo();
    if (falha() == FalhaDestino::PastaNoLugar) {
        fs::create_directory(destino());
    } else if (falha() != FalhaDestino::NomeComControle) {
        gravaTudo(destino(), "anterior");
    }
    const std::string nome = paraUtf8(nomeParaMensagem(destino()));
    std::string esperada;
    switch (falha()) {
    case FalhaDestino::SomenteLeitura:
        esperada = "Não foi possível gravar o arquivo " + nome + " (permissão negada).";
        break;
    case FalhaDestino::PastaNoLugar:
        esperada = "Não foi possível substituir o arquivo " + nome + " (é uma pasta).";
        break;
    case FalhaDestino::NomeComControle:
        esperada = "Não foi possível gravar o arquivo " + nome + " (nome de arquivo inválido).";
        break;
    case FalhaDestino::DiscoCheio:
        esperada = std::string("Não foi possível ") + (m_disco->real() ? "gravar" : "substituir") +
                   " o arquivo " + nome + " (disco cheio).";
        break;
    }
    acessa({[&](JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela, kConcluidos);
        ativa(janela);
        const auto antes = retrato(m_saidas);
        switch (falha()) {
        case FalhaDestino::SomenteLeitura:
            permissoes(m_saidas, 0555);
            m_permissoes.emplace(m_pasta);
            break;
        case FalhaDestino::DiscoCheio:
            m_disco->enche();
            m_plataforma.renomeacao = m_disco->antesDeRenomear();
            break;
        default:
            break;
        }
        comandoDados(m_plataforma, janela, formato().tecla, destino());
        m_permissoes.reset();
        m_plataforma.renomeacao = {};
        EXPECT_EQ(m_plataforma.mensagens, std::vector<std::string>{esperada});
        EXPECT_EQ(retrato(m_saidas), antes);

        // The fault gone, the same command saves the file.
        switch (falha()) {
        case FalhaDestino::SomenteLeitura:
            permissoes(m_saidas, 0755);
            break;
        case FalhaDestino::PastaNoLugar:
            fs::remove(destino());
            break;
        case FalhaDestino::DiscoCheio:
            m_disco->esvazia();
            break;
        case FalhaDestino::NomeComControle:
            return;
        }
        comandoDados(m_plataforma, janela, formato().tecla, destino());
        EXPECT_EQ(m_plataforma.mensagens.size(), 1u);
        EXPECT_GT(fs::file_size(destino()), 100u);
    }});
}

INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaAoGravar,
    ::testing::Combine(::testing::Values(FalhaDestino::SomenteLeitura, FalhaDestino::PastaNoLugar,
                                         FalhaDestino::NomeComControle, FalhaDestino::DiscoCheio),
                       ::testing::ValuesIn(kFormatos)),
    [](const auto& caso) {
        return std::string(nomeDa(std::get<0>(caso.param))) + "_" + std::get<1>(caso.param).nome;
    });

// "Cancelar" on the progress dialog of a long save: no file, no work file, the earlier file
// of that name as it was, no message; the windows went on being served meanwhile.
class CancelaGravacao : public Gravacao, public ::testing::WithParamInterface<Formato> {};

TEST_P(CancelaGravacao, LeavesNothingBehind) {
    const Formato& formato = GetParam();
    const fs::path destino = m_pasta / "saidas" / (std::string("todos.") + formato.extensao);
    gerador::Opcoes opcoes;
    opcoes.pasta = m_pasta;
    // Enough rows for the export to outlast the wait before the progress dialog shows: the
    // spreadsheet is written some ten times as fast as the PDF.
    opcoes.lancamentos = formato.tecla == Qt::Key_X ? 2000000 : 200000;
    ASSERT_TRUE(gerador::geraPasta(opcoes));
    const fs::path saidas = m_pasta / "saidas";
    fs::create_directory(saidas);
    gravaTudo(destino, "anterior");
    bool cancelou = false;
    int voltas = 0;
    acessa({[&](JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela,
                       {"Relatriodetodoslanamentos1", Qt::Key_unknown, {"01012000", "31122099"}});
        ativa(janela);
        const auto antes = retrato(saidas);
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            ++voltas;
            auto* dialogo = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialogo == nullptr || !dialogo->isVisible() || cancelou) {
                return;
            }
            EXPECT_EQ(dialogo->labelText(), formato.rotulo);
            cancelou = true;
            QTest::mouseClick(dialogo->findChild<QPushButton*>(), Qt::LeftButton);
        });
        relogio.start(20);
        comandoDados(m_plataforma, janela, formato.tecla, destino);
        relogio.stop();
        EXPECT_EQ(retrato(saidas), antes);
    }});
    EXPECT_TRUE(cancelou) << "the progress dialog never showed";
    EXPECT_GT(voltas, 10) << "the event loop stood still";
    EXPECT_EQ(conteudoDe(destino), "anterior");
    EXPECT_TRUE(m_plataforma.mensagens.empty()) << m_plataforma.mensagens[0];
}

// The CSV of the same report is written before the progress dialog would show.
INSTANTIATE_TEST_SUITE_P(Formatos, CancelaGravacao, ::testing::Values(kFormatos[0], kFormatos[2]),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The entries changed after the report was shown: the user is told once, and what is saved
// is the data as it is now, made now.
TEST_F(Gravacao, DataChangedSinceTheReportIsToldAndReadAgain) {
    geraDemo();
    const fs::path saidas = m_pasta / "saidas";
    fs::create_directory(saidas);
    acessa({[&](JanelaPrincipal& janela) {
        executaComando(m_plataforma, janela, kConcluidos);
        ativa(janela);
        const std::string lancamentos = conteudoDe(m_pasta / "Veldra3.bin");
        escreve("Veldra3.bin", lancamentos + lancamentos);
        m_plataforma.horaFixa = "15:00:00";
        comandoDados(m_plataforma, janela, Qt::Key_C, saidas / "1.csv");
        comandoDados(m_plataforma, janela, Qt::Key_X, saidas / "2.xlsx");
    }});
    EXPECT_EQ(m_plataforma.mensagens,
              std::vector<std::string>{
                  "Os arquivos de dados foram alterados depois que este relatório foi gerado.\r"
                  "Os dados serão lidos de novo, como estão agora."});
    escreve("Veldra3.bin",
            conteudoDe(m_pasta / "Veldra3.bin").substr(0, conteudoDe(m_pasta / "Veldra3.bin").size() / 2));
    const Contas contas = contasDoRelatorio();
    EXPECT_EQ(leCsv(saidas / "1.csv").linhas.size(), 2 * contas.linhas + 1);
    const QJsonArray linhas = lePlanilhas(saidas / "2.xlsx")[0].toObject()["linhas"].toArray();
    EXPECT_EQ(linhas[3].toArray()[0].toObject()["v"].toString(), "Gerado em 07/12/2026 15:00:00");
}

} // namespace
} // namespace veldra::testes
