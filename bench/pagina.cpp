// veldra9-bench-pagina: how long the program's own page window takes with a big report page,
// beside the text box it used before. Run on a display (bench/pagina.sh starts Xvfb).
//
//     veldra9-bench-pagina [--vezes N] [--antigo] [--imprime [--pdf ARQUIVO]] MB...
//     veldra9-bench-pagina [--vezes N] [--antigo] [--imprime [--pdf ARQUIVO]] --pagina PAGINA
//
// For each size, writes a report page of about MB megabytes (escrevePagina over a body of
// the "Todos lançamentos" report's shape, whose last line is the only one that says "FIM DO
// RELATÓRIO") and measures, in milliseconds, the median of N runs of: the window from
// `mostra` to its first screen painted; Ctrl+End to the last line painted; a search from the
// first line for "fim do relatorio" until the last line is selected and painted. With
// --antigo, once: the old way, the page read whole into a QTextEdit, until painted. With
// --imprime, once: printing the whole page to a PDF file (kept as ARQUIVO with --pdf, for
// the last size); with --antigo too, the old printing through a QTextDocument. With --pagina,
// the same figures for a page already written (a report of the batch tool), the search
// looking for the text of its last line. Prints one line per figure.

#include "reports/pagina.h"

#include "common/cp1252.h"
#include "gui/janela_pagina.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/texto_qt.h"
#include "platform/visor_texto.h"
#include "reports/texto_pagina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QStringTokenizer>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace veldra;
using Relogio = std::chrono::steady_clock;

// Shows nothing and answers nothing: the window under test needs none of it.
class PlataformaBench final : public Plataforma {
public:
    void mensagem(std::string_view texto) override {
        std::fprintf(stderr, "mensagem: %s\n", paraUtf8(texto).c_str());
    }
    std::string entrada(std::string_view, std::string_view, std::string_view padrao) override {
        return std::string(padrao);
    }
    std::optional<std::filesystem::path> escolheArquivo(std::string_view, std::string_view,
                                                        const std::filesystem::path&) override {
        return {};
    }
    std::optional<std::filesystem::path> escolheArquivoParaGravar(std::string_view, std::string_view,
                                                                  const std::filesystem::path&) override {
        return {};
    }
    std::filesystem::path pastaDocumentos() override { return std::filesystem::temp_directory_path(); }
    void abrePagina(const std::filesystem::path&, std::string_view) override {}
    void exibeModal(QWidget&) override {}
    Data hoje() override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
    std::string horaAtual() override {
        return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
    }
    std::string padraoDataCurta() override { return "dd/MM/yyyy"; }
    void encerraPrograma() override {}
    bool trazOutraInstancia() override { return false; }
};

