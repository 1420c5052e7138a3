// veldra9-bench-janelas: how long the desktop program takes from a menu command of its real
// main window to the report page written, and how long the client statement window takes to
// fill its list. Run on a display (bench/janelas.sh starts Xvfb).
//
//     veldra9-bench-janelas --pasta PASTA [--vezes N] RELATORIO ARGUMENTOS...
//     veldra9-bench-janelas --pasta PASTA [--vezes N] --lista
//     veldra9-bench-janelas --pasta PASTA [--vezes N] --tabela RELATORIO ARGUMENTOS...
//     veldra9-bench-janelas --pasta PASTA [--vezes N] --salva FORMATO ARQUIVO RELATORIO ARGUMENTOS...
//
// RELATORIO ARGUMENTOS... as veldra9-relatorio takes them (--data-evento too). The dialogs are
// answered at once by a stand-in platform with the report's arguments, so what is timed is the
// program's own work: the menu action, the dialog shown and closed, the report and the page.
// The client statement is timed from "Visualizar". --lista times the statement window from
// the menu command until its list is filled and the window painted, and the list's drop-down
// opening. --tabela runs the report once, then times the menu "&Dados" showing it as a table:
// from the command to the table window shown and painted, a click on each column's header (the
// sort, until painted), and a name typed into the search box letter by letter and deleted
// again (the slowest keystroke, until painted). --salva times the command that saves it as
// FORMATO (planilha, csv, pdf) into ARQUIVO, from the command to the file written. Prints the
// median and every run, in milliseconds; the page is left in PASTA.

#include "common/cp1252.h"
#include "common/data.h"
#include "data/parametros.h"
#include "data/registros.h"
#include "gui/comandos_dados.h"
#include "gui/dialogo_data.h"
#include "gui/dialogo_periodo.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "gui/janela_tabela.h"
#include "platform/modal.h"
#include "platform/plataforma.h"
#include "platform/texto_qt.h"
#include "tools/linha_comando.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace veldra;
using Relogio = std::chrono::steady_clock;

// Answers the dialogs from the request, notes when a page is handed over, shows nothing.
class PlataformaBench final : public Plataforma {
public:
    explicit PlataformaBench(const PedidoRelatorio& pedido) : m_pedido(pedido) {}

    std::optional<Relogio::time_point> paginaEntregue;
    int mensagens = 0;
    // Where the save dialog saves; empty: the name it offers.
    std::filesystem::path destino;

    void mensagem(std::string_view texto) override {
        ++mensagens;
        std::fprintf(stderr, "mensagem: %s\n", paraUtf8(texto).c_str());
    }
    std::string entrada(std::string_view, std::string_view, std::string_view padrao) override {
        return std::string(padrao);
    }
    std::optional<std::filesystem::path> escolheArquivo(std::string_view, std::string_view,
                                                        const std::filesystem::path&) override {
        return m_pedido.arquivo;
    }
    std::optional<std::filesystem::path>
    escolheArquivoParaGravar(std::string_view, std::string_view,
                             const std::filesystem::path& sugerido) override {
        return destino.empty() ? sugerido : destino;
    }
    std::filesystem::path pastaDocumentos() override { return std::filesystem::temp_directory_path(); }
    void abrePagina(const std::filesystem::path&, std::string_view) override {
        paginaEntregue = Relogio::now();
    }
    void exibeModal(QWidget& janela) override {
        QTimer::singleShot(0, &janela, [this, &janela] { responde(janela); });
        executaModal(janela);
    }
    Data hoje() override {
        const QDate d = QDate::currentDate();
        return {d.year(), d.month(), d.day()};
    }
    std::string horaAtual() override { return QTime::currentTime().toString("HH:mm:ss").toStdString(); }
    std::string padraoDataCurta() override { return "dd/MM/yyyy"; }
    void encerraPrograma() override {}
    bool trazOutraInstancia() override { return false; }

private:
    // The date typed and "OK" pressed at once: the dialog still checks the date itself.
    void responde(QWidget& janela) {
        auto* ok = janela.findChild<QPushButton*>("BitBtn1");
        auto* primeira = janela.findChild<QLineEdit*>("MaskEdit1");
        if (janela.objectName() == "TForm9") {
            primeira->setText(paraQt(m_pedido.data));
        } else if (janela.objectName() == "TForm30") {
            primeira->setText(paraQt(m_pedido.de));
            janela.findChild<QLineEdit*>("MaskEdit2")->setText(paraQt(m_pedido.ate));
        } else {
            std::fprintf(stderr, "janela modal inesperada: %s\n", qPrintable(janela.objectName()));
            janela.close();
            return;
        }
        ok->setEnabled(true);
        ok->click();
    }

