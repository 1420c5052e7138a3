// The page builder (escrevePagina) over any body and title.
//
// Input: the first byte chooses the page variant; then the title, 0x1E, the body file.
// Rules: the page is the fixed opening, one page line per body line, the fixed closing; no
// "<" or ">" of the title or of a body line reaches the page as markup, every "&" there
// begins an entity, and undoing the entities gives the text back; no byte of the title or of
// a body line breaks a page line (the browser ends a line at CR as well as at LF).

#include "reports/pagina.h"
#include "suporte_fuzz.h"

namespace {

using namespace veldra;
using veldra::fuzz::visivel;

// The text as the page shows it once the browser has undone the entities; nothing when an
// "&" begins no entity of the three.
std::optional<std::string> semEntidades(std::string_view texto) {
    std::string s;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '&') {
            s.push_back(texto[i]);
            continue;
        }
        const std::string_view resto = texto.substr(i);
        if (resto.starts_with("&amp;")) {
            s.push_back('&');
            i += 4;
        } else if (resto.starts_with("&lt;")) {
            s.push_back('<');
            i += 3;
        } else if (resto.starts_with("&gt;")) {
            s.push_back('>');
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

// A byte that a browser takes as the end of a line, or that has no place in a page's text.
bool quebraOuControle(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// What the page shows of a text: "&", "<" and ">" as themselves, every control byte as a
// blank.
std::string comoMostrado(std::string_view texto) {
    std::string s(texto);
    for (char& c : s) {
        if (quebraOuControle(c)) {
            c = ' ';
        }
    }
    return s;
}

void verificaTextoDaPagina(std::string_view naPagina, std::string_view original) {
    VERIFICA(naPagina.find_first_of("<>") == std::string_view::npos, visivel(naPagina));
    for (const char c : naPagina) {
        VERIFICA(!quebraOuControle(c), visivel(naPagina));
    }
    const auto desfeito = semEntidades(naPagina);
    VERIFICA(desfeito.has_value(), visivel(naPagina));
    VERIFICA(*desfeito == comoMostrado(original), visivel(*desfeito) + " / " + visivel(original));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    fuzz::esvaziaPasta();
    const VariantePagina variante =
        dados[0] % 2 == 0 ? VariantePagina::JanelaPrincipal : VariantePagina::Extrato;
    const auto p = fuzz::partes(fuzz::comoTexto(dados + 1, tamanho - 1), 2);
    const std::string_view titulo = p[0];
    const std::string_view corpo = p.size() > 1 ? p[1] : std::string_view{};

    const std::filesystem::path arquivoCorpo = fuzz::pastaDoProcesso() / "relatorio.tmp";
    const std::filesystem::path arquivoPagina = fuzz::pastaDoProcesso() / "Relatorio.html";
    fuzz::gravaArquivo(arquivoCorpo, corpo);
    const Agora agora{"07/12/2026", "14:05:33"};
    const auto r = escrevePagina(arquivoCorpo, arquivoPagina, titulo, agora, variante);
    VERIFICA(static_cast<bool>(r), r.erro().mensagem());
    VERIFICA(!std::filesystem::exists(arquivoCorpo), "corpo não apagado");

    const std::string pagina = fuzz::leArquivo(arquivoPagina);
    // Every page line ends in CR LF, and no CR stands anywhere else.
    VERIFICA(pagina.ends_with("\r\n"), visivel(pagina));
    std::vector<std::string_view> linhas;
    for (std::string_view resto = pagina; !resto.empty();) {
        const std::size_t fim = resto.find("\r\n");
        VERIFICA(fim != std::string_view::npos, visivel(resto));
        linhas.push_back(resto.substr(0, fim));
        resto.remove_prefix(fim + 2);
    }
    for (const auto linha : linhas) {
        VERIFICA(linha.find_first_of("\r\n") == std::string_view::npos, visivel(linha));
    }

    const std::vector<std::string_view> corpoLinhas = fuzz::linhasDe(corpo);
    constexpr std::size_t kAbertura = 12;
    constexpr std::size_t kFechamento = 4;
    VERIFICA(linhas.size() == kAbertura + corpoLinhas.size() + kFechamento,
             std::to_string(linhas.size()) + " linhas para " + std::to_string(corpoLinhas.size()));
    VERIFICA(linhas[kAbertura - 1] == "</font><FONT face=\"Courier New\" COLOR=\"#000000\"><PRE>",
             visivel(pagina));
    VERIFICA(linhas[linhas.size() - 3] == "</FONT></PRE>", visivel(pagina));

    // The header line: the title, then the date and time.
    const std::string_view cabecalho = linhas[kAbertura - 3];
    const std::string_view fimCabecalho =
        variante == VariantePagina::Extrato ? "  07/12/2026   14:05:33" : " Gerado em 07/12/2026   14:05:33";
    VERIFICA(cabecalho.ends_with(fimCabecalho), visivel(cabecalho));
    verificaTextoDaPagina(cabecalho.substr(0, cabecalho.size() - fimCabecalho.size()), titulo);

    for (std::size_t i = 0; i < corpoLinhas.size(); ++i) {
        verificaTextoDaPagina(linhas[kAbertura + i], corpoLinhas[i]);
    }
    return 0;
}
