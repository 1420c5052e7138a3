// Every report body over a fuzzed data folder, through the reports' entry point
// (escreveRelatorio), and its page.
//
// Input, parts separated by 0x1E: the request (lines: the date of "Por Data" and "Movimento",
// the start and end of the period, the client, today's date), Veldra1.bin, Veldra2.bin,
// Veldra3.bin, Veldra5.bin (absent when the input ends before it), log.txt (likewise), a
// remittance file (also read as a return file).
// Rules, for every kind of report: no page without a message saying why; every body line is
// one line of text (no control byte); the data files are left as they were; the page shows
// no markup from the body. Where a report prints amounts and a total, the total is exactly
// the sum of the amounts its rule adds, each detail amount is its entry's amount, and the
// count is the number of detail lines (checked against a plain pass over the entry file).

#include "common/data.h"
#include "common/dinheiro.h"
#include "common/texto.h"
#include "data/registros.h"
#include "reports/escreve_relatorio.h"
#include "reports/pecas.h"
#include "suporte_fuzz.h"

#include <map>

namespace {

using namespace veldra;
using veldra::fuzz::visivel;

struct Pasta {
    std::string_view parametros, clientes, lancamentos, removidos, log, remessa;
    bool temRemovidos = false;
    bool temLog = false;
};

std::filesystem::path noFuzz(std::string_view nome) {
    return fuzz::pastaDoProcesso() / std::string(nome);
}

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

// The money text that starts at `coluna` (after its filling blanks).
std::string_view valorNaColuna(std::string_view linha, std::size_t coluna) {
    VERIFICA(linha.size() > coluna, visivel(linha));
    std::string_view resto = linha.substr(coluna);
    resto.remove_prefix(std::min(resto.find_first_not_of(' '), resto.size()));
    return resto.substr(0, resto.find(' '));
}

// The expected outcome of a listing, from a plain pass over its entry file.
struct Esperado {
    std::vector<std::string> valores; // FormataValor of each listed entry, in order
    Centavos total = 0;
    bool erroDeData = false;
};

// Checks the details and the total: each amount shown is the expected one, and the total is
// their exact sum by the report's rule.
void verificaValores(const std::vector<std::string_view>& detalhes, std::size_t coluna, const Esperado& e,
                     std::string_view linhaTotal, std::string_view rotulo) {
    VERIFICA(detalhes.size() == e.valores.size(),
             std::to_string(detalhes.size()) + " / " + std::to_string(e.valores.size()));
    for (std::size_t i = 0; i < detalhes.size(); ++i) {
        VERIFICA(valorNaColuna(detalhes[i], coluna) == e.valores[i],
                 visivel(detalhes[i]) + " / " + e.valores[i]);
    }
    VERIFICA(linhaTotal == std::string(rotulo) + formataCentavos(e.total),
             visivel(linhaTotal) + " / " + formataCentavos(e.total));
}

void verificaListagem(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                      const Pasta& pasta) {
    const auto intervalo = pecas::lePeriodo({p.de, p.ate});
    if (!intervalo) {
        VERIFICA(!d.completo, "página sem período");
        return;
    }
    Esperado e;
    const std::string_view arquivo = p.tipo == TipoRelatorio::Removidos ? pasta.removidos : pasta.lancamentos;
    for (const auto linha : fuzz::linhasDe(arquivo)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        const std::string_view c = reg.codigoRetorno;
        const bool entra = p.tipo == TipoRelatorio::Concluidos   ? c == "00"
                           : p.tipo == TipoRelatorio::Rejeitados ? c != "00" && c != "  "
                           : p.tipo == TipoRelatorio::Pendentes  ? c == "  "
                                                                 : true;
        if (!entra) {
            continue;
        }
        const auto chave = pecas::chaveDaData(reg.data);
        if (!chave) {
            e.erroDeData = true;
            break;
        }
        if (intervalo->contem(*chave)) {
            e.valores.push_back(FormataValor(reg.valor));
            e.total += reg.centavos();
        }
    }
    VERIFICA(d.completo == !e.erroDeData, "página e erro de data");
    if (!d.completo) {
        return;
    }
    const auto l = linhasDoCorpo(corpo);
    VERIFICA(l.size() >= 3, visivel(corpo));
    if (e.valores.empty()) {
        VERIFICA(l.size() == 3 && l[2] == pecas::kSemLancamentos, visivel(corpo));
        return;
    }
    const std::vector<std::string_view> detalhes(l.begin() + 2, l.end() - 3);
    VERIFICA(l[l.size() - 2] == std::to_string(detalhes.size()) + std::string(pecas::kLancamentosPonto),
             visivel(l[l.size() - 2]));
    verificaValores(detalhes, 51, e, l.back(), "Total  R$ ");
}

void verificaAGerar(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                    const Pasta& pasta, const Agora& agora) {
    const bool porData = p.tipo == TipoRelatorio::AGerarData;
    const std::string data = porData ? CompletaData(p.data, anoDe(agora)) : std::string();
    if (porData && data.starts_with("99")) {
        VERIFICA(!d.completo, "página com data inválida");
        return;
    }
    Esperado e;
    for (const auto linha : fuzz::linhasDe(pasta.lancamentos)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        if ((porData && reg.data != data) || !Apara(reg.nsaRemessa).empty()) {
            continue;
        }
        e.valores.push_back(FormataValor(reg.valor));
        if (reg.codigoSoma == "0") {
            e.total += reg.centavos();
        }
    }
    // No entry: a message, and a page that holds only the head.
    VERIFICA(d.completo && d.mensagens.empty() == !e.valores.empty(), "página ou mensagem");
    const auto l = linhasDoCorpo(corpo);
    if (e.valores.empty()) {
        VERIFICA(l.size() == 4, visivel(corpo));
        return;
    }
    VERIFICA(l.size() == 4 + e.valores.size() + 8, visivel(corpo));
    const std::vector<std::string_view> detalhes(l.begin() + 4,
                                                 l.begin() + 4 + static_cast<long>(e.valores.size()));
    VERIFICA(l[l.size() - 4].ends_with("  com " + std::to_string(detalhes.size()) +
                                       std::string(pecas::kLancamentosPonto)),
             visivel(l[l.size() - 4]));
    verificaValores(detalhes, porData ? 51 : 61, e, l[l.size() - 3], "Total  R$ ");
}

void verificaMovimento(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                       const Pasta& pasta, const TabelaParametros& tabela) {
    VERIFICA(d.completo, "movimento sem página");
    Esperado e;
    for (const auto linha : fuzz::linhasDe(pasta.lancamentos)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        if (reg.data == p.data) {
            e.valores.push_back(FormataValor(reg.valor));
            e.total += tabela[9] == "0" ? reg.centavos() : 0;
        }
    }
    const auto l = linhasDoCorpo(corpo);
    if (e.valores.empty()) {
        VERIFICA(l.size() == 5, visivel(corpo));
        return;
    }
    VERIFICA(l.size() == 4 + e.valores.size() + 5, visivel(corpo));
    const std::vector<std::string_view> detalhes(l.begin() + 4,
                                                 l.begin() + 4 + static_cast<long>(e.valores.size()));
    VERIFICA(l[l.size() - 2].ends_with("  " + std::to_string(detalhes.size()) +
                                       std::string(pecas::kLancamentosPonto)),
             visivel(l[l.size() - 2]));
    verificaValores(detalhes, 51, e, l.back(), "Total  R$ ");
}

void verificaExtrato(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                     const Pasta& pasta) {
    if (!d.completo) {
        return; // refused: no such client
    }
    Esperado e;
    for (const auto linha : fuzz::linhasDe(p.removidos ? pasta.removidos : pasta.lancamentos)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        if (Apara(reg.nome) == Apara(p.cliente)) {
            e.valores.push_back(FormataValor(reg.valor));
            e.total += reg.centavos();
        }
    }
    const auto l = linhasDoCorpo(corpo);
    if (e.valores.empty()) {
        VERIFICA(l.size() == 3 && l[2] == pecas::kSemLancamentos, visivel(corpo));
        return;
    }
    VERIFICA(l.size() == 2 + e.valores.size() + 3, visivel(corpo));
    const std::vector<std::string_view> detalhes(l.begin() + 2, l.end() - 3);
    VERIFICA(l[l.size() - 2] == std::to_string(detalhes.size()) + std::string(pecas::kLancamentosPonto),
             visivel(l[l.size() - 2]));
    verificaValores(detalhes, 47, e, l.back(), "Total R$ ");
}

struct Totais {
    Centavos devedor = 0, pago = 0, rejeitado = 0;
};

// A line of the profit report: the name (40) and four amounts, each filling 15 columns, or
// one blank and the amount when it is longer: never two amounts without a blank between them.
Totais totaisDaLinha(std::string_view linha) {
    VERIFICA(linha.size() >= 100, visivel(linha));
    std::string_view resto = linha.substr(40);
    Centavos v[4];
    for (auto& valor : v) {
        VERIFICA(!resto.empty() && resto.front() == ' ', "colunas de valor juntas: " + visivel(linha));
        const std::size_t inicio = resto.find_first_not_of(' ');
        VERIFICA(inicio != std::string_view::npos, visivel(linha));
        const std::size_t fim = std::min(resto.find(' ', inicio), resto.size());
        // A column is 15 wide unless its amount is longer: then one blank and the amount.
        VERIFICA(fim == 15 || (inicio == 1 && fim > 15), "coluna fora do lugar: " + visivel(linha));
        valor = valorEmCentavos(resto.substr(inicio, fim - inicio));
        resto.remove_prefix(fim);
    }
    VERIFICA(resto.empty(), visivel(linha));
    VERIFICA(v[3] == v[0] - v[1], visivel(linha));
    return {v[0], v[1], v[2]};
}

void verificaLucro(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                   const Pasta& pasta) {
    const auto intervalo = pecas::lePeriodo({p.de, p.ate});
    if (!intervalo) {
        VERIFICA(!d.completo, "página sem período");
        return;
    }
    Totais esperado;
    std::map<std::string, int> nomes;
    const auto linhas = fuzz::linhasDe(pasta.lancamentos);
    bool erroDeData = false;
    for (const auto linha : linhas) {
        const RegLancamento reg = RegLancamento::ler(linha);
        const auto chave = pecas::chaveDaData(reg.data);
        if (!chave) {
            erroDeData = true;
            break;
        }
        if (!intervalo->contem(*chave)) {
            continue;
        }
        ++nomes[std::string(reg.nome)];
        esperado.devedor += reg.centavos();
        esperado.pago += reg.situacao() == Situacao::Concluido ? reg.centavos() : 0;
        esperado.rejeitado += reg.situacao() == Situacao::Rejeitado ? reg.centavos() : 0;
    }
    VERIFICA(d.completo == !erroDeData, "página e erro de data");
    if (!d.completo) {
        return;
    }
    const auto l = linhasDoCorpo(corpo);
    // Head and rule, a line per name, rule, total, rule, then the closing of one or two lines.
    VERIFICA(l.size() == 5 + nomes.size() + (linhas.empty() ? 1 : 2), visivel(corpo));
    Totais soma;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const Totais t = totaisDaLinha(l[2 + i]);
        soma.devedor += t.devedor;
        soma.pago += t.pago;
        soma.rejeitado += t.rejeitado;
    }
    const std::string_view linhaTotal = l[3 + nomes.size()];
    VERIFICA(linhaTotal.starts_with("Total da pesquisa:"), visivel(linhaTotal));
    const Totais total = totaisDaLinha(linhaTotal);
    VERIFICA(total.devedor == soma.devedor && total.pago == soma.pago && total.rejeitado == soma.rejeitado,
             visivel(corpo));
    VERIFICA(total.devedor == esperado.devedor && total.pago == esperado.pago &&
                 total.rejeitado == esperado.rejeitado,
             visivel(linhaTotal));
}

