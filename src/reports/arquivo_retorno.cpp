/*
 * Builds the report of a bank's return file from a single pass over its lines. Every line goes to
 * ConferenciaRetorno::registro, which keeps the file's counts, totals and header, and hands back
 * the fields of the 'F' answers, each written as a row. The answers table is opened lazily by
 * comecaRespostas at the first 'F', or at the end when there is none, so its header is whatever
 * the check has seen by then. After the read, escreveResumo, escreveTipos and escreveConferencia
 * query the same ConferenciaRetorno and write three more tables, each as table, rows, then items.
 */
#include "reports/arquivo_retorno.h"

#include "common/texto.h"
#include "reports/conferencia_retorno.h"
#include "reports/formato_texto.h"
#include "reports/leiaute_febraban.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

#include <algorithm>
#include <vector>

namespace veldra {

using namespace pecas;

namespace {

// A text in its column: filled with blanks up to `largura`, never cut.
void acrescentaColuna(std::string& saida, std::string_view texto, std::size_t largura) {
    // Longer texts overflow the column: "Rejeitados" (10 characters) in 12 gets two blanks, while
    // a 14-character text stays 14 with none.
    saida.append(texto);
    if (texto.size() < largura) {
        saida.append(largura - texto.size(), ' ');
    }
}

// The count is turned into text first, then placed right-aligned in `largura`.
void acrescentaContagem(std::string& saida, std::uint64_t n, std::size_t largura) {
    std::string numero;
    acrescentaNumero(numero, n);
    acrescentaValorDireita(saida, numero, largura);
}

// Each note on its own line: "ATENÇÃO: o trailer informa ...".
void escreveNotas(CorpoRelatorio& corpo, std::span<const ItemRelatorio> notas) {
    // One buffer is reused for every note.
    std::string saida;
    for (const auto& nota : notas) {
        saida.assign(nota.rotulo).append(": ").append(nota.valor.texto);
        corpo.linha(saida);
    }
}

// The title of a block after the first: a blank line, the title, a rule.
void escreveTitulo(CorpoRelatorio& corpo, std::string_view titulo) {
    corpo.linha("");
    corpo.linha(titulo);
    corpo.linha(regua('-', 80));
}

// ---- The bank's answers, under the file's header.

constexpr ColunaRelatorio kColunasRespostas[] = {
    {"Nome", TipoCampo::Texto},     {"Conta", TipoCampo::Codigo},    {"Data", TipoCampo::Data},
    {"Valor", TipoCampo::Dinheiro}, {"Código"_w, TipoCampo::Codigo}, {"Motivo", TipoCampo::Texto},
};

// The header record's fields (empty when the file has none); the notes on the file follow.
enum Cabecalho {
    // An empty Arquivo text means the file had no header, and the layout then skips the four
    // header lines.
    Arquivo,
    Servico,
    Empresa,
    Convenio,
    Banco,
    NomeBanco,
    GeradoEm,
    Sequencia,
    Versao,
    kCabecalho
};
enum ItemRespostas { Respostas, TotalRespostas, kItensRespostas };

// Name (35), account, date, amount (12): 79 columns; under it the code and its text. An
// amount longer than its column is kept whole, as is an account longer than 19 characters.
class LayoutRespostas final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio& t) const override {
        const auto& c = t.cabecalho;
        // Only the header fields depend on Arquivo; the notes and column titles are written either
        // way.
        if (!c[Arquivo].valor.texto.empty()) {
            duasColunas(corpo, "Arquivo: ", c[Arquivo], "Serviço: "_w, c[Servico]);
            duasColunas(corpo, "Empresa: ", c[Empresa], "Convênio: "_w, c[Convenio]);
            // Bank code and bank name are joined into one item so they share one column.
            std::string banco(c[Banco].valor.texto);
            banco.append(" ").append(c[NomeBanco].valor.texto);
            const ItemRelatorio bancoInteiro{c[Banco].rotulo, TipoCampo::Texto, Valor::deTexto(banco)};
            duasColunas(corpo, "Banco: ", bancoInteiro, "Gerado em: ", c[GeradoEm]);
            duasColunas(corpo, "Sequência (NSA): "_w, c[Sequencia], "Versão do leiaute: "_w, c[Versao]);
        }
        // The notes are whatever follows the kCabecalho fields; comecaRespostas always puts those
        // fields first, so the subspan starts past them.
        escreveNotas(corpo, c.subspan(kCabecalho));
        corpo.linha(regua('-', 80));
        corpo.linha("NOME DO CLIENTE                     AGEN OPE CONTA   DV DATA              VALOR");
        corpo.linha("  CÓD MOTIVO"_w);
        corpo.linha(regua('-', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // At their minimum widths the columns make 35+1+19+1+10+1+12 = 79; a longer account, date
        // or amount widens the line instead of being cut.
        LinhaFixa l = corpo.abreLinha(35 + 1 + LinhaFixa::maximoColuna(v[1].texto.size(), 19) + 1 +
                                      LinhaFixa::maximoColuna(v[2].texto.size(), 10) + 1 +
                                      LinhaFixa::maximoValor(v[3].texto.size(), 12));
        l.esquerda(v[0].texto, 35);
        l.caractere(' ');
        l.coluna(v[1].texto, 19);
        l.caractere(' ');
        l.coluna(v[2].texto, 10);
        l.caractere(' ');
        l.valor(v[3].texto, 12);
        corpo.fechaLinha(l);
        // The second line: two blanks, the return code in at least 2 places, two blanks, the
        // code's text.
        LinhaFixa m =
            corpo.abreLinha(2 + LinhaFixa::maximoColuna(v[4].texto.size(), 2) + 2 + v[5].texto.size());
        m.texto("  ");
        m.coluna(v[4].texto, 2);
        m.texto("  ");
        m.texto(v[5].texto);
        corpo.fechaLinha(m);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('-', 80));
        // With no answers the line of totals is replaced by a single sentence.
        const std::uint64_t respostas = contagemDe(i[Respostas]);
        if (respostas == 0) {
            corpo.linha("Nenhum registro F (resposta do banco) no arquivo.");
            return;
        }
        std::string saida("Respostas do banco (registros F): ");
        acrescentaNumero(saida, respostas);
        // The label is 34 characters; a line of 37 after the count gets 30 blanks to reach 67,
        // then the total right-aligned in 12 ends at 79. A line already 67 long or more gets no
        // blanks.
        acrescentaColuna(saida, "", 67 - std::min<std::size_t>(saida.size(), 67));
        acrescentaValorDireita(saida, formataCentavos(i[TotalRespostas].valor.numero), 12);
        corpo.linha(saida);
    }

private:
    static void duasColunas(CorpoRelatorio& corpo, std::string_view rotuloA, const ItemRelatorio& a,
                            std::string_view rotuloB, const ItemRelatorio& b) {
        std::string saida(rotuloA);
        saida.append(a.valor.texto);
        // The second label starts at column 42 when the first part fits in 41: a 20-character part
        // gets 22 blanks; a 50-character part still gets one blank.
        acrescentaColuna(saida, "", 42 - std::min<std::size_t>(saida.size(), 41));
        saida.append(rotuloB).append(b.valor.texto);
        corpo.linha(saida);
    }
};

// ---- Per return code.

constexpr ColunaRelatorio kColunasResumo[] = {
    {"Código"_w, TipoCampo::Codigo}, {"Situação"_w, TipoCampo::Texto}, {"Registros", TipoCampo::Contagem},
    {"Valor", TipoCampo::Dinheiro},  {"Motivo", TipoCampo::Texto},
};
// The items come in pairs, count then amount, for made and refused debits.
enum ItemResumo { Concluidos, ValorConcluidos, Rejeitados, ValorRejeitados, kItensResumo };

// What a line counts (12), how many (9), their amount (17); then the code's text.
void acrescentaResumo(std::string& saida, std::string_view rotulo, std::uint64_t n, Centavos valor) {
    acrescentaColuna(saida, rotulo, 12);
    acrescentaContagem(saida, n, 9);
    acrescentaTotal(saida, valor, 17);
}

class LayoutResumo final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        escreveTitulo(corpo, "RESUMO POR CÓDIGO DE RETORNO"_w);
        corpo.linha("CÓDIGO      REGISTROS            VALOR  MOTIVO"_w);
        corpo.linha(regua('-', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        // The count and amount come from the Valors' numbers, not from their texts.
        acrescentaResumo(saida, v[0].texto, static_cast<std::uint64_t>(v[2].numero), v[3].numero);
        saida.append("  ").append(v[4].texto);
        corpo.linha(saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('-', 80));
        {
            std::string resumo;
            acrescentaResumo(resumo, "Concluídos"_w, contagemDe(i[Concluidos]),
                             i[ValorConcluidos].valor.numero);
            corpo.linha(resumo);
        }
        {
            std::string resumo;
            acrescentaResumo(resumo, "Rejeitados", contagemDe(i[Rejeitados]),
                             i[ValorRejeitados].valor.numero);
            corpo.linha(resumo);
        }
    }
};

// ---- The other records, by type.

constexpr ColunaRelatorio kColunasTipos[] = {
    {"Tipo", TipoCampo::Codigo},
    {"Registros", TipoCampo::Contagem},
    {"Descrição"_w, TipoCampo::Texto},
};
// The file's record count, then how many of them were 'F'.
enum ItemTipos { NoArquivo, DoTipoF, kItensTipos };

class LayoutTipos final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        escreveTitulo(corpo, "OUTROS REGISTROS DO ARQUIVO");
        corpo.linha("TIPO  REGISTROS  DESCRIÇÃO"_w);
        corpo.linha(regua('-', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        acrescentaColuna(saida, v[0].texto, 6);
        acrescentaContagem(saida, static_cast<std::uint64_t>(v[1].numero), 9);
        saida.append("  ").append(v[2].texto);
        corpo.linha(saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('-', 80));
        std::string saida("Registros no arquivo: ");
        acrescentaNumero(saida, contagemDe(i[NoArquivo]));
        saida.append(", dos quais ");
        acrescentaNumero(saida, contagemDe(i[DoTipoF]));
        saida.append(" do tipo F.");
        corpo.linha(saida);
    }
};

// ---- The trailer against the file.

constexpr ColunaRelatorio kColunasTrailer[] = {
    {"Registros no trailer", TipoCampo::Contagem},
    {"Registros no arquivo", TipoCampo::Contagem},
    {"Valor no trailer", TipoCampo::Dinheiro},
    {"Valor no arquivo", TipoCampo::Dinheiro},
    {"Situação"_w, TipoCampo::Texto},
};

// Side by side: what the trailer says and what the file holds; then the notes on the file.
class LayoutTrailer final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        escreveTitulo(corpo, "CONFERÊNCIA DO TRAILER (REGISTRO Z)"_w);
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // Record counts and amounts each take one line: label in 24, then the trailer and the file
        // in 16 each.
        corpo.linha("                              NO TRAILER      NO ARQUIVO");
        std::string registros;
        acrescentaColuna(registros, "Registros", 24);
        acrescentaContagem(registros, static_cast<std::uint64_t>(v[0].numero), 16);
        acrescentaContagem(registros, static_cast<std::uint64_t>(v[1].numero), 16);
        corpo.linha(registros);
        std::string valor;
        acrescentaColuna(valor, "Valor total", 24);
        acrescentaTotal(valor, v[2].numero, 16);
        acrescentaTotal(valor, v[3].numero, 16);
        corpo.linha(valor);
        corpo.linha(regua('-', 80));
    }
    // The notes come after the comparison, and the '=' rule closes the whole report.
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        escreveNotas(corpo, i);
        corpo.linha(regua('=', 80));
    }
};