    const PedidoRelatorio& m_pedido;
};

// The menu item of each report.
const char* itemDoMenu(TipoRelatorio tipo) {
    switch (tipo) {
    case TipoRelatorio::AGerarData:
        return "RelatriodoArquivoasergerado1";
    case TipoRelatorio::AGerarTodos:
        return "RelatriodoArquivoaserGeradoTodos1";
    case TipoRelatorio::Pendentes:
        return "RelatriodeLanamentosPendentes1";
    case TipoRelatorio::Movimento:
        return "Relatriodomovimento1";
    case TipoRelatorio::Todos:
        return "Relatriodetodoslanamentos1";
    case TipoRelatorio::Removidos:
        return "TodososlanamentosRemovidos1";
    case TipoRelatorio::Concluidos:
        return "RelatriodeLanamentosConcludos1";
    case TipoRelatorio::Rejeitados:
        return "RelatriodeLanamentosRejeitados1";
    case TipoRelatorio::Cliente:
        return "RelatriodoslanamentosdeumCLIENTE1";
    case TipoRelatorio::Clientes:
        return "RelatriodeClientes1";
    case TipoRelatorio::Agencias:
        return "Relatriodeagncias1";
    case TipoRelatorio::Grupos:
        return "Relatriodegrupos1";
    case TipoRelatorio::ArquivoGerado:
        return "Relatriodearquivogerado1";
    case TipoRelatorio::ArquivoRetorno:
        return "ArquivodeRetorno1";
    case TipoRelatorio::Log:
        return "RelatriodoltimoLOGgerado1";
    case TipoRelatorio::Lucro:
        return "LucroporCliente1";
    case TipoRelatorio::Motivos: // not in the menu yet
    case TipoRelatorio::Resumo:  // the main window's summary, not a menu command
        break;
    }
    return "";
}