// A number or an amount of a line of the summary, from column `inicio` (0-based) for `largura`
// characters (to the end of the line when npos), without the blanks around it.
std::string_view campoDoResumo(std::string_view linha, std::size_t inicio, std::size_t largura) {
    VERIFICA(linha.size() > inicio, visivel(linha));
    return Apara(linha.substr(inicio, largura));
}

// The summary is whole when every date of Veldra3.bin reads; then its total holds every line of
// the file and every amount, its four groups add up to that total, and the removed entries are
// the lines of Veldra5.bin.
void verificaResumo(const DesfechoRelatorio& d, std::string_view corpo, const Pasta& pasta) {
    std::uint64_t linhas = 0;
    Centavos total = 0;
    bool erroDeData = false;
    bool semSaturar = true; // no amount so large that a sum of them could reach the 64-bit limits
    for (const auto linha : fuzz::linhasDe(pasta.lancamentos)) {
        if (!pecas::chaveDaData(RegLancamento::kData.de(linha))) {
            erroDeData = true;
            break;
        }
        ++linhas;
        const Centavos valor = valorEmCentavos(RegLancamento::kValor.de(linha));
        semSaturar = semSaturar && valor > -(Centavos{1} << 40) && valor < (Centavos{1} << 40);
        total = somaSaturada(total, valor);
    }
    VERIFICA(d.completo == !erroDeData, "página e erro de data");
    if (!d.completo) {
        return;
    }
    const auto l = linhasDoCorpo(corpo);
    // The last remittance and the log, a rule, the head and a rule, the four groups, a rule, the
    // total, the removed entries.
    VERIFICA(l.size() > 11 && l[10].starts_with("Total de Veldra3.bin"), visivel(corpo));
    std::uint64_t somaGrupos = 0;
    Centavos valorGrupos = 0;
    for (std::size_t i = 5; i < 9; ++i) {
        somaGrupos += std::stoull(std::string(campoDoResumo(l[i], 48, 16)));
        valorGrupos =
            somaSaturada(valorGrupos, valorEmCentavos(campoDoResumo(l[i], 64, std::string_view::npos)));
    }
    VERIFICA(std::to_string(linhas) == campoDoResumo(l[10], 48, 16), visivel(l[10]));
    VERIFICA(somaGrupos == linhas, visivel(corpo));
    VERIFICA(formataCentavos(total) == campoDoResumo(l[10], 64, std::string_view::npos), visivel(l[10]));
    const std::size_t removidos = pasta.temRemovidos ? fuzz::linhasDe(pasta.removidos).size() : 0;
    VERIFICA(std::to_string(removidos) == campoDoResumo(l[11], 48, 16), visivel(l[11]));
    if (semSaturar) {
        VERIFICA(valorGrupos == total, visivel(corpo));
    }
}

