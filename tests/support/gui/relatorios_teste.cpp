/*
 * Helpers for report tests: writing the demo data folder with gerador, running the batch report
 * tool as a process at the scripted time, comparing pages byte by byte, and driving the main
 * window's menu, drop-down lists and date dialogs with keyboard and mouse. executaComando ties the
 * GUI parts together: it scripts the dialog's typing and the picked file on PlataformaRoteirizada
 * before sending the shortcut or clicking the item, because the dialog opens during that key or
 * click. ferramenta and paginaPrograma read pages from different folders, so the tool's run never
 * overwrites the program's report.
 */
#include "relatorios_teste.h"

#include "dialogos_teste.h"
#include "tools/gerador.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace veldra::testes {

namespace {

// The scripted "now" as seconds since 1970, UTC.
long long segundosDesde1970(const Data& hoje, const std::string& hora) {
    using namespace std::chrono;
    // Calendar arithmetic from std::chrono; the time part adds on top, e.g. "14:05:33" adds
    // 14*3600 + 5*60 + 33 = 50733 s to the day's start.
    const sys_days dia =
        year{hoje.ano} / month{static_cast<unsigned>(hoje.mes)} / day{static_cast<unsigned>(hoje.dia)};
    int h = 0;
    int m = 0;
    int s = 0;
    // A malformed hour fails the test, and fields left unread stay 0.
    if (std::sscanf(hora.c_str(), "%d:%d:%d", &h, &m, &s) != 3) {
        ADD_FAILURE() << "hora " << hora;
    }
    // Dividing by one second gives the count as a plain integer.
    return (dia.time_since_epoch() + hours{h} + minutes{m} + seconds{s}) / seconds{1};
}

std::vector<std::string> linhasDoTexto(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream entrada(texto);
    // getline splits on "\n" only, so a "\r" stays at the end of its line, and a trailing newline
    // adds no empty line.
    for (std::string linha; std::getline(entrada, linha);) {
        linhas.push_back(linha);
    }
    return linhas;
}

} // namespace

std::string comoNaFerramenta(const std::vector<std::string>& mensagens) {
    std::string texto;
    // Each message is copied, so the caller's vector keeps its "\r"; e.g. "a\rb" becomes "a\nb\n".
    for (std::string m : mensagens) {
        std::replace(m.begin(), m.end(), '\r', '\n');
        texto += m + "\n";
    }
    return texto;
}

::testing::AssertionResult mesmosBytes(const std::string& esperado, const std::string& visto) {
    if (esperado == visto) {
        return ::testing::AssertionSuccess();
    }
    const auto a = linhasDoTexto(esperado);
    const auto b = linhasDoTexto(visto);
    // Walks to the longer of the two; a side that ran out shows "(nothing)", and lines are
    // reported counting from 1.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string la = i < a.size() ? a[i] : "(nothing)";
        const std::string lb = i < b.size() ? b[i] : "(nothing)";
        if (la != lb) {
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << " differs:\n expected: " << la << "\n      got: " << lb;
        }
    }
    // Reached when every line matched but the bytes did not: getline hides a missing final
    // newline, e.g. "a\n" and "a" both give the one line "a", with sizes 2 and 1.
    return ::testing::AssertionFailure()
           << "same lines, different line ends (" << esperado.size() << " and " << visto.size() << " bytes)";
}

void Relatorios::geraDemo(bool folha) {
    gerador::Opcoes opcoes;
    opcoes.pasta = m_pasta;
    opcoes.demo = true;
    // Dated on the scripted today, so the demo's dates line up with what the platform reports.
    opcoes.hoje = m_plataforma.hojeFixo;
    const auto gerado = gerador::geraPasta(opcoes);
    ASSERT_TRUE(gerado) << gerado.erro().mensagem();
    if (folha) {
        std::string parametros = conteudoDe(m_pasta / "Veldra1.bin");
        // Searched with line ends on both sides so only a whole line matches; the ASSERT ends
        // geraDemo when the demo lacks it.
        const auto onde = parametros.find("\r\n10:DEB AUTOMAT\r\n");
        ASSERT_NE(onde, std::string::npos);
        parametros.replace(onde, 17, "\r\n10:FOLHA PAGTO\r\n");
        escreve("Veldra1.bin", parametros);
    }
}

