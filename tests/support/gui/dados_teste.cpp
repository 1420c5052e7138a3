/*
 * Reads back what the program saved through outside tools, and holds small helpers for comparing
 * lines and money. CSV files and spreadsheets go to a Python script that prints JSON; PDFs go to
 * pdftotext. saidaDe runs each tool and returns its standard output. On a failed run it records
 * the failure and returns empty bytes, which parse as an empty JSON object, so readers then give
 * empty results. comandoDados scripts the save dialog's answer before pressing the shortcut.
 */
#include "dados_teste.h"

#include "common/cp1252.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <sstream>

namespace veldra::testes {

namespace {

QByteArray saidaDe(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    // Timing out after 60 s, a crash or a nonzero exit code all count as failure, reported with
    // the tool's standard error.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " " << argumentos.join(' ').toStdString()
                      << " failed: " << processo.readAllStandardError().toStdString();
        return {};
    }
    return processo.readAllStandardOutput();
}

QJsonObject leSaidas(const char* tipo, const std::filesystem::path& arquivo) {
    const QByteArray json = saidaDe(VELDRA_PYTHON, {VELDRA_LE_SAIDAS, QString::fromLatin1(tipo),
                                                    QString::fromStdString(arquivo.string())});
    return QJsonDocument::fromJson(json).object();
}

std::string semBrancosNoFim(std::string linha) {
    // Only blanks and CRs at the end go; leading and inner blanks stay.
    while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\r')) {
        linha.pop_back();
    }
    return linha;
}

} // namespace

CsvLido leCsv(const std::filesystem::path& arquivo) {
    const QJsonObject lido = leSaidas("csv", arquivo);
    CsvLido csv;
    csv.bom = lido["bom"].toBool();
    csv.crlf = lido["crlf"].toBool();
    for (const auto linha : lido["linhas"].toArray()) {
        std::vector<std::string> campos;
        for (const auto campo : linha.toArray()) {
            campos.push_back(campo.toString().toStdString());
        }
        csv.linhas.push_back(std::move(campos));
    }
    return csv;
}

QJsonArray lePlanilhas(const std::filesystem::path& arquivo) {
    return leSaidas("xlsx", arquivo)["planilhas"].toArray();
}

std::vector<std::vector<std::string>> paginasDoPdf(const std::filesystem::path& arquivo) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        ADD_FAILURE() << "no pdftotext (./test installs poppler-utils)";
        return {};
    }
    const std::string texto =
        saidaDe(pdftotext, {"-layout", "-enc", "UTF-8", QString::fromStdString(arquivo.string()), "-"})
            .toStdString();
    // Starts with one open page; each form feed closes it. Example: "a\fb" puts "a" on page 1 and
    // "b" on page 2.
    std::vector<std::vector<std::string>> paginas(1);
    std::istringstream entrada(texto);
    for (std::string linha; std::getline(entrada, linha);) {
        std::size_t quebra;
        while ((quebra = linha.find('\f')) != std::string::npos) {
            paginas.back().push_back(semBrancosNoFim(linha.substr(0, quebra)));
            paginas.emplace_back();
            linha.erase(0, quebra + 1);
        }
        paginas.back().push_back(semBrancosNoFim(linha));
    }
    // pdftotext ends the last page with a form feed too.
    while (!paginas.empty() && paginas.back().size() <= 1 &&
           (paginas.back().empty() || paginas.back()[0].empty())) {
        paginas.pop_back();
    }
    return paginas;
}

std::string semBrancosRepetidos(std::string_view linha) {
    std::string saida;
    for (const char c : linha) {
        // A blank is kept only when the output so far does not end in one: "A  1" becomes "A 1",
        // and "  a" becomes " a".
        if (c != ' ' || saida.empty() || saida.back() != ' ') {
            saida.push_back(c);
        }
    }
    return saida;
}

std::vector<std::string> linhasDoCorpo(const std::string& corpoCp1252) {
    std::vector<std::string> linhas;
    // The whole body is turned into UTF-8 before splitting on LF; the CR left on each line goes
    // with the trailing blanks.
    std::istringstream entrada(paraUtf8(corpoCp1252));
    for (std::string linha; std::getline(entrada, linha);) {
        linhas.push_back(semBrancosNoFim(linha));
    }
    return linhas;
}

void comandoDados(PlataformaRoteirizada& plataforma, QWidget& janela, Qt::Key tecla,
                  const std::optional<std::filesystem::path>& destino) {
    if (destino) {
        // The answer is scripted before the key press, so it is ready when the save dialog opens
        // during it.
        plataforma.respondeArquivoParaGravar(*destino);
    }
    QTest::keyClick(&janela, tecla, Qt::ControlModifier | Qt::ShiftModifier);
}

long long centavosDe(const QString& texto) {
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit()) {
            digitos.append(c);
        }
    }
    // Only digits count: "1.234,56" gives 123456, and "7,00-" gives 700, negated to -700 by the
    // trailing minus. Text with no digits gives 0.
    const long long valor = digitos.toLongLong();
    return texto.trimmed().endsWith(u'-') || texto.trimmed().startsWith(u'-') ? -valor : valor;
}

} // namespace veldra::testes