// "Rejeições por Motivo": the count and the total of its first table are those of the rejected
// listing of the period, and its rows add up to them.
void verificaMotivos(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                     const Pasta& pasta) {
    const auto intervalo = pecas::lePeriodo({p.de, p.ate});
    if (!intervalo) {
        VERIFICA(!d.completo, "página sem período");
        return;
    }
    std::uint64_t contagem = 0;
    Centavos total = 0;
    bool erroDeData = false;
    for (const auto linha : fuzz::linhasDe(pasta.lancamentos)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        if (reg.situacao() != Situacao::Rejeitado) {
            continue;
        }
        const auto chave = pecas::chaveDaData(reg.data);
        if (!chave) {
            erroDeData = true;
            break;
        }
        if (intervalo->contem(*chave)) {
            ++contagem;
            total = somaSaturada(total, reg.centavos());
        }
    }
    VERIFICA(d.completo == !erroDeData, "página e erro de data");
    if (!d.completo) {
        return;
    }
    const auto l = linhasDoCorpo(corpo);
    VERIFICA(l.size() >= 3, visivel(corpo));
    if (contagem == 0) {
        VERIFICA(l[2] == pecas::kSemLancamentos, visivel(corpo));
        return;
    }
    std::size_t i = 2;
    std::uint64_t somaLinhas = 0;
    for (; i < l.size() && !l[i].starts_with("____"); ++i) {
        somaLinhas += std::stoull(std::string(campoDoResumo(l[i], 56, 8)));
    }
    VERIFICA(i + 2 < l.size(), visivel(corpo));
    VERIFICA(somaLinhas == contagem, visivel(corpo));
    VERIFICA(l[i + 1] == std::to_string(contagem) + std::string(pecas::kLancamentosPonto), visivel(l[i + 1]));
    VERIFICA(l[i + 2] == "Total  R$ " + formataCentavos(total), visivel(l[i + 2]));
}