double ms(Relogio::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void processa() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void imprime(const char* nome, std::vector<double> tempos) {
    std::vector<double> ordenados = tempos;
    std::sort(ordenados.begin(), ordenados.end());
    const std::size_t n = ordenados.size();
    const double mediana = n % 2 == 1 ? ordenados[n / 2] : (ordenados[n / 2 - 1] + ordenados[n / 2]) / 2;
    std::printf("%s %.1f", nome, mediana);
    for (const double t : tempos) {
        std::printf(" %.1f", t);
    }
    std::printf("\n");
    std::fflush(stdout);
}

int falha(const std::string& texto) {
    std::fprintf(stderr, "veldra9-bench-janelas: %s\n", texto.c_str());
    return 2;
}

// The menu "&Dados" showing the last report as a table: the opening, a sort by each column and
// the slowest keystroke of a search, each until the window is painted.
int medeTabela(QAction& comando, ComandosDados& dados, int vezes) {
    std::vector<double> aberturas;
    std::vector<std::vector<double>> ordens;
    std::vector<double> teclas;
    std::vector<double> buscasValor;
    std::size_t linhas = 0;
    for (int vez = -1; vez < vezes; ++vez) {
        const auto inicio = Relogio::now();
        comando.trigger();
        processa();
        const auto aberta = Relogio::now();
        JanelaTabela* janela = dados.janelaTabela();
        if (janela == nullptr || !janela->isVisible()) {
            return falha("a tabela não abriu");
        }
        auto* vista = janela->findChild<QTableView*>("Tabela");
        auto* busca = janela->findChild<QLineEdit*>("Busca");
        linhas = static_cast<std::size_t>(vista->model()->rowCount());
        const int colunas = vista->model()->columnCount();
        ordens.resize(static_cast<std::size_t>(colunas));
        std::vector<double> ordem;
        for (int c = 0; c < colunas; ++c) {
            const auto antes = Relogio::now();
            vista->horizontalHeader()->setSortIndicator(c, Qt::AscendingOrder);
            processa();
            if (vez >= 0) {
                ordens[static_cast<std::size_t>(c)].push_back(ms(Relogio::now() - antes));
            }
        }
        const QString nome = QStringLiteral("ANTONIO GONC");
        double pior = 0;
        for (qsizetype n = 1; n <= nome.size(); ++n) {
            const auto antes = Relogio::now();
            busca->setText(nome.left(n));
            processa();
            pior = std::max(pior, ms(Relogio::now() - antes));
        }
        for (qsizetype n = nome.size() - 1; n >= 0; --n) {
            const auto antes = Relogio::now();
            busca->setText(nome.left(n));
            processa();
            pior = std::max(pior, ms(Relogio::now() - antes));
        }
        const auto antesValor = Relogio::now();
        busca->setText(QStringLiteral("1.234"));
        processa();
        const double valor = ms(Relogio::now() - antesValor);
        busca->clear();
        janela->close();
        processa();
        if (vez >= 0) {
            aberturas.push_back(ms(aberta - inicio));
            teclas.push_back(pior);
            buscasValor.push_back(valor);
        }
    }
    std::printf("linhas %zu\n", linhas);
    imprime("abre", aberturas);
    auto* janela = dados.janelaTabela();
    auto* vista = janela->findChild<QTableView*>("Tabela");
    for (std::size_t c = 0; c < ordens.size(); ++c) {
        const std::string nome =
            "ordena:" +
            vista->model()->headerData(static_cast<int>(c), Qt::Horizontal).toString().toStdString();
        imprime(nome.c_str(), ordens[c]);
    }
    imprime("tecla", teclas);
    imprime("busca-valor", buscasValor);
    return 0;
}

// The menu "&Dados" saving the last report into `arquivo`, until the file is written.
int medeGravacao(QAction& comando, const std::filesystem::path& arquivo, int vezes) {
    std::vector<double> tempos;
    for (int vez = 0; vez < vezes; ++vez) {
        std::filesystem::remove(arquivo);
        const auto inicio = Relogio::now();
        comando.trigger();
        const auto fim = Relogio::now();
        if (!std::filesystem::exists(arquivo)) {
            return falha("nenhum arquivo");
        }
        tempos.push_back(ms(fim - inicio));
        processa();
    }
    std::printf("bytes %ju\n", static_cast<std::uintmax_t>(std::filesystem::file_size(arquivo)));
    imprime("salva", tempos);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    std::filesystem::path pasta;
    int vezes = 10;
    bool lista = false;
    bool tabelaDados = false;
    std::string formato;
    std::filesystem::path arquivo;
    std::vector<std::string> relatorio;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pasta" && i + 1 < argc) {
            pasta = argv[++i];
        } else if (a == "--vezes" && i + 1 < argc) {
            vezes = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--lista") {
            lista = true;
        } else if (a == "--tabela") {
            tabelaDados = true;
        } else if (a == "--salva" && i + 2 < argc) {
            formato = argv[++i];
            arquivo = argv[++i];
        } else {
            relatorio.push_back(a);
        }
    }
    if (pasta.empty() || (!lista && relatorio.empty())) {
        return falha("uso: --pasta PASTA [--vezes N] ([--tabela | --salva FORMATO ARQUIVO] RELATORIO "
                     "ARGUMENTOS... | --lista)");
    }
    PedidoRelatorio pedido;
    if (!lista) {
        auto lida = leLinhaComando(relatorio);
        if (const auto* erro = std::get_if<ErroDeUso>(&lida)) {
            return falha(erro->mensagem);
        }
        pedido = std::get<LinhaComando>(lida).pedido;
    }
    TabelaParametros tabela;
    if (auto carga = carregaParametros(tabela, pasta); !carga) {
        return falha(paraUtf8(carga.erro().mensagem()));
    }

    // The access screen creates the access log the main window trims when it is missing.
    if (const auto log = tabela.pastaDados() / std::string(kArquivoLog); !std::filesystem::exists(log)) {
        std::ofstream{log};
    }

    PlataformaBench plataforma(pedido);
    JanelaPrincipal principal(plataforma, tabela, pasta);
    auto* extrato = new JanelaExtratoCliente(plataforma, tabela, pasta, &principal);
    DialogoData dialogoData(plataforma);
    DialogoPeriodo dialogoPeriodo(plataforma);
    principal.liga(*extrato, dialogoData, dialogoPeriodo);
    auto* pagina = new JanelaPagina(plataforma, &principal);
    ComandosDados dados(plataforma, tabela, principal, *pagina);
    principal.ligaDados(dados);
    extrato->ligaDados(dados);
    plataforma.destino = arquivo;
    principal.show();
    processa();
    if (!pedido.dataEvento.empty()) {
        principal.defineDataEvento(pedido.dataEvento);
    }
    auto* acao =
        principal.findChild<QAction*>(lista ? "RelatriodoslanamentosdeumCLIENTE1" : itemDoMenu(pedido.tipo));
    if (acao == nullptr) {
        std::fprintf(stderr, "relatório sem item no menu\n");
        return 2;
    }
    auto* clientes = extrato->findChild<QComboBox*>("Combo1");

    if (tabelaDados || !formato.empty()) {
        // The report shown once, as the last report of the menu "&Dados".
        if (pedido.tipo == TipoRelatorio::Cliente) {
            return falha("--tabela e --salva: use outro relatório que não o extrato");
        }
        acao->trigger();
        processa();
        if (!plataforma.paginaEntregue) {
            return falha("nenhuma página");
        }
        const char* item = tabelaDados             ? "DadosTabela"
                           : formato == "planilha" ? "DadosPlanilha"
                           : formato == "csv"      ? "DadosCsv"
                           : formato == "pdf"      ? "DadosPdf"
                                                   : nullptr;
        if (item == nullptr) {
            return falha("formato desconhecido: " + formato);
        }
        auto* comando = principal.findChild<QAction*>(item);
        const int saida =
            tabelaDados ? medeTabela(*comando, dados, vezes) : medeGravacao(*comando, arquivo, vezes);
        return saida != 0 ? saida : plataforma.mensagens == 0 ? 0 : 1;
    }

    // Two runs to warm the caches, then the timed ones.
    std::vector<double> tempos;
    std::vector<double> aberturas;
    for (int vez = -2; vez < vezes; ++vez) {
        plataforma.paginaEntregue.reset();
        Relogio::time_point inicio;
        if (lista) {
            inicio = Relogio::now();
            acao->trigger();
            processa();
            const auto preenchida = Relogio::now();
            const auto inicioAbertura = Relogio::now();
            clientes->showPopup();
            processa();
            const auto aberta = Relogio::now();
            if (!clientes->view()->isVisible() || clientes->count() == 0) {
                return falha("a lista do extrato não abriu");
            }
            clientes->hidePopup();
            extrato->close();
            processa();
            if (vez >= 0) {
                tempos.push_back(ms(preenchida - inicio));
                aberturas.push_back(ms(aberta - inicioAbertura));
            }
            continue;
        }
        if (pedido.tipo == TipoRelatorio::Cliente) {
            if (!extrato->isVisible()) {
                acao->trigger();
                processa();
            }
            int escolhido = -1;
            for (int i = 0; i < clientes->count() && escolhido < 0; ++i) {
                if (deQt(clientes->itemText(i).trimmed()) == pedido.cliente) {
                    escolhido = i;
                }
            }
            if (escolhido < 0) {
                return falha("cliente fora da lista: " + paraUtf8(pedido.cliente));
            }
            clientes->setCurrentIndex(escolhido);
            Q_EMIT clientes->activated(escolhido);
            extrato->findChild<QCheckBox*>("CheckBox1")->setChecked(pedido.removidos);
            inicio = Relogio::now();
            extrato->findChild<QPushButton*>("BitBtn1")->click();
        } else {
            inicio = Relogio::now();
            acao->trigger();
        }
        if (!plataforma.paginaEntregue) {
            return falha("nenhuma página");
        }
        if (vez >= 0) {
            tempos.push_back(ms(*plataforma.paginaEntregue - inicio));
        }
        processa();
    }
    if (lista) {
        std::printf("nomes %d\n", clientes->count());
        imprime("preenche", tempos);
        imprime("abre", aberturas);
    } else {
        imprime("pagina", tempos);
    }
    return plataforma.mensagens == 0 ? 0 : 1;
}
