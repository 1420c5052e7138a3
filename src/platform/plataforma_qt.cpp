#include "platform/plataforma_qt.h"

#include "platform/instancia_x11.h"
#include "platform/modal.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>
#include <QTranslator>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The title of the program's message boxes.
constexpr auto kTituloPrograma = u"VELDRA 9";

// xdg-open runs under a shell of its own, which waits for it: when the program ends while a
// browser keeps xdg-open running, only that shell is stopped and the page stays open. A
// missing xdg-open ends the shell with status 127.
constexpr auto kAbreComXdgOpen = u"xdg-open \"$1\"; exit $?";

// The window a dialog opens over: the modal one, unless the active window is one it owns (the
// main window is modal; its statement, page and table windows take input beside it), so that
// the window the user works in stays in front.
QWidget* janelaAtiva() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* ativa = QApplication::activeWindow();
    if (modal == nullptr) {
        return ativa;
    }
    for (const QWidget* w = ativa; w != nullptr; w = w->parentWidget()) {
        if (w == modal) {
            return ativa;
        }
    }
    return modal;
}

} // namespace

QString filtrosQt(std::string_view filtros) {
    const QStringList partes = paraQt(filtros).split(u'|');
    QStringList saida;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        saida.append(partes[i] + u" ("_s + QString(partes[i + 1]).replace(u';', u' ') + u')');
    }
    return saida.join(u";;"_s);
}

QTranslator* traduzQt(QCoreApplication& aplicacao) {
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(u"qtbase_pt_BR"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return nullptr;
    }
    QCoreApplication::installTranslator(traducao);
    return traducao;
}

PlataformaQt::PlataformaQt() : m_aberturas(std::make_unique<QObject>()) {}

PlataformaQt::~PlataformaQt() {
    for (QProcess* processo : m_aberturas->findChildren<QProcess*>()) {
        processo->disconnect();
        processo->kill();
        processo->waitForFinished(1000);
    }
}

void PlataformaQt::mensagem(std::string_view texto) {
    QMessageBox caixa(QMessageBox::NoIcon, QString::fromUtf16(kTituloPrograma),
                      paraQt(texto).replace(u'\r', u'\n'), QMessageBox::Ok, janelaAtiva());
    // Messages carry names from the data files: shown as typed, never as markup.
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

std::string PlataformaQt::entrada(std::string_view titulo, std::string_view pergunta,
                                  std::string_view padrao) {
    QInputDialog dialogo(janelaAtiva());
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setWindowTitle(paraQt(titulo));
    // Without a title bar the title would be lost; it goes above the prompt.
    dialogo.setLabelText(semBarraDeTitulo() ? paraQt(titulo) + u"\n\n"_s + paraQt(pergunta)
                                            : paraQt(pergunta));
    dialogo.setTextValue(paraQt(padrao));
    dialogo.setOkButtonText(u"OK"_s);
    dialogo.setCancelButtonText(u"Cancelar"_s);
    if (dialogo.exec() != QDialog::Accepted) {
        return std::string(padrao);
    }
    return deQt(dialogo.textValue());
}

std::optional<std::filesystem::path> PlataformaQt::escolheArquivo(std::string_view titulo,
                                                                  std::string_view filtros,
                                                                  const std::filesystem::path& pasta) {
    const QString tipos = filtrosQt(filtros);
    QString tipo = tipos.section(u";;"_s, 0, 0);
    std::error_code erro;
    const QString inicio = std::filesystem::is_directory(pasta, erro) ? caminhoQt(pasta) : QString();
    const QString arquivo = QFileDialog::getOpenFileName(janelaAtiva(), paraQt(titulo), inicio, tipos, &tipo);
    if (arquivo.isEmpty()) {
        return std::nullopt;
    }
    return deCaminhoQt(arquivo);
}

std::optional<std::filesystem::path>
PlataformaQt::escolheArquivoParaGravar(std::string_view titulo, std::string_view filtro,
                                       const std::filesystem::path& sugerido) {
    QFileDialog dialogo(janelaAtiva(), paraQt(titulo));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    const QString tipo = filtrosQt(filtro);
    dialogo.setNameFilter(tipo);
    // "Planilha (*.xlsx)": the extension a name typed without one gets.
    const qsizetype ponto = tipo.lastIndexOf(u"*."_s);
    if (ponto >= 0) {
        dialogo.setDefaultSuffix(tipo.mid(ponto + 2).section(u')', 0, 0).section(u' ', 0, 0));
    }
    dialogo.setDirectory(caminhoQt(sugerido.parent_path()));
    dialogo.selectFile(caminhoQt(sugerido.filename()));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return deCaminhoQt(dialogo.selectedFiles().constFirst());
}

std::filesystem::path PlataformaQt::pastaDocumentos() {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) {
        return deCaminhoQt(documentos);
    }
    return deCaminhoQt(QDir::homePath());
}

void PlataformaQt::abrePagina(const std::filesystem::path& arquivo, std::string_view titulo) {
    auto* processo = new QProcess(m_aberturas.get());
    processo->setProgram(u"/bin/sh"_s);
    processo->setArguments({u"-c"_s, QString::fromUtf16(kAbreComXdgOpen), u"xdg-open"_s, caminhoQt(arquivo)});
    // What the browser prints is not kept; xdg-open's complaints reach the terminal.
    processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->setStandardOutputFile(QProcess::nullDevice());
    const auto naoAbriu = [this, abertura = numeraAbertura(), arquivo, titulo = std::string(titulo)] {
        paginaNaoAberta(abertura, arquivo, titulo);
    };
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [processo, naoAbriu](QProcess::ProcessError erro) {
                         if (erro == QProcess::FailedToStart) {
                             processo->deleteLater();
                             naoAbriu();
                         }
                     });
    QObject::connect(processo, &QProcess::finished, processo,
                     [processo, naoAbriu](int codigo, QProcess::ExitStatus estado) {
                         processo->deleteLater();
                         if (estado != QProcess::NormalExit || codigo != 0) {
                             naoAbriu();
                         }
                     });
    processo->start();
}

void PlataformaQt::exibeModal(QWidget& janela) {
    executaModal(janela);
}

Data PlataformaQt::hoje() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::string PlataformaQt::horaAtual() {
    // The long time format of a Brazilian Windows; Qt's own adds the time zone's name.
    return deQt(QTime::currentTime().toString(u"HH:mm:ss"_s));
}

std::string PlataformaQt::padraoDataCurta() {
    return deQt(QLocale::system().dateFormat(QLocale::ShortFormat));
}

void PlataformaQt::encerraPrograma() {
    // Queued, so that a request made before the message loop runs still ends it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool PlataformaQt::trazOutraInstancia() {
    return ativaJanelaX11("TMainForm", "Tenvoral.exe");
}

} // namespace veldra