// Counts the paintings of a widget.
class ContaPinturas final : public QObject {
public:
    int pinturas = 0;
    bool eventFilter(QObject*, QEvent* evento) override {
        pinturas += evento->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

double ms(Relogio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void processa() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until `feito` holds, for at most a minute.
bool espera(const std::function<bool()>& feito) {
    const auto limite = Relogio::now() + std::chrono::minutes(1);
    while (!feito()) {
        if (Relogio::now() > limite) {
            return false;
        }
        processa();
    }
    return true;
}

// A report page of about `megabytes`, written by the page builder into `pasta`.
std::filesystem::path escreveRelatorio(const std::filesystem::path& pasta, double megabytes) {
    std::vector<std::string> nomes;
    for (const char* nome : {"LUÍS ESTÊVÃO ASSUNÇÃO", "INÊS LIMA", "BENEDITO DOS SANTOS",
                             "CONCEIÇÃO FERREIRA & FILHOS", "JOÃO GONÇALVES FALCÃO"}) {
        nomes.push_back(deUtf8(nome));
    }
    const auto alvo = static_cast<std::size_t>(megabytes * 1e6);
    std::string corpo = "NOME DO CLIENTE                        CONTA                VALOR    DATA\r\n" +
                        std::string(80, '_') + "\r\n";
    corpo.reserve(alvo + 256);
    char linha[128];
    for (unsigned i = 0; corpo.size() < alvo; ++i) {
        std::snprintf(linha, sizeof linha, "%-30s%04u.001.%08u-%u %12u,%02u %02u/%02u/2026\r\n",
                      nomes[i % nomes.size()].c_str(), 104 + i % 3000, i, i % 10, i % 99991, i % 100,
                      1 + i % 28, 1 + i % 12);
        corpo += linha;
    }
    corpo += std::string(80, '_') + "\r\n" + deUtf8("FIM DO RELATÓRIO") + "\r\n";
    const auto arquivoCorpo = pasta / "relatorio.tmp";
    std::ofstream(arquivoCorpo, std::ios::binary) << corpo;
    const auto pagina = pasta / "Relatorio.html";
    if (!escrevePagina(arquivoCorpo, pagina, deUtf8("VELDRA 9  - TODOS LANÇAMENTOS"),
                       {"07/12/2026", "14:05:33"}, VariantePagina::JanelaPrincipal)) {
        std::fprintf(stderr, "a página não foi escrita\n");
        std::exit(2);
    }
    return pagina;
}

void teclaEm(QWidget& alvo, int tecla, Qt::KeyboardModifiers modificadores) {
    QKeyEvent pressiona(QEvent::KeyPress, tecla, modificadores);
    QApplication::sendEvent(&alvo, &pressiona);
}

double mediana(std::vector<double> tempos) {
    std::sort(tempos.begin(), tempos.end());
    const std::size_t n = tempos.size();
    return n % 2 == 1 ? tempos[n / 2] : (tempos[n / 2 - 1] + tempos[n / 2]) / 2;
}

// The new window: the first screen, the end, a search for `procurado`, which only the last
// line holds, from the first line.
void medeJanela(const std::filesystem::path& pagina, const QString& procurado, int vezes) {
    PlataformaBench plataforma;
    std::vector<double> telas;
    std::vector<double> fins;
    std::vector<double> procuras;
    for (int vez = -1; vez < vezes; ++vez) {
        JanelaPagina janela(plataforma, nullptr);
        auto* visor = janela.findChild<VisorTexto*>("Visor");
        ContaPinturas contador;
        visor->viewport()->installEventFilter(&contador);

        auto inicio = Relogio::now();
        janela.mostra(pagina, "BENCH");
        if (!espera([&] { return contador.pinturas > 0; })) {
            std::fprintf(stderr, "a janela não pintou\n");
            std::exit(2);
        }
        const double tela = ms(Relogio::now() - inicio);

        inicio = Relogio::now();
        teclaEm(*visor, Qt::Key_End, Qt::ControlModifier);
        visor->viewport()->repaint();
        const double fim = ms(Relogio::now() - inicio);
        const std::size_t ultima = visor->cursor().linha;
        if (visor->primeiraVisivel() + visor->linhasVisiveis() <= ultima) {
            std::fprintf(stderr, "a última linha não está à vista\n");
            std::exit(2);
        }

        teclaEm(*visor, Qt::Key_Home, Qt::ControlModifier);
        processa();
        auto* campo = janela.findChild<QLineEdit*>("Procura");
        campo->setText(procurado);
        inicio = Relogio::now();
        janela.findChild<QAbstractButton*>("Proximo")->click();
        if (!espera([&] { return visor->cursor().linha == ultima && visor->temSelecao(); })) {
            std::fprintf(stderr, "a procura não achou a última linha: %s\n",
                         qPrintable(janela.findChild<QLabel*>("Situacao")->text()));
            std::exit(2);
        }
        visor->viewport()->repaint();
        const double procura = ms(Relogio::now() - inicio);
        if (vez >= 0) {
            telas.push_back(tela);
            fins.push_back(fim);
            procuras.push_back(procura);
        }
    }
    std::printf("primeira_tela %.1f\nfim %.1f\nprocura %.1f\n", mediana(telas), mediana(fins),
                mediana(procuras));
}

// The old way: the page read whole, turned into text, laid out by a QTextEdit.
void medeAntigo(const std::filesystem::path& pagina) {
    QWidget janela;
    janela.resize(1000, 700);
    auto* texto = new QTextEdit(&janela);
    texto->resize(janela.size());
    texto->setReadOnly(true);
    texto->setLineWrapMode(QTextEdit::NoWrap);
    ContaPinturas contador;
    texto->viewport()->installEventFilter(&contador);
    const auto inicio = Relogio::now();
    const auto bytes = lePagina(pagina);
    texto->setPlainText(paraQt(*textoRelatorio(*bytes)));
    janela.show();
    if (!espera([&] { return contador.pinturas > 0; })) {
        std::fprintf(stderr, "o QTextEdit não pintou\n");
        std::exit(2);
    }
    std::printf("antigo %.1f\n", ms(Relogio::now() - inicio));
}

// The old printing: the whole text in a QTextDocument, its font scaled down to fit the
// widest line.
void medeImpressaoAntiga(const std::filesystem::path& pagina, const std::filesystem::path& pasta) {
    const auto inicio = Relogio::now();
    const QString texto = paraQt(*textoRelatorio(*lePagina(pagina)));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = pasta / "impresso-antigo.pdf";
    impressora.setOutputFileName(caminhoQt(pdf));
    QTextDocument documento;
    documento.setPlainText(texto);
    QFont fonte = fonteCourierNew(13);
    fonte.setPointSizeF(10);
    qreal colunas = 1;
    for (const QStringView linha : QStringTokenizer(texto, u'\n')) {
        colunas = std::max<qreal>(colunas, static_cast<qreal>(linha.size()));
    }
    const QFontMetricsF medidas(fonte, &impressora);
    const int dpi = impressora.resolution();
    const qreal largura = impressora.pageLayout().paintRectPixels(dpi).width() - 2 * 2 / 2.54 * dpi;
    const qreal necessaria = medidas.horizontalAdvance(u'M') * (colunas + 2) * 1.02;
    if (necessaria > largura) {
        fonte.setPointSizeF(std::max<qreal>(5, 10 * largura / necessaria));
    }
    documento.setDefaultFont(fonte);
    documento.print(&impressora);
    std::printf("impressao_antiga %.1f\n", ms(Relogio::now() - inicio));
    std::filesystem::remove(pdf);
}

void medeImpressao(const std::filesystem::path& pagina, const std::filesystem::path& pasta,
                   const std::filesystem::path& guarda) {
    PlataformaBench plataforma;
    JanelaPagina janela(plataforma, nullptr);
    janela.mostra(pagina, "BENCH");
    processa();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = pasta / "impresso.pdf";
    impressora.setOutputFileName(caminhoQt(pdf));
    const auto inicio = Relogio::now();
    janela.imprime(impressora);
    std::printf("impressao %.1f\n", ms(Relogio::now() - inicio));
    std::printf("pdf_mb %.1f\n", static_cast<double>(std::filesystem::file_size(pdf)) / 1e6);
    if (guarda.empty()) {
        std::filesystem::remove(pdf);
    } else {
        std::filesystem::rename(pdf, guarda);
    }
}

struct Opcoes {
    int vezes = 5;
    bool antigo = false;
    bool imprime = false;
    std::filesystem::path guarda; // where the last PDF file is kept
};

// Every figure for one page; the PDF files go to `pasta`.
void mede(const std::filesystem::path& pagina, const QString& procurado, const Opcoes& opcoes,
          const std::filesystem::path& pasta) {
    std::printf("pagina_mb %.1f\n", static_cast<double>(std::filesystem::file_size(pagina)) / 1e6);
    std::fflush(stdout);
    medeJanela(pagina, procurado, opcoes.vezes);
    std::fflush(stdout);
    if (opcoes.imprime) {
        medeImpressao(pagina, pasta, opcoes.guarda);
        std::fflush(stdout);
    }
    if (opcoes.antigo) {
        medeAntigo(pagina);
        std::fflush(stdout);
    }
    if (opcoes.antigo && opcoes.imprime) {
        medeImpressaoAntiga(pagina, pasta);
        std::fflush(stdout);
    }
}

// The text of the last line of a report page, to look for.
QString ultimaLinha(const std::filesystem::path& pagina) {
    const auto bytes = lePagina(pagina);
    const auto linhas = bytes ? LinhasPagina::le(*bytes) : std::nullopt;
    if (!linhas || linhas->quantas() == 0) {
        std::fprintf(stderr, "não é uma página de relatório: %s\n", pagina.c_str());
        std::exit(2);
    }
    return paraQt(linhas->linha(linhas->quantas() - 1)).trimmed();
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    Opcoes opcoes;
    std::vector<double> tamanhos;
    std::filesystem::path existente;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--vezes" && i + 1 < argc) {
            opcoes.vezes = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--antigo") {
            opcoes.antigo = true;
        } else if (a == "--imprime") {
            opcoes.imprime = true;
        } else if (a == "--pdf" && i + 1 < argc) {
            opcoes.guarda = std::filesystem::absolute(argv[++i]);
        } else if (a == "--pagina" && i + 1 < argc) {
            existente = std::filesystem::absolute(argv[++i]);
        } else {
            tamanhos.push_back(std::atof(a.c_str()));
        }
    }
    if (tamanhos.empty() == existente.empty()) {
        std::fprintf(stderr, "uso: veldra9-bench-pagina [--vezes N] [--antigo] [--imprime [--pdf ARQUIVO]] "
                             "(MB... | --pagina PAGINA)\n");
        return 2;
    }
    char modelo[] = "/tmp/veldra-bench-pagina-XXXXXX";
    if (::mkdtemp(modelo) == nullptr) {
        return 2;
    }
    const std::filesystem::path pasta = modelo;
    if (!existente.empty()) {
        mede(existente, ultimaLinha(existente), opcoes, pasta);
    }
    for (const double mb : tamanhos) {
        mede(escreveRelatorio(pasta, mb), QStringLiteral("fim do relatorio"), opcoes, pasta);
    }
    std::filesystem::remove_all(pasta);
    return 0;
}