// The tables keep pointers to these layouts, so they live at namespace scope.
const LayoutRespostas kLayoutRespostas;
const LayoutResumo kLayoutResumo;
const LayoutTipos kLayoutTipos;
const LayoutTrailer kLayoutTrailer;

// The answers per return code, the debits made first; under them, how many were made and
// refused, and their amounts.
void escreveResumo(Construcao& c, const ConferenciaRetorno& conferencia, std::string& motivo) {
    c.saida.tabela({"Resumo por código"_w, kColunasResumo, &kLayoutResumo});
    // Indexed by retornoEfetuado: slot 1 holds made debits, slot 0 refused ones.
    std::uint64_t n[2] = {0, 0};
    Centavos valor[2] = {0, 0};
    for (const auto& codigo : conferencia.porCodigo()) {
        const bool efetuado = retornoEfetuado(codigo.codigo);
        n[efetuado] += codigo.registros;
        // Amounts are added with somaSaturada; counts with a plain +=.
        valor[efetuado] = somaSaturada(valor[efetuado], codigo.valor);
        const Valor valores[] = {
            Valor::deTexto(codigo.codigo),
            Valor::deTexto(nomeSituacao(efetuado ? Situacao::Concluido : Situacao::Rejeitado)),
            Valor::deContagem(codigo.registros),
            Valor::deDinheiro(codigo.valor),
            Valor::deTexto(motivoDoRetorno(codigo.codigo, c.modo, motivo)),
        };
        c.saida.linha(valores);
    }
    const ItemRelatorio resumo[kItensResumo] = {
        {"Concluídos"_w, TipoCampo::Contagem, Valor::deContagem(n[1])},
        {"Valor dos concluídos"_w, TipoCampo::Dinheiro, Valor::deDinheiro(valor[1])},
        {"Rejeitados", TipoCampo::Contagem, Valor::deContagem(n[0])},
        {"Valor dos rejeitados", TipoCampo::Dinheiro, Valor::deDinheiro(valor[0])},
    };
    c.saida.itens(resumo);
}

