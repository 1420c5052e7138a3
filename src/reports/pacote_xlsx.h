#pragma once

// The parts of a workbook (.xlsx) around its sheets: the content types, the relationships, the
// workbook with its sheets' names and autofilter ranges, the cell formats and the document's
// properties, and the text of the format's XML.

#include "reports/arquivo_zip.h"

#include <span>
#include <string>
#include <string_view>

namespace veldra {

// The cell formats of the workbook's styles, by their index there: the title in bold 13, bold,
// money #,##0.00 (a Brazilian spreadsheet shows 1.234,56), dates dd/mm/yyyy, counts in digits.
enum EstiloXlsx : int { kNormal = 0, kTitulo = 1, kNegrito = 2, kDinheiro = 3, kData = 4, kContagem = 5 };

inline constexpr std::string_view kCabecalhoXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// What the workbook says of a sheet.
struct PlanilhaDoLivro {
    std::string nome;   // UTF-8
    std::string filtro; // the range of its autofilter, $A$6:$F$106, or none
};

// Text as XML character data: from Windows-1252 (`cp1252`) or already in UTF-8. A control
// character, which XML cannot hold, is a blank, as in the body and the CSV; a "_x0041_" that a
// spreadsheet program would take for an escape is written so that it shows as it is.
void acrescentaTextoXml(std::string& s, std::string_view texto, bool cp1252);

// Every part but the sheets (xl/worksheets/sheetN.xml, N from 1, in the order of `planilhas`).
void acrescentaPartesDoLivro(ArquivoZip& zip, std::span<const PlanilhaDoLivro> planilhas,
                             std::string_view tituloCp1252);

} // namespace veldra