void verificaCadastro(const PedidoRelatorio& p, const DesfechoRelatorio& d, std::string_view corpo,
                      const Pasta& pasta) {
    VERIFICA(d.completo, "cadastro sem página");
    std::size_t n = 0;
    for (const auto linha :
         fuzz::linhasDe(p.tipo == TipoRelatorio::Clientes ? pasta.clientes : pasta.parametros)) {
        n += p.tipo == TipoRelatorio::Clientes   ? 1
             : p.tipo == TipoRelatorio::Agencias ? linha.starts_with("98")
                                                 : linha.starts_with("99");
    }
    const auto l = linhasDoCorpo(corpo);
    const std::size_t porItem = p.tipo == TipoRelatorio::Clientes ? 2 : 1;
    VERIFICA(l.size() == (n == 0 ? 3 : porItem * n + 4), visivel(corpo));
}

void verificaLog(const DesfechoRelatorio& d, std::string_view corpo, const Pasta& pasta) {
    VERIFICA(d.completo == pasta.temLog, "log");
    if (d.completo) {
        VERIFICA(linhasDoCorpo(corpo).size() == fuzz::linhasDe(pasta.log).size(), visivel(corpo));
    }
}

// The return-file report of the remittance part counts its records: every line that is not
// empty (tests/fuzz/fuzz_retorno.cpp checks the rest).
void verificaRetorno(const DesfechoRelatorio& d, std::string_view corpo, const Pasta& pasta) {
    VERIFICA(d.completo, "retorno sem página");
    std::size_t registros = 0;
    std::size_t respostas = 0;
    for (const auto linha : fuzz::linhasDe(pasta.remessa)) {
        registros += !linha.empty();
        respostas += linha.starts_with('F');
    }
    const std::string esperada = "Registros no arquivo: " + std::to_string(registros) + ", dos quais " +
                                 std::to_string(respostas) + " do tipo F.";
    VERIFICA(corpo.find("\r\n" + esperada + "\r\n") != std::string_view::npos, visivel(corpo));
}

