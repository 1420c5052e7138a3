/*
 * Builds the report page by streaming the body file into an HTML wrapper. abertura writes the
 * head, the styles, the program banner, the escaped title and the date line, and it opens a
 * preformatted block. Each body line is then escaped by acrescentaEscapado and ended in CR LF, and
 * fechamento closes the block and the page. All output gathers in one string, which is written in
 * chunks to a work file through SubstituicaoArquivo. The work file then replaces the page, and
 * only after that is the body file deleted.
 */
#include "reports/pagina.h"

#include "data/gravacao.h"
#include "data/leitor_linhas.h"

#include <array>

namespace veldra {

namespace {

// Flush threshold: once the buffer reaches 1 << 20 = 1048576 bytes it is written and cleared, so
// memory stays bounded however long the body is.
constexpr std::size_t kBlocoGravacao = std::size_t{1} << 20;

constexpr std::string_view kEstiloPagina =
    "<style>font[face=\"Verdana\"]{font-family:Verdana,\"DejaVu Sans\",\"Liberation Sans\",Arial,sans-serif}"
    "pre{font-family:\"Courier New\",\"Liberation Mono\",\"DejaVu Sans Mono\",monospace}"
    "@page{size:A4;margin:12mm 10mm}@media print{pre{font-size:8.5pt;line-height:1.25}}</style>";

// The Extrato variant differs only in the banner and title text (no blank in the program name) and
// in putting two blanks, not " Gerado em ", between the title and the date.
void abertura(std::string& s, std::string_view titulo, const Agora& agora, VariantePagina variante) {
    const bool extrato = variante == VariantePagina::Extrato;
    s.append("<html>\r\n");
    s.append("<head>\r\n");
    s.append("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n");
    // Without Verdana (most Linux desktops) browsers fall back to a serif heading; printing
    // gets the same paper and size for every report.
    s.append(kEstiloPagina).append("\r\n");
    s.append(extrato ? "<TITLE>VELDRA9 - RELATORIOS</TITLE>\r\n"
                     : "<TITLE>VELDRA 9 - RELATORIOS</TITLE>\r\n");
    s.append("</head>\r\n");
    s.append("<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#FFFF00\" vlink=\"#FFFFFF\">\r\n");
    s.append("<font color=\"#000000\" size=\"2\" face=\"Verdana\">\r\n");
    s.append(extrato ? "<B>VELDRA9 - RELATORIOS</B><BR>\r\n" : "<B>VELDRA 9 - RELATORIOS</B><BR>\r\n");
    acrescentaEscapado(s, titulo);
    // The line is the title, then the separator, the date, three blanks and the time.
    s.append(extrato ? "  " : " Gerado em ")
        .append(agora.data)
        .append("   ")
        .append(agora.hora)
        .append("\r\n");
    s.append("<hr align=\"left\" width=\"85%\" size=\"3\" color=\"#000000\" noshade>\r\n");
    // The PRE opened here stays open across every body line so that their columns stay aligned;
    // fechamento closes it.
    s.append("</font><FONT face=\"Courier New\" COLOR=\"#000000\"><PRE>\r\n");
}

void fechamento(std::string& s) {
    s.append("<hr align=\"left\" width=\"85%\" size=\"1\" color=\"#000000\" noshade>\r\n");
    s.append("</FONT></PRE>\r\n");
    s.append("</body>\r\n");
    s.append("</html>\r\n");
}

} // namespace

void acrescentaEscapado(std::string& saida, std::string_view texto) {
    // What each byte becomes: nothing (copied), a blank, or an entity.
    static constexpr auto kTroca = [] {
        // Default entries are empty views, meaning the byte is copied unchanged; bytes 0x80 to
        // 0xFF therefore pass through as the Windows-1252 text the head declares.
        std::array<std::string_view, 256> t{};
        for (int c = 0; c < 0x20; ++c) {
            t[static_cast<std::size_t>(c)] = " ";
        }
        t[0x7F] = " ";
        t['&'] = "&amp;";
        t['<'] = "&lt;";
        t['>'] = "&gt;";
        return t;
    }();
    // copiado marks the start of the run not yet appended, so plain bytes go out in whole runs.
    // Example: "a<b" appends "a", then "&lt;", then the tail "b".
    std::size_t copiado = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const std::string_view troca = kTroca[static_cast<unsigned char>(texto[i])];
        if (!troca.empty()) {
            saida.append(texto.substr(copiado, i - copiado));
            saida.append(troca);
            copiado = i + 1;
        }
    }
    // The tail after the last replaced byte, or the whole text when nothing was replaced.
    saida.append(texto.substr(copiado));
}

Resultado<void> escrevePagina(const std::filesystem::path& corpo, const std::filesystem::path& pagina,
                              std::string_view titulo, const Agora& agora, VariantePagina variante,
                              const AntesDeRenomear& antesDeRenomear) {
    auto leitor = LeitorLinhas::abre(corpo);
    if (!leitor) {
        return leitor.erro();
    }
    std::filesystem::path trabalho = pagina;
    // The work file is the page path with ".tmp" added, so Relatorio.html is written as
    // Relatorio.html.tmp.
    trabalho += ".tmp";
    auto substituicao = SubstituicaoArquivo::inicia(pagina, trabalho, antesDeRenomear);
    if (!substituicao) {
        return substituicao.erro();
    }
    std::string bloco;
    // The extra 4096 bytes leave room for the line that pushes the buffer past the threshold
    // before it is flushed.
    bloco.reserve(kBlocoGravacao + 4096);
    abertura(bloco, titulo, agora, variante);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        acrescentaEscapado(bloco, linha);
        bloco.append("\r\n");
        if (bloco.size() >= kBlocoGravacao) {
            if (auto r = substituicao->grava(bloco); !r) {
                return r;
            }
            bloco.clear();
        }
    }
    // proxima returns false both at the end and on a read error; without this test a truncated
    // body would become a page that looks complete.
    if (leitor->falhou()) {
        return leitor->erro();
    }
    fechamento(bloco);
    if (auto r = substituicao->grava(bloco); !r) {
        return r;
    }
    if (auto r = substituicao->conclui(); !r) {
        return r;
    }
    // The page is whole; a body file that cannot be removed is replaced by the next report.
    (void)apagaArquivo(corpo);
    return {};
}

} // namespace veldra
