// The return-file report ("Arquivo de Retorno") and "Arquivo Gerado" over any bytes read as a
// FEBRABAN 150 file: headers of any version, answers and debits cut anywhere, lines of a
// megabyte, no line ends, bytes that are no records.
//
// Input: the first byte chooses the kind of agreement (even: debit, odd: payroll); the rest is
// the file.
// Rules, checked against a plain pass over the lines of the file: the report always gives a
// page, and its text, its rows and its CSV agree with the file. One row per F record, whose
// code and amount are those at the columns of the version of the last header before it; the
// per-code summary counts every answer once and adds up their amounts (the debits made are the
// "00" ones, listed first); the records by type and the answers make up every line that is not
// empty; the trailer row is there when the file has a Z record and says "Confere" exactly when
// the last Z's count and total are those of the file. "Arquivo Gerado" writes two lines per E
// record, five per header (six when its version is unknown) and two per trailer.

#include "common/dinheiro.h"
#include "common/texto.h"
#include "data/parametros.h"
#include "reports/escreve_relatorio.h"
#include "reports/formato_csv.h"
#include "reports/formato_texto.h"
#include "reports/monta_relatorio.h"
#include "suporte_fuzz.h"

#include <algorithm>
#include <limits>

namespace {

using namespace veldra;
using veldra::fuzz::centavosDeReferencia;
using veldra::fuzz::visivel;

// The count of a trailer: its digits, saturating.
std::uint64_t digitosDe(std::string_view texto) {
    std::uint64_t n = 0;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            const auto d = static_cast<std::uint64_t>(c - '0');
            n = n > (std::numeric_limits<std::uint64_t>::max() - d) / 10
                    ? std::numeric_limits<std::uint64_t>::max()
                    : n * 10 + d;
        }
    }
    return n;
}

// What a plain pass over the lines finds.
struct Esperado {
    struct Resposta {
        std::string codigo;
        Centavos valor;
    };
    std::vector<Resposta> respostas;
    Centavos somaRespostas = 0; // saturating, like the report's
    Centavos somaDebitos = 0;   // E and F
    std::uint64_t registros = 0;
    std::uint64_t remessas = 0; // E
    std::uint64_t cabecalhos = 0;
    std::uint64_t cabecalhosDesconhecidos = 0;
    std::uint64_t trailers = 0;
    bool temZ = false;
    std::string ultimoZ;
};

Esperado passaSimples(std::string_view arquivo) {
    Esperado e;
    bool versao08 = false;
    for (const auto linha : fuzz::linhasDe(arquivo)) {
        if (linha.empty()) {
            continue;
        }
        ++e.registros;
        switch (linha.front()) {
        case 'A': {
            const std::string_view v = Campo(linha, 80, 2);
            versao08 = v == "08";
            ++e.cabecalhos;
            e.cabecalhosDesconhecidos += v != "04" && v != "05" && v != "08";
            break;
        }
        case 'E':
            ++e.remessas;
            e.somaDebitos =
                somaSaturada(e.somaDebitos, centavosDeReferencia(Campo(linha, versao08 ? 59 : 53, 15)));
            break;
        case 'F': {
            const Centavos valor = centavosDeReferencia(Campo(linha, versao08 ? 59 : 53, 15));
            e.respostas.push_back({std::string(Campo(linha, versao08 ? 74 : 68, 2)), valor});
            e.somaRespostas = somaSaturada(e.somaRespostas, valor);
            e.somaDebitos = somaSaturada(e.somaDebitos, valor);
            break;
        }
        case 'Z':
            ++e.trailers;
            e.temZ = true;
            e.ultimoZ = Campo(linha, 1, 24);
            break;
        default:
            break;
        }
    }
    return e;
}

// The rows as they come, copied.
class Linhas final : public SaidaRelatorio {
public:
    struct Tabela {
        std::string nome;
        std::vector<std::vector<std::pair<std::string, std::int64_t>>> linhas;
        std::vector<std::pair<std::string, std::int64_t>> itens;
    };
    void inicia(const InfoRelatorio&) override {}
    void tabela(const TabelaRelatorio& t) override { tabelas.push_back({std::string(t.nome), {}, {}}); }
    void linha(std::span<const Valor> valores) override {
        auto& l = tabelas.back().linhas.emplace_back();
        for (const auto& v : valores) {
            l.emplace_back(std::string(v.texto), v.numero);
        }
    }
    void itens(std::span<const ItemRelatorio> itens) override {
        for (const auto& i : itens) {
            tabelas.back().itens.emplace_back(std::string(i.valor.texto), i.valor.numero);
        }
    }
    std::vector<Tabela> tabelas;
};