// The records that are not answers, by type; under them, the file's records.
void escreveTipos(Construcao& c, const ConferenciaRetorno& conferencia) {
    c.saida.tabela({"Outros registros", kColunasTipos, &kLayoutTipos});
    for (const auto& tipo : conferencia.outrosTipos()) {
        // The type letter is viewed in place as a one-character text inside the ConferenciaRetorno
        // element, which outlives the row.
        const Valor valores[] = {Valor::deTexto(std::string_view(&tipo.tipo, 1)),
                                 Valor::deContagem(tipo.registros), Valor::deTexto(tipo.descricao)};
        c.saida.linha(valores);
    }
    const ItemRelatorio tipos[kItensTipos] = {
        {"Registros no arquivo", TipoCampo::Contagem, Valor::deContagem(conferencia.registros())},
        {"Registros F", TipoCampo::Contagem, Valor::deContagem(conferencia.respostas())},
    };
    c.saida.itens(tipos);
}

// The last trailer beside the file's own count and total; under it, the notes on the file.
void escreveConferencia(Construcao& c, const ConferenciaRetorno& conferencia) {
    c.saida.tabela({"Conferência do trailer"_w, kColunasTrailer, &kLayoutTrailer});
    // With no trailer the table gets no row, but its notes are still written as items.
    if (const auto z = conferencia.trailer()) {
        const Valor valores[] = {
            Valor{z->registrosComoEscritos, static_cast<std::int64_t>(z->registros)},
            Valor::deContagem(conferencia.registros()),
            Valor::deDinheiro(z->valorComoEscrito, z->valor),
            Valor::deDinheiro(conferencia.valorDebitos()),
            Valor::deTexto(conferencia.trailerConfere() ? "Confere" : "Não confere"_w),
        };
        c.saida.linha(valores);
    }
    // Notes become Texto items so LayoutTrailer can print them as label and text.
    const auto notas = conferencia.notasFinais();
    std::vector<ItemRelatorio> itens;
    for (const auto& nota : notas) {
        itens.push_back({nota.rotulo, TipoCampo::Texto, Valor::deTexto(nota.texto)});
    }
    c.saida.itens(itens);
}

} // namespace

