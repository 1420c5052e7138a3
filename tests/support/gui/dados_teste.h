#pragma once

// What the tests of the data commands share: the files the program saved read back as a user's
// programs read them (the CSV by a CSV reader, the spreadsheet by openpyxl, the PDF by
// pdftotext), and the commands given as the user gives them.

#include "relatorios_teste.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <Qt>
#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace veldra::testes {

// The CSV's lines and fields, the byte-order mark and CR LF line ends found or not.
struct CsvLido {
    bool bom = false;
    bool crlf = false;
    std::vector<std::vector<std::string>> linhas; // UTF-8
};
CsvLido leCsv(const std::filesystem::path& arquivo);

// The spreadsheet's sheets as openpyxl reads them (see le_saidas.py).
QJsonArray lePlanilhas(const std::filesystem::path& arquivo);

// The PDF's text as pdftotext -layout gives it, one string per page, lines without the blanks
// that end them.
std::vector<std::vector<std::string>> paginasDoPdf(const std::filesystem::path& arquivo);

// A line with every run of blanks as one: pdftotext reads two blanks in a row as one at times.
std::string semBrancosRepetidos(std::string_view linha);

// The body of a report as the program writes it (Windows-1252 lines turned UTF-8, without the
// blanks that end them).
std::vector<std::string> linhasDoCorpo(const std::string& corpoCp1252);

// The command of the menu "&Dados" by its shortcut, Ctrl+Shift and `tecla`, given in `janela`
// with the save dialog scripted to give `destino` (nothing: no dialog, the table).
void comandoDados(PlataformaRoteirizada& plataforma, QWidget& janela, Qt::Key tecla,
                  const std::optional<std::filesystem::path>& destino = std::nullopt);

// Money as a table or a body shows it (1.234,56 or 7,00-) in centavos.
long long centavosDe(const QString& texto);

} // namespace veldra::testes