std::vector<std::string_view> linhasDoCorpo(std::string_view corpo) {
    std::vector<std::string_view> linhas;
    while (!corpo.empty()) {
        const std::size_t fim = corpo.find("\r\n");
        VERIFICA(fim != std::string_view::npos, visivel(corpo));
        linhas.push_back(corpo.substr(0, fim));
        corpo.remove_prefix(fim + 2);
    }
    return linhas;
}

void semControles(std::string_view corpo) {
    for (const auto linha : linhasDoCorpo(corpo)) {
        for (const char c : linha) {
            VERIFICA(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "controle: " + visivel(linha));
        }
    }
}

// Amounts have at most 15 digits: fewer than 9000 of them add up without reaching the limit of
// the saturating sums, in any order and any grouping.
bool semSaturacao(const Esperado& e) {
    return e.respostas.size() + e.remessas < 9000;
}

void verificaRetorno(const Esperado& e, const Linhas& dados, std::string_view corpo, std::string_view csv) {
    VERIFICA(dados.tabelas.size() == 4, std::to_string(dados.tabelas.size()));
    const auto& respostas = dados.tabelas[0];
    const auto& resumo = dados.tabelas[1];
    const auto& tipos = dados.tabelas[2];
    const auto& trailer = dados.tabelas[3];

    VERIFICA(respostas.linhas.size() == e.respostas.size(),
             std::to_string(respostas.linhas.size()) + " / " + std::to_string(e.respostas.size()));
    for (std::size_t i = 0; i < e.respostas.size(); ++i) {
        VERIFICA(respostas.linhas[i][4].first == e.respostas[i].codigo,
                 visivel(respostas.linhas[i][4].first));
        VERIFICA(respostas.linhas[i][3].second == e.respostas[i].valor, respostas.linhas[i][3].first);
        VERIFICA(!respostas.linhas[i][5].first.empty(), "motivo vazio");
    }
    VERIFICA(static_cast<std::uint64_t>(respostas.itens[0].second) == e.respostas.size(), "contagem");
    if (semSaturacao(e)) {
        VERIFICA(respostas.itens[1].second == e.somaRespostas, "total das respostas");
    }

    // The summary: every answer once, "00" first, codes in byte order after it.
    std::uint64_t contados = 0;
    Centavos somados = 0;
    std::uint64_t efetuados = 0;
    for (std::size_t i = 0; i < resumo.linhas.size(); ++i) {
        const auto& l = resumo.linhas[i];
        VERIFICA(l[2].second > 0, "código sem respostas");
        contados += static_cast<std::uint64_t>(l[2].second);
        somados = somaSaturada(somados, l[3].second);
        if (l[0].first == "00") {
            VERIFICA(i == 0, "00 fora do começo");
            efetuados = static_cast<std::uint64_t>(l[2].second);
        } else if (i > 0 && resumo.linhas[i - 1][0].first != "00") {
            VERIFICA(resumo.linhas[i - 1][0].first < l[0].first, "ordem dos códigos");
        }
    }
    VERIFICA(contados == e.respostas.size(), std::to_string(contados));
    if (semSaturacao(e)) {
        VERIFICA(somados == e.somaRespostas, "soma por código");
    }
    VERIFICA(static_cast<std::uint64_t>(resumo.itens[0].second) == efetuados, "concluídos");
    VERIFICA(static_cast<std::uint64_t>(resumo.itens[0].second + resumo.itens[2].second) ==
                 e.respostas.size(),
             "concluídos e rejeitados");

    // The records by type and the answers: every line that is not empty.
    std::uint64_t outros = 0;
    for (const auto& l : tipos.linhas) {
        VERIFICA(l[0].first != "F" && l[1].second > 0, visivel(l[0].first));
        outros += static_cast<std::uint64_t>(l[1].second);
    }
    VERIFICA(outros + e.respostas.size() == e.registros, std::to_string(outros));
    VERIFICA(static_cast<std::uint64_t>(tipos.itens[0].second) == e.registros, "registros no arquivo");

    // The trailer row.
    VERIFICA(trailer.linhas.size() == (e.temZ ? 1u : 0u), "linha do trailer");
    if (e.temZ) {
        const auto& z = trailer.linhas[0];
        const bool confere = digitosDe(Campo(e.ultimoZ, 2, 6)) == e.registros &&
                             centavosDeReferencia(Campo(e.ultimoZ, 8, 17)) == e.somaDebitos;
        VERIFICA(static_cast<std::uint64_t>(z[1].second) == e.registros, "registros contados");
        if (semSaturacao(e)) {
            VERIFICA((z[4].first == "Confere") == confere, z[4].first + " " + e.ultimoZ);
        }
    }
    VERIFICA(!trailer.itens.empty(), "conferência sem nota");

    // The text says the same, and ends with its closing rule.
    semControles(corpo);
    const auto linhas = linhasDoCorpo(corpo);
    VERIFICA(!linhas.empty() && linhas.back() == std::string(80, '='), visivel(corpo));
    const std::string contagem = "Registros no arquivo: " + std::to_string(e.registros) + ", dos quais " +
                                 std::to_string(e.respostas.size()) + " do tipo F.";
    VERIFICA(std::find(linhas.begin(), linhas.end(), contagem) != linhas.end(), contagem);
    // The CSV: its column names, then a line per answer.
    std::size_t linhasCsv = 0;
    for (std::size_t p = csv.find("\r\n"); p != std::string_view::npos; p = csv.find("\r\n", p + 2)) {
        ++linhasCsv;
    }
    VERIFICA(linhasCsv == e.respostas.size() + 1, std::to_string(linhasCsv));
}