PaginaFerramenta Relatorios::ferramenta(const std::vector<std::string>& argumentos) {
    const std::filesystem::path pasta = m_pasta / "ferramenta";
    // A subfolder of its own, so the tool's Relatorio.html is never the program's, which
    // paginaPrograma reads from m_pasta itself.
    std::filesystem::create_directories(pasta);
    const std::filesystem::path pagina = pasta / "Relatorio.html";
    // Removed first, so a page left by an earlier call is not read as this run's.
    std::filesystem::remove(pagina);
    QStringList lista{"--pasta", QString::fromStdString(m_pasta.string()), "--html",
                      QString::fromStdString(pagina.string())};
    for (const auto& a : argumentos) {
        lista.append(QString::fromStdString(a));
    }
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The tool sees the scripted date and time as now; TZ=UTC matches the UTC count computed
    // above.
    ambiente.insert("SOURCE_DATE_EPOCH",
                    QString::number(segundosDesde1970(m_plataforma.hojeFixo, m_plataforma.horaFixa)));
    ambiente.insert("TZ", "UTC");
    processo.setProcessEnvironment(ambiente);
    processo.start(VELDRA_FERRAMENTA_RELATORIO, lista);
    PaginaFerramenta saida;
    // A timeout of 60 s or a crash fails the test and leaves status at -1.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "veldra9-relatorio did not end normally";
        return saida;
    }
    saida.status = processo.exitCode();
    saida.pagina = conteudoDe(pagina);
    // The tool's messages are what it wrote to stderr.
    saida.mensagens = processo.readAllStandardError().toStdString();
    return saida;
}

void escolheNoMenu(QWidget& janela, const char* item) {
    auto& barra = componente<QMenuBar>(janela, "MainMenu1");
    auto& menu = componente<QMenu>(janela, "Relatorios");
    QAction& acao = componente<QAction>(janela, item);
    ASSERT_TRUE(acao.isEnabled()) << item;
    // Clicks the centre of the menu's title in the bar, waits until the menu shows, then lets
    // pending events run before clicking the item.
    QTest::mouseClick(&barra, Qt::LeftButton, {}, barra.actionGeometry(menu.menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); })) << "the menu did not open";
    processaEventos();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&acao).center());
}

void executaComando(PlataformaRoteirizada& plataforma, QWidget& janela, const ComandoMenu& comando,
                    const std::optional<std::filesystem::path>& arquivo) {
    // One typed value scripts the date dialog, two the period dialog, none scripts no dialog; this
    // happens before the key or click that opens it.
    if (comando.digitado.size() == 1) {
        plataforma.aoExibir(digitaData(comando.digitado[0]));
    } else if (comando.digitado.size() == 2) {
        plataforma.aoExibir(digitaPeriodo(comando.digitado[0], comando.digitado[1]));
    }
    if (arquivo) {
        plataforma.respondeArquivo(*arquivo);
    }
    if (comando.atalho != Qt::Key_unknown) {
        // Ctrl plus the key goes to the main window, not to the focused widget.
        QTest::keyClick(&janela, comando.atalho, Qt::ControlModifier);
    } else {
        escolheNoMenu(janela, comando.item);
    }
}

void escolheNaLista(QComboBox& lista, int indice) {
    lista.setFocus();
    // Home puts the list on its first item, then each Down moves one; the assertion checks it
    // landed on indice.
    QTest::keyClick(&lista, Qt::Key_Home);
    for (int i = 0; i < indice; ++i) {
        QTest::keyClick(&lista, Qt::Key_Down);
    }
    ASSERT_EQ(lista.currentIndex(), indice);
}

void escolheNaLista(QComboBox& lista, const QString& inicio) {
    const int indice = lista.findText(inicio, Qt::MatchStartsWith);
    // No item beginning with that text gives -1 and fails the test.
    ASSERT_GE(indice, 0) << inicio.toStdString();
    escolheNaLista(lista, indice);
}

std::function<void(QWidget&)> digitaData(const QString& data) {
    return [data](QWidget&) {
        // Each step checks the focus name, so a dialog whose focus moves differently fails at that
        // step; the first Enter moves to the button and the second presses it.
        ASSERT_EQ(nomeDoFoco(), "MaskEdit1");
        digitaSobreTudo(data);
        tecla(Qt::Key_Return);
        ASSERT_EQ(nomeDoFoco(), "BitBtn1") << "the date was not taken";
        tecla(Qt::Key_Return);
    };
}

std::function<void(QWidget&)> digitaPeriodo(const QString& inicio, const QString& fim) {
    return [inicio, fim](QWidget&) {
        ASSERT_EQ(nomeDoFoco(), "MaskEdit1");
        digitaSobreTudo(inicio);
        tecla(Qt::Key_Return);
        ASSERT_EQ(nomeDoFoco(), "MaskEdit2");
        digitaSobreTudo(fim);
        tecla(Qt::Key_Return);
        ASSERT_EQ(nomeDoFoco(), "BitBtn1") << "the period was not taken";
        tecla(Qt::Key_Return);
    };
}

} // namespace veldra::testes
