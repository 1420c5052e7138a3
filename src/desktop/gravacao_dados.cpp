/*
 * Builds the save-dialog texts and a suggested file name for exporting a report. nomeSugerido
 * joins the report's menu name with the part of the request that tells it apart: a date, a client,
 * a file or a period. Each part goes through acrescentaParte, which keeps unaccented letters and
 * digits and separates words with single dashes. The result is cut to length, stripped of trailing
 * dashes and given the format's extension.
 */
#include "desktop/gravacao_dados.h"

#include "common/cp1252.h"
#include "common/data.h"
#include "common/ordem_alfabetica.h"

namespace veldra {

namespace {

constexpr std::size_t kMaximoNome = 120;

// The report's name as its menu item gives it.
std::string_view nomeDoRelatorio(TipoRelatorio tipo, bool folha) {
    // folha switches the client reports to the employee wording.
    switch (tipo) {
    case TipoRelatorio::AGerarData:
        return "Arquivo a ser Gerado - Por Data";
    case TipoRelatorio::AGerarTodos:
        return "Arquivo a ser Gerado - Todos";
    case TipoRelatorio::Pendentes:
        return "Lançamentos Pendentes"_w;
    case TipoRelatorio::Movimento:
        return "Movimento";
    case TipoRelatorio::Todos:
        return "Todos lançamentos"_w;
    case TipoRelatorio::Removidos:
        return "Todos os lançamentos Removidos"_w;
    case TipoRelatorio::Concluidos:
        return "Lançamentos Concluídos"_w;
    case TipoRelatorio::Rejeitados:
        return "Lançamentos Rejeitados"_w;
    case TipoRelatorio::Motivos:
        return "Rejeições por Motivo"_w;
    case TipoRelatorio::Cliente:
        return folha ? "Lançamentos de um Funcionário"_w : "Lançamentos de um Cliente"_w;
    case TipoRelatorio::Clientes:
        return folha ? "Funcionários"_w : "Clientes";
    case TipoRelatorio::Agencias:
        return "Agências"_w;
    case TipoRelatorio::Grupos:
        return "Grupos";
    case TipoRelatorio::ArquivoGerado:
        return "Arquivo Gerado";
    case TipoRelatorio::ArquivoRetorno:
        return "Arquivo de Retorno";
    case TipoRelatorio::Log:
        return "Último LOG gerado"_w;
    case TipoRelatorio::Resumo:
        return "Resumo do Convênio"_w;
    case TipoRelatorio::Lucro:
        break;
    }
    // Lucro, and any value outside the enumerators, gets this name.
    return "Lucro por Cliente";
}

bool ehMinuscula(unsigned char c) {
    // Besides a-z, the high bytes listed count as lower case. This lets the base letters that
    // textoDeBusca returns in capitals be lowered to match the character.
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C || c == 0x9E;
}

// Appends `texto` (Windows-1252) as letters without accents, digits and single "-".
void acrescentaParte(std::string& nome, std::string_view texto) {
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        std::string letras;
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            letras.assign(1, c);
        } else if (u >= 0x80) {
            // A letter's base letters ("Ç" is "C", "Æ" is "AE"), in its own case.
            letras = textoDeBusca(std::string_view(&c, 1));
            // Any result not made only of capitals is dropped. An empty result then falls to the
            // separator below, like any other sign.
            if (letras.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
                letras.clear();
            } else if (ehMinuscula(u)) {
                for (char& l : letras) {
                    l = static_cast<char>(l - 'A' + 'a');
                }
            }
        }
        // Blanks, slashes and every other sign become one "-", never at the start and never twice:
        // "07/12/2026" becomes "07-12-2026-".
        if (letras.empty()) {
            if (!nome.empty() && nome.back() != '-') {
                nome.push_back('-');
            }
        } else {
            nome.append(letras);
        }
    }
    // Each part ends with a "-" that separates it from the next part; nomeSugerido strips the last
    // one.
    if (!nome.empty() && nome.back() != '-') {
        nome.push_back('-');
    }
}

} // namespace

// Pdf, and any value outside the enumerators, gives "pdf"; the title and the filter below follow
// the same rule.
std::string_view extensaoDe(FormatoDados formato) {
    switch (formato) {
    case FormatoDados::Planilha:
        return "xlsx";
    case FormatoDados::Csv:
        return "csv";
    case FormatoDados::Pdf:
        break;
    }
    return "pdf";
}

std::string tituloGravacao(FormatoDados formato) {
    switch (formato) {
    case FormatoDados::Planilha:
        return "Salvar como planilha";
    case FormatoDados::Csv:
        return "Salvar como CSV";
    case FormatoDados::Pdf:
        break;
    }
    return "Salvar como PDF";
}

std::string filtroGravacao(FormatoDados formato) {
    switch (formato) {
    case FormatoDados::Planilha:
        return "Planilha|*.xlsx";
    case FormatoDados::Csv:
        return std::string("CSV (separado por ponto e vírgula)|*.csv"_w);
    case FormatoDados::Pdf:
        break;
    }
    return "PDF|*.pdf";
}

std::string nomeSugerido(const PedidoRelatorio& pedido, const Agora& agora, bool folha,
                         FormatoDados formato) {
    std::string nome;
    acrescentaParte(nome, nomeDoRelatorio(pedido.tipo, folha));
    switch (pedido.tipo) {
    case TipoRelatorio::AGerarData:
        // The typed date is completed with the current year before it joins the name.
        acrescentaParte(nome, CompletaData(pedido.data, anoDe(agora)));
        break;
    case TipoRelatorio::AGerarTodos:
        // Without an event date, today's date names the file.
        acrescentaParte(nome, pedido.dataEvento.empty() ? agora.data : pedido.dataEvento);
        break;
    case TipoRelatorio::Movimento:
        acrescentaParte(nome, pedido.data);
        break;
    case TipoRelatorio::Cliente:
        acrescentaParte(nome, pedido.cliente);
        if (pedido.removidos) {
            acrescentaParte(nome, "Removidos");
        }
        break;
    case TipoRelatorio::ArquivoGerado:
    case TipoRelatorio::ArquivoRetorno:
        acrescentaParte(nome, deUtf8(pedido.arquivo.stem().string()));
        break;
    case TipoRelatorio::Resumo:
        acrescentaParte(nome, agora.data);
        break;
    default:
        // The remaining types add "de a ate" only when usaPeriodo says they take a period.
        if (usaPeriodo(pedido.tipo)) {
            acrescentaParte(nome, pedido.de + " a " + pedido.ate);
        }
        break;
    }
    // The name is cut before the dashes are stripped, so a cut that ends on a separator does not
    // leave one. Movimento of "07/12/2026" as a spreadsheet gives "Movimento-07-12-2026.xlsx".
    if (nome.size() > kMaximoNome) {
        nome.resize(kMaximoNome);
    }
    while (!nome.empty() && nome.back() == '-') {
        nome.pop_back();
    }
    // A name with no letters or digits at all falls back to "Relatorio".
    if (nome.empty()) {
        nome = "Relatorio";
    }
    return nome.append(".").append(extensaoDe(formato));
}

} // namespace veldra
