/*
 * Writes the fixed parts of a spreadsheet package into a zip: content types, package relations,
 * application and core properties, workbook, workbook relations and styles. Any text placed in XML
 * goes through acrescentaTextoXml, which escapes markup characters, blanks control bytes, protects
 * literal escapes and, when asked, turns CP1252 bytes into UTF-8. The sheet count sets the
 * sheetN.xml names and rIdN identifiers, which tiposDeConteudo, livroXml and relacoesDoLivro must
 * number the same way; the styles relation takes the id after the last sheet.
 */
#include "reports/pacote_xlsx.h"

#include "common/cp1252.h"

namespace veldra {

namespace {

// Whether `texto` from `i` on is an escape of the format (_x0041_), which a spreadsheet would
// turn into the character it names.
bool pareceEscape(std::string_view texto, std::size_t i) {
    // Seven characters are needed from `i`: the underscore the caller found, 'x', four hex digits
    // and a closing underscore, as in "_x0041_".
    if (i + 7 > texto.size() || texto[i + 1] != 'x' || texto[i + 6] != '_') {
        return false;
    }
    // Hex digits are accepted in either case.
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const char c = texto[k];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Appends `texto` as XML character data; each input byte maps to an entity, a space, its UTF-8
// form or itself.
void acrescentaTextoXml(std::string& s, std::string_view texto, bool cp1252) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // With `cp1252` each high byte is one CP1252 character turned into UTF-8; without it the
        // bytes pass unchanged.
        if (b >= 0x80) {
            if (cp1252) {
                s += utf8DoByte(b);
            } else {
                s.push_back(static_cast<char>(b));
            }
            continue;
        }
        switch (b) {
        case '&':
            s += "&amp;";
            continue;
        case '<':
            s += "&lt;";
            continue;
        case '>':
            s += "&gt;";
            continue;
        case '"':
            s += "&quot;";
            continue;
        case '_':
            // Only an underscore that starts an escape is written as _x005F_, so text reading
            // "_x0041_" keeps its letters instead of becoming the character it names.
            s += pareceEscape(texto, i) ? "_x005F_" : "_";
            continue;
        default:
            // Control bytes, tab and newline included, and 0x7F are written as a space.
            s.push_back(b < 0x20 || b == 0x7F ? ' ' : static_cast<char>(b));
        }
    }
}

namespace {

std::string textoXml(std::string_view texto, bool cp1252) {
    std::string s;
    acrescentaTextoXml(s, texto, cp1252);
    return s;
}

// A sheet's name between quotes, as a formula names it.
std::string nomeEmFormula(const std::string& nome) {
    std::string s = "'";
    for (char c : nome) {
        s += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return s + "'";
}

constexpr std::string_view kRelacoes =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "<Relationship Id=\"rId3\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
    "Target=\"docProps/app.xml\"/></Relationships>";

constexpr std::string_view kAplicativo =
    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
    "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
    "<Application>VELDRA 9</Application></Properties>";

// The formats of EstiloXlsx, in its order.
constexpr std::string_view kEstilos =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy\"/><numFmt numFmtId=\"166\" "
    "formatCode=\"0\"/></numFmts>"
    "<fonts count=\"3\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"13\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"6\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
    "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";

// One Override per sheet, sheet1.xml to sheetN.xml, matching the targets relacoesDoLivro gives.
std::string tiposDeConteudo(std::size_t planilhas) {
    std::string s(kCabecalhoXml);
    s += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
         "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    // Counts from 1, so an empty workbook gets no sheet overrides.
    for (std::size_t i = 1; i <= planilhas; ++i) {
        s += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i) +
             ".xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    }
    return s + "</Types>";
}

std::string livroXml(std::span<const PlanilhaDoLivro> planilhas) {
    std::string s(kCabecalhoXml);
    s += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<bookViews><workbookView xWindow=\"240\" yWindow=\"15\" windowWidth=\"16095\" "
         "windowHeight=\"9660\"/></bookViews><sheets>";
    // Sheet i gets sheetId and rId i+1, the same number relacoesDoLivro gives its worksheet.
    for (std::size_t i = 0; i < planilhas.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        s += "<sheet name=\"" + textoXml(planilhas[i].nome, false) + "\" sheetId=\"" + n + "\" r:id=\"rId" +
             n + "\"/>";
    }
    s += "</sheets>";
    std::string nomes;
    for (std::size_t i = 0; i < planilhas.size(); ++i) {
        // localSheetId is the 0-based position of the sheet, one less than its sheetId; a sheet
        // "Clientes" filtered on A1:E9 gets 'Clientes'!A1:E9.
        if (!planilhas[i].filtro.empty()) {
            // The range the autofilter covers, as the spreadsheet program names it itself.
            nomes += "<definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"" + std::to_string(i) +
                     "\" hidden=\"1\">" +
                     textoXml(nomeEmFormula(planilhas[i].nome) + "!" + planilhas[i].filtro, false) +
                     "</definedName>";
        }
    }
    // The definedNames element is left out when no sheet has a filter.
    if (!nomes.empty()) {
        s += "<definedNames>" + nomes + "</definedNames>";
    }
    return s + "</workbook>";
}

std::string relacoesDoLivro(std::size_t planilhas) {
    std::string s(kCabecalhoXml);
    s += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (std::size_t i = 1; i <= planilhas; ++i) {
        const std::string n = std::to_string(i);
        s += "<Relationship Id=\"rId" + n +
             "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
             "Target=\"worksheets/sheet" +
             n + ".xml\"/>";
    }
    // The styles relation takes the first id after the sheets, so it never collides with a
    // worksheet's.
    s += "<Relationship Id=\"rId" + std::to_string(planilhas + 1) +
         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
         "Target=\"styles.xml\"/>";
    return s + "</Relationships>";
}

// The title is given in CP1252 and written as UTF-8 in the document's core properties.
std::string propriedades(std::string_view tituloCp1252) {
    std::string s(kCabecalhoXml);
    s += "<cp:coreProperties "
         "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>";
    acrescentaTextoXml(s, tituloCp1252, true);
    return s + "</dc:title><dc:creator>VELDRA 9</dc:creator><cp:lastModifiedBy>VELDRA 9</cp:lastModifiedBy>"
               "</cp:coreProperties>";
}

} // namespace

// Adds each part whole, in this order; the sheet count passed to the three numbering functions is
// the same span size.
void acrescentaPartesDoLivro(ArquivoZip& zip, std::span<const PlanilhaDoLivro> planilhas,
                             std::string_view tituloCp1252) {
    zip.acrescenta("[Content_Types].xml", tiposDeConteudo(planilhas.size()));
    zip.acrescenta("_rels/.rels", std::string(kCabecalhoXml) + std::string(kRelacoes));
    zip.acrescenta("docProps/app.xml", std::string(kCabecalhoXml) + std::string(kAplicativo));
    zip.acrescenta("docProps/core.xml", propriedades(tituloCp1252));
    zip.acrescenta("xl/workbook.xml", livroXml(planilhas));
    zip.acrescenta("xl/_rels/workbook.xml.rels", relacoesDoLivro(planilhas.size()));
    zip.acrescenta("xl/styles.xml", std::string(kCabecalhoXml) + std::string(kEstilos));
}

} // namespace veldra