void verificaPagina(std::string_view corpo, const DesfechoRelatorio& d, TipoRelatorio tipo,
                    const Agora& agora) {
    const auto arquivoCorpo = noFuzz("relatorio.tmp");
    const auto arquivoPagina = noFuzz("Relatorio.html");
    fuzz::gravaArquivo(arquivoCorpo, corpo);
    const auto r = escrevePagina(arquivoCorpo, arquivoPagina, d.titulo, agora, variantePagina(tipo));
    VERIFICA(static_cast<bool>(r), r.erro().mensagem());
    const std::string pagina = fuzz::leArquivo(arquivoPagina);
    const std::size_t inicio = pagina.find("<PRE>\r\n") + 7;
    const std::size_t fim = pagina.rfind("<hr ");
    VERIFICA(inicio != std::string::npos && fim != std::string::npos && inicio <= fim, visivel(pagina));
    VERIFICA(pagina.substr(inicio, fim - inicio).find_first_of("<>") == std::string::npos, visivel(pagina));
    VERIFICA(linhasDoCorpo(pagina).size() == linhasDoCorpo(corpo).size() + 16, visivel(pagina));
}

constexpr TipoRelatorio kTipos[] = {
    TipoRelatorio::AGerarData,    TipoRelatorio::AGerarTodos, TipoRelatorio::Pendentes,
    TipoRelatorio::Movimento,     TipoRelatorio::Todos,       TipoRelatorio::Removidos,
    TipoRelatorio::Concluidos,    TipoRelatorio::Rejeitados,  TipoRelatorio::Cliente,
    TipoRelatorio::Clientes,      TipoRelatorio::Agencias,    TipoRelatorio::Grupos,
    TipoRelatorio::ArquivoGerado, TipoRelatorio::Log,         TipoRelatorio::Lucro,
    TipoRelatorio::Motivos,       TipoRelatorio::Resumo,      TipoRelatorio::ArquivoRetorno,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    fuzz::esvaziaPasta();
    const auto p = fuzz::partes(fuzz::comoTexto(dados, tamanho), 7);
    const auto parte = [&p](std::size_t i) { return i < p.size() ? p[i] : std::string_view{}; };
    Pasta pasta{parte(1), parte(2), parte(3), parte(4), parte(5), parte(6), p.size() > 4, p.size() > 5};

    fuzz::gravaArquivo(noFuzz("Veldra1.bin"), pasta.parametros);
    fuzz::gravaArquivo(noFuzz("Veldra2.bin"), pasta.clientes);
    fuzz::gravaArquivo(noFuzz("Veldra3.bin"), pasta.lancamentos);
    if (pasta.temRemovidos) {
        fuzz::gravaArquivo(noFuzz("Veldra5.bin"), pasta.removidos);
    }
    std::filesystem::create_directory(noFuzz("seguranc"));
    if (pasta.temLog) {
        fuzz::gravaArquivo(noFuzz("seguranc") / "log.txt", pasta.log);
    }
    fuzz::gravaArquivo(noFuzz("remessa.txt"), pasta.remessa);

    // The table as the program loads it, pointed at this folder whatever slots 03 and 16 say.
    TabelaParametros tabela;
    const auto carregado = carregaParametros(tabela, fuzz::pastaDoProcesso());
    VERIFICA(carregado || !carregado.erro().mensagem().empty(), "erro sem mensagem");
    tabela[16] = fuzz::pastaDoProcesso().string() + "/";
    tabela[3] = tabela[16] + "seguranc/";

    const auto pedidoTexto = fuzz::linhasDe(parte(0));
    const auto campo = [&pedidoTexto](std::size_t i) {
        return i < pedidoTexto.size() ? std::string(pedidoTexto[i]) : std::string();
    };
    Agora agora{"07/12/2026", "14:05:33"};
    if (lerData(campo(4)) && campo(4).size() == 10) {
        agora.data = campo(4);
    }
    std::string cliente = campo(3);
    if (cliente.empty()) {
        const auto clientes = fuzz::linhasDe(pasta.clientes);
        cliente = clientes.empty() ? "" : std::string(RegCliente::ler(clientes.front()).nome);
    }

    for (const TipoRelatorio tipo : kTipos) {
        for (const bool removidos : {false, true}) {
            if (removidos && tipo != TipoRelatorio::Cliente) {
                continue;
            }
            PedidoRelatorio pedido;
            pedido.tipo = tipo;
            pedido.data = campo(0);
            pedido.de = campo(1);
            pedido.ate = campo(2);
            pedido.cliente = cliente;
            pedido.removidos = removidos;
            pedido.arquivo = noFuzz("remessa.txt");
            CorpoEmTexto corpo;
            const DesfechoRelatorio d = escreveCorpo(pedido, tabela, agora, corpo);
            for (const auto& m : d.mensagens) {
                VERIFICA(!m.empty(), "mensagem vazia");
            }
            VERIFICA(d.completo || !d.mensagens.empty(), "sem página e sem mensagem");
            if (!d.completo) {
                continue;
            }
            const std::string texto = corpo.texto();
            for (const auto linha : linhasDoCorpo(texto)) {
                for (const char c : linha) {
                    VERIFICA(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
                             "controle numa linha do relatório: " + visivel(linha));
                }
            }
            switch (tipo) {
            case TipoRelatorio::AGerarData:
            case TipoRelatorio::AGerarTodos:
                verificaAGerar(pedido, d, texto, pasta, agora);
                break;
            case TipoRelatorio::Movimento:
                verificaMovimento(pedido, d, texto, pasta, tabela);
                break;
            case TipoRelatorio::Pendentes:
            case TipoRelatorio::Todos:
            case TipoRelatorio::Removidos:
            case TipoRelatorio::Concluidos:
            case TipoRelatorio::Rejeitados:
                verificaListagem(pedido, d, texto, pasta);
                break;
            case TipoRelatorio::Cliente:
                verificaExtrato(pedido, d, texto, pasta);
                break;
            case TipoRelatorio::Clientes:
            case TipoRelatorio::Agencias:
            case TipoRelatorio::Grupos:
                verificaCadastro(pedido, d, texto, pasta);
                break;
            case TipoRelatorio::Log:
                verificaLog(d, texto, pasta);
                break;
            case TipoRelatorio::Lucro:
                verificaLucro(pedido, d, texto, pasta);
                break;
            case TipoRelatorio::Motivos:
                verificaMotivos(pedido, d, texto, pasta);
                break;
            case TipoRelatorio::Resumo:
                verificaResumo(d, texto, pasta);
                break;
            case TipoRelatorio::ArquivoGerado:
                break;
            case TipoRelatorio::ArquivoRetorno:
                verificaRetorno(d, texto, pasta);
                break;
            }
            verificaPagina(texto, d, tipo, agora);
        }
    }

    // Reports only read: every data file is as it was.
    VERIFICA(fuzz::leArquivo(noFuzz("Veldra1.bin")) == pasta.parametros, "Veldra1.bin alterado");
    VERIFICA(fuzz::leArquivo(noFuzz("Veldra2.bin")) == pasta.clientes, "Veldra2.bin alterado");
    VERIFICA(fuzz::leArquivo(noFuzz("Veldra3.bin")) == pasta.lancamentos, "Veldra3.bin alterado");
    VERIFICA(fuzz::leArquivo(noFuzz("remessa.txt")) == pasta.remessa, "remessa alterada");
    return 0;
}