void verificaArquivoGerado(const Esperado& e, std::string_view corpo) {
    semControles(corpo);
    const std::uint64_t esperadas =
        2 * e.remessas + 5 * e.cabecalhos + e.cabecalhosDesconhecidos + 2 * e.trailers;
    // Debits and trailers before any header open one header-less block of no lines.
    VERIFICA(linhasDoCorpo(corpo).size() == esperadas,
             std::to_string(linhasDoCorpo(corpo).size()) + " / " + std::to_string(esperadas));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    const std::string_view arquivo = fuzz::comoTexto(dados + 1, tamanho - 1);
    const std::filesystem::path caminho = fuzz::pastaDoProcesso() / "RET.ret";
    fuzz::gravaArquivo(caminho, arquivo);

    TabelaParametros tabela;
    tabela[5] = "654321000001";
    tabela[6] = "DOCES DA VOVO LTDA";
    tabela[10] = dados[0] % 2 == 0 ? "DEB AUTOMAT" : "FOLHA PAGAMENTO";
    tabela[16] = fuzz::pastaDoProcesso().string() + "/";
    const Agora agora{"07/12/2026", "14:05:33"};
    const Esperado e = passaSimples(arquivo);

    PedidoRelatorio pedido;
    pedido.tipo = TipoRelatorio::ArquivoRetorno;
    pedido.arquivo = caminho;
    CorpoEmTexto texto;
    CorpoEmTexto csv;
    FormatoTexto formatoTexto(texto);
    FormatoCsv formatoCsv(csv);
    Linhas linhas;
    SaidasRelatorio saidas({&formatoTexto, &formatoCsv, &linhas});
    const DesfechoRelatorio d = montaRelatorio(pedido, tabela, agora, saidas);
    VERIFICA(d.completo && d.mensagens.empty(), d.mensagens.empty() ? "" : d.mensagens[0]);
    verificaRetorno(e, linhas, texto.texto(), csv.texto());

    pedido.tipo = TipoRelatorio::ArquivoGerado;
    CorpoEmTexto gerado;
    const DesfechoRelatorio g = escreveCorpo(pedido, tabela, agora, gerado);
    VERIFICA(g.completo, "arquivo gerado sem página");
    verificaArquivoGerado(e, gerado.texto());
    return 0;
}
