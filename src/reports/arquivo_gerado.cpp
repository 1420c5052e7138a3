/*
 * Turns a remittance file into a report in one pass over its lines, choosing by the record's first
 * character. An 'A' header sets the layout version used for the following 'E' debits and opens a
 * new table carrying the header's fields. Each 'E' becomes a row, and a 'Z' trailer writes its
 * count and total as items under the current table. A debit or trailer met before any header opens
 * a table without header items, and the layout then prints no heading for it. The Cabecalho and
 * Trailer enums give the positions the layout reads the items by.
 */
#include "reports/arquivo_gerado.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leiaute_febraban.h"
#include "reports/pecas.h"

namespace veldra {

using namespace pecas;

namespace {

// Order matches the values built for an 'E' record; the layout reads v[0] to v[4] by position.
constexpr ColunaRelatorio kColunas[] = {
    {"Nome", TipoCampo::Texto},     {"Conta", TipoCampo::Codigo},         {"Data", TipoCampo::Data},
    {"Valor", TipoCampo::Dinheiro}, {"Identificador", TipoCampo::Codigo},
};

// The header record's fields, as the body shows them.
enum Cabecalho { Servico, Empresa, Convenio, GeradoEm, Sequencia, Versao, kCabecalho };
// The trailer's.
enum Trailer { Registros, Total, kTrailer };

class LayoutArquivoGerado final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio& t) const override {
        // An empty header means the table was opened by semCabecalho, so no heading or column
        // titles are printed.
        if (t.cabecalho.empty()) {
            return; // debits before any header record
        }
        const auto& c = t.cabecalho;
        std::string saida(c[Servico].valor.texto);
        saida.append(" Empresa: ").append(c[Empresa].valor.texto);
        saida.append(" Convênio CAIXA: "_w).append(c[Convenio].valor.texto);
        corpo.linha(saida);
        saida.assign("Arquivo gerado em: ").append(c[GeradoEm].valor.texto);
        saida.append("             Sequência de arquivo: "_w).append(c[Sequencia].valor.texto);
        corpo.linha(saida);
        // The header's version text is checked again here so that an unknown version is flagged in
        // the body.
        if (versaoDe(c[Versao].valor.texto) == VersaoLeiaute::Desconhecida) {
            corpo.linha(std::string("ATENÇÃO: "_w).append(notaVersaoDesconhecida(c[Versao].valor.texto)));
        }
        corpo.linha(regua('-', 80));
        corpo.linha("NOME DO CLIENTE                   AGEN OPE CONTA   DV   DT MOVTO      VALOR");
        corpo.linha(regua('-', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // Three texts, three blanks and an amount of at least 10: a 20-character name, a
        // 19-character account, a 10-character date and an amount of up to 10 reserve
        // 20+19+10+3+10 = 62.
        LinhaFixa l = corpo.abreLinha(v[0].texto.size() + v[1].texto.size() + v[2].texto.size() + 3 +
                                      LinhaFixa::maximoValor(v[3].texto.size(), 10));
        l.texto(v[0].texto);
        l.caractere(' ');
        l.texto(v[1].texto);
        l.caractere(' ');
        l.texto(v[2].texto);
        l.caractere(' ');
        l.valor(v[3].texto, 10);
        corpo.fechaLinha(l);
        // Each debit takes a second line with its company identifier.
        constexpr std::string_view kIdentificador = "Identificador: ";
        LinhaFixa id = corpo.abreLinha(kIdentificador.size() + v[4].texto.size());
        id.texto(kIdentificador);
        id.texto(v[4].texto);
        corpo.fechaLinha(id);
    }
    // Items are read by the Trailer enum: the trailer's record count, then its total in 17 places.
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('=', 80));
        std::string saida("Total de registros no arquivo: ");
        saida.append(i[Registros].valor.texto).append(" Total : ");
        acrescentaFormataValor(saida, i[Total].valor.texto, 17);
        corpo.linha(saida);
    }
};

const LayoutArquivoGerado kLayout;

} // namespace

DesfechoRelatorio montaArquivoGerado(Construcao& c, const std::filesystem::path& arquivo) {
    auto leitor = c.abre(arquivo);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    DesfechoRelatorio desfecho = c.inicia(std::string("VELDRA 9  - Relatório de arquivo gerado"_w));
    bool emTabela = false;
    // Opens a headerless table only while no table exists; after an 'A' or a first debit, later
    // records stay in the current table.
    const auto semCabecalho = [&] {
        if (!emTabela) {
            c.saida.tabela({"Débitos"_w, kColunas, &kLayout});
            emTabela = true;
        }
    };
    // The debits are read at the columns of the version their header names.
    VersaoLeiaute versao = VersaoLeiaute::V04;
    // Reused for every record; each use clears it first.
    std::string data;
    std::string conta;
    std::string_view l;
    while (leitor->proxima(l)) {
        if (l.starts_with('A')) {
            versao = versaoDoCabecalho(l);
            data.clear();
            acrescentaDataDoRegistro(data, Campo(l, 66, 8));
            const ItemRelatorio cabecalho[kCabecalho] = {
                {"Serviço"_w, TipoCampo::Texto, Valor::deTexto(Campo(l, 82, 17))},
                {"Empresa", TipoCampo::Texto, Valor::deTexto(Campo(l, 23, 20))},
                {"Convênio CAIXA"_w, TipoCampo::Codigo, Valor::deTexto(Campo(l, 3, 6))},
                {"Gerado em", TipoCampo::Data, Valor::deData(data, chaveDaData(data).value_or(0))},
                {"Sequência de arquivo"_w, TipoCampo::Codigo, Valor::deTexto(Campo(l, 74, 6))},
                {"Versão do leiaute"_w, TipoCampo::Codigo, Valor::deTexto(textoDaVersao(l))},
            };
            // Every header opens a new table, so a file with several headers gives several tables,
            // each with its own debits.
            c.saida.tabela({"Débitos"_w, kColunas, &kLayout, cabecalho});
            emTabela = true;
        } else if (l.starts_with('E')) {
            semCabecalho();
            // Read at the columns of the version of the last header seen.
            const RegistroDebito e = RegistroDebito::ler(l, versao);
            data.clear();
            acrescentaDataDoRegistro(data, e.data);
            conta.clear();
            acrescentaContaDoDebito(conta, l, versao);
            const Valor valores[] = {
                Valor::deTexto(e.nome),
                Valor::deTexto(conta),
                Valor::deData(data, chaveDaData(data).value_or(0)),
                Valor::deDinheiro(e.valor, valorEmCentavos(e.valor)),
                Valor::deTexto(e.identificacaoEmpresa),
            };
            c.saida.linha(valores);
        } else if (l.starts_with('Z')) {
            semCabecalho();
            // The count field is parsed with valorEmCentavos, the same digit reading used for
            // amounts, and kept as the Valor's number beside its text as written.
            const std::string_view registros = Campo(l, 2, 6);
            const std::string_view total = Campo(l, 8, 17);
            const ItemRelatorio trailer[kTrailer] = {
                {"Registros no arquivo", TipoCampo::Contagem,
                 Valor{registros, static_cast<std::int64_t>(valorEmCentavos(registros))}},
                {"Total", TipoCampo::Dinheiro, Valor::deDinheiro(total, valorEmCentavos(total))},
            };
            // The trailer's items close the current table; other record types fall through every
            // branch and are skipped.
            c.saida.itens(trailer);
        }
    }
    // A failed read discards the report and returns the error instead of the partial outcome.
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }
    return desfecho;
}

} // namespace veldra