DesfechoRelatorio montaArquivoRetorno(Construcao& c, const std::filesystem::path& arquivo) {
    auto leitor = c.abre(arquivo);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia(std::string("VELDRA 9  - Relatório de arquivo de retorno"_w));
    ConferenciaRetorno conferencia;
    bool emTabela = false;
    // The answers begin at the first F, or at the end of a file without one: the header shown
    // is the first A before them.
    const auto comecaRespostas = [&](bool fimDoArquivo) {
        // The header table is opened only once, whether from the first 'F' or from the end.
        if (emTabela) {
            return;
        }
        emTabela = true;
        // The flag tells the check whether the whole file has been read.
        const CabecalhoRetorno cab = conferencia.cabecalho(fimDoArquivo);
        std::vector<ItemRelatorio> itens = {
            {"Arquivo", TipoCampo::Texto, Valor::deTexto(cab.arquivo)},
            {"Serviço"_w, TipoCampo::Texto, Valor::deTexto(cab.servico)},
            {"Empresa", TipoCampo::Texto, Valor::deTexto(cab.empresa)},
            {"Convênio"_w, TipoCampo::Codigo, Valor::deTexto(cab.convenio)},
            {"Banco", TipoCampo::Codigo, Valor::deTexto(cab.banco)},
            {"Nome do banco", TipoCampo::Texto, Valor::deTexto(cab.nomeBanco)},
            {"Gerado em", TipoCampo::Data,
             Valor::deData(cab.geradoEm, chaveDaData(cab.geradoEm).value_or(0))},
            {"Sequência (NSA)"_w, TipoCampo::Codigo, Valor::deTexto(cab.sequencia)},
            {"Versão do leiaute"_w, TipoCampo::Codigo, Valor::deTexto(cab.versao)},
        };
        // Notes are appended after the nine fields, where LayoutRespostas looks for them with
        // subspan.
        for (const auto& nota : cab.notas) {
            itens.push_back({nota.rotulo, TipoCampo::Texto, Valor::deTexto(nota.texto)});
        }
        c.saida.tabela({"Respostas do banco", kColunasRespostas, &kLayoutRespostas, itens});
    };
    std::string data;
    std::string conta;
    std::string motivo;
    LeitorDeDatas datas;
    std::string_view l;
    while (leitor->proxima(l)) {
        if (l.starts_with('F')) {
            // Opens the table before registro(l) is called, so the first answer's row lands under
            // its heading.
            comecaRespostas(false);
        }
        // Every line is fed to the check, but only answers come back with fields to write.
        const auto f = conferencia.registro(l);
        if (!f) {
            continue;
        }
        data.clear();
        acrescentaDataDoRegistro(data, f->data);
        conta.clear();
        // Account columns follow the layout version of the header the check has read so far.
        acrescentaContaDoDebito(conta, l, conferencia.versao());
        const Centavos centavos = valorEmCentavos(f->valor);
        const Valor valores[] = {
            Valor::deTexto(f->nome),
            Valor::deTexto(conta),
            Valor::deData(data, datas.chaveOuZero(data)),
            Valor::deDinheiro(f->valor, centavos),
            Valor::deTexto(f->codigoRetorno),
            Valor::deTexto(motivoDoRetorno(f->codigoRetorno, c.modo, motivo)),
        };
        c.saida.linha(valores);
    }
    // A read error discards the outcome and returns the error.
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }
    // A file without 'F' records opens its table only here, so the header and notes still print
    // and the items show the "Nenhum registro F" line.
    comecaRespostas(true);
    const ItemRelatorio respostas[kItensRespostas] = {
        {"Respostas do banco", TipoCampo::Contagem, Valor::deContagem(conferencia.respostas())},
        {"Valor total", TipoCampo::Dinheiro, Valor::deDinheiro(conferencia.valorRespostas())},
    };
    c.saida.itens(respostas);
    // The three later tables always follow, in this order; the motive buffer is reused across
    // them.
    escreveResumo(c, conferencia, motivo);
    escreveTipos(c, conferencia);
    escreveConferencia(c, conferencia);
    return desfecho;
}

} // namespace veldra
