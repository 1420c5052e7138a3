/*
 * Builds the per-client profit report. One pass over the entry file keeps the lines whose date
 * falls in the period and adds each amount into the totals of its name, held in TotaisPorNome. The
 * gathered clients are then put in byte order of their names and sent out one row each, with the
 * pending amount derived from their totals, and each is folded into the search's totals. Those
 * totals go out as the report's items with the count of lines read, and LayoutLucro turns rows and
 * items into the fixed-width text body.
 */
#include "reports/lucro.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/pecas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace veldra {

using namespace pecas;

namespace {

// The three running sums of one client, or of the whole search; every addition saturates instead
// of wrapping.
struct Totais {
    Centavos devedor = 0;
    Centavos pago = 0;
    Centavos rejeitado = 0;

    // Folds another client's totals in field by field, as montaLucro does for each client to get
    // the search's totals.
    void soma(const Totais& outro) {
        devedor = somaSaturada(devedor, outro.devedor);
        pago = somaSaturada(pago, outro.pago);
        rejeitado = somaSaturada(rejeitado, outro.rejeitado);
    }
};

// The names are 40 bytes: eight at a time, multiplied and folded.
struct HashNome {
    using is_transparent = void;
    // Starts from the length, mixes each full 8-byte block and then each leftover byte by xor and
    // multiplication; memcpy reads a block at any alignment, so a 40-byte name is five blocks and
    // no leftover bytes.
    std::size_t operator()(std::string_view nome) const {
        std::uint64_t h = nome.size();
        std::size_t i = 0;
        for (; i + 8 <= nome.size(); i += 8) {
            std::uint64_t bloco;
            std::memcpy(&bloco, nome.data() + i, 8);
            h = (h ^ bloco) * 0x9E3779B97F4A7C15ULL;
        }
        for (; i < nome.size(); ++i) {
            h = (h ^ static_cast<unsigned char>(nome[i])) * 0x9E3779B97F4A7C15ULL;
        }
        // The shift folds high bits into the low ones, which are the only ones the table mask
        // keeps.
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// The totals of each name: open addressing over a power-of-two table, so a lookup costs a
// multiplication, no division.
class TotaisPorNome final {
public:
    // A client's name, copied and owned here, with its totals; the vector of these is what gets
    // sorted and sent out.
    struct Cliente {
        std::string nome;
        Totais totais;
    };

    // The slot count must stay a power of two, since a slot is chosen by masking the hash with
    // size minus one.
    TotaisPorNome() : m_posicoes(1024) {}

    // Returns the totals of `nome`, zeroed the first time it is seen. The reference lives in
    // m_clientes and stays valid only until a later call adds a name, since that push_back can
    // move the vector.
    Totais& de(std::string_view nome) {
        // Grows while one more client would fill over half the slots, so the probe below always
        // meets a free slot and ends; with 1024 slots, the call made when 512 clients exist
        // doubles the table, even if the name is already there.
        if ((m_clientes.size() + 1) * 2 > m_posicoes.size()) {
            cresce();
        }
        const std::size_t hash = HashNome{}(nome);
        const std::size_t mascara = m_posicoes.size() - 1;
        for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
            Posicao& p = m_posicoes[i];
            // A free slot means the name is absent: it is appended and the slot records its
            // 1-based index.
            if (p.indice == 0) {
                m_clientes.push_back(Cliente{std::string(nome), {}});
                p = Posicao{static_cast<std::uint32_t>(hash), m_clientes.size()};
                return m_clientes.back().totais;
            }
            // The stored 32-bit hash is compared first, so most names that merely share a probe
            // chain cost no string comparison.
            if (p.hash == static_cast<std::uint32_t>(hash) && m_clientes[p.indice - 1].nome == nome) {
                return m_clientes[p.indice - 1].totais;
            }
        }
    }

    // Once the caller sorts this vector the slots' indices no longer match it, so de must not be
    // called afterwards.
    std::vector<Cliente>& clientes() { return m_clientes; }

private:
    struct Posicao {
        std::uint32_t hash = 0;
        std::size_t indice = 0; // 1-based into m_clientes; 0: free
    };

    // Doubles the slots and reinserts every client by its rehashed name; indices into m_clientes
    // do not change.
    void cresce() {
        std::vector<Posicao> novas(m_posicoes.size() * 2);
        const std::size_t mascara = novas.size() - 1;
        for (std::size_t k = 0; k < m_clientes.size(); ++k) {
            const std::size_t hash = HashNome{}(m_clientes[k].nome);
            std::size_t i = hash & mascara;
            while (novas[i].indice != 0) {
                i = (i + 1) & mascara;
            }
            novas[i] = Posicao{static_cast<std::uint32_t>(hash), k + 1};
        }
        m_posicoes = std::move(novas);
    }

    std::vector<Posicao> m_posicoes;
    std::vector<Cliente> m_clientes;
};

// Column order matches the values array montaLucro builds for each client.
constexpr ColunaRelatorio kColunas[] = {
    {"Nome", TipoCampo::Texto},         {"Devedor", TipoCampo::Dinheiro},  {"Pago", TipoCampo::Dinheiro},
    {"Rejeitado", TipoCampo::Dinheiro}, {"Pendente", TipoCampo::Dinheiro},
};

// Positions in the items array built in montaLucro and read by LayoutLucro::itens; kItens is their
// count.
enum Item { Devedor, Pago, Rejeitado, Pendente, Lancamentos, kItens };

// What is still owed: the pending and the rejected amounts.
Centavos pendente(const Totais& t) {
    // Negating the minimum would overflow, so it becomes the maximum; with devedor 10000 and pago
    // 7000 the result is 3000.
    const Centavos menosPago =
        t.pago == std::numeric_limits<Centavos>::min() ? std::numeric_limits<Centavos>::max() : -t.pago;
    return somaSaturada(t.devedor, menosPago);
}

// The name (40 characters as stored) followed by the four money columns (wider where an
// amount does not fit its 15 columns).
void escreveLinha(std::string_view nome, std::span<const Valor> totais, CorpoRelatorio& corpo) {
    // The name goes out as stored, unpadded; each amount is appended at width 15.
    std::string saida(nome);
    for (const Valor& t : totais) {
        acrescentaTotal(saida, t.numero, 15);
    }
    corpo.linha(saida);
}

class LayoutLucro final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        corpo.linha(
            "NOME DO CLIENTE                             Tot Devedor       Tot Pago  Tot Rejeitado   Tot "
            "Pendente");
        corpo.linha(regua('_', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        // The first value is the name; the next four are the money columns.
        escreveLinha(v[0].texto, v.subspan(1, 4), corpo);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        corpo.linha(regua('_', 80));
        // The order must follow the money columns: Devedor, Pago, Rejeitado, Pendente.
        const Valor totais[] = {i[Devedor].valor, i[Pago].valor, i[Rejeitado].valor, i[Pendente].valor};
        // The label is padded to 40 so the totals line up under the client columns.
        escreveLinha(AlinhaEsquerda("Total da pesquisa:", 40), totais, corpo);
        corpo.linha(regua('_', 80));
        // Counts every line read, so zero means the entry file held no lines at all.
        const std::uint64_t linhas = contagemDe(i[Lancamentos]);
        if (linhas == 0) {
            corpo.linha("Não existem lançamentos cadastrados para o período"_w);
            return;
        }
        corpo.linha(regua('_', 80));
        std::string fechamento(" Banco de dados com ");
        acrescentaNumero(fechamento, linhas);
        fechamento.append(kLancamentosPonto);
        corpo.linha(fechamento);
    }
};

const LayoutLucro kLayout;

} // namespace

// Lines of one name stand together when the file is in byte order, and a client's totals do
// not depend on the order of its lines: the totals are gathered by name in one pass and the
// names alone are put in byte order.
DesfechoRelatorio montaLucro(Construcao& c, const Periodo& periodo) {
    // An unreadable period stops the report before the entry file is opened.
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        return DesfechoRelatorio::interrompido(std::string(kSemPeriodo));
    }
    // Built from a named text: clang 14 crashes on a std::string made straight from "..."_w here.
    constexpr std::string_view kTitulo = "VELDRA 9 - Relatório de lucro de "_w;
    const std::string titulo = std::string(kTitulo).append(c.parametros.nomeConvenio());
    auto leitor = c.abreDados(kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    TotaisPorNome porNome;
    LeitorDeDatas datas;
    std::string_view linha;
    // Each line's date is read, even outside the period, so one unreadable date stops the whole
    // report.
    while (leitor->proxima(linha)) {
        const RegLancamento reg = RegLancamento::ler(linha);
        const auto chave = datas.chave(reg.data);
        if (!chave) {
            return falhou(erroDeData(*leitor, reg.data));
        }
        if (!intervalo->contem(*chave)) {
            continue;
        }
        // Used only before the next lookup, while the reference is still valid.
        Totais& cliente = porNome.de(reg.nome);
        const Centavos valor = reg.centavos();
        // Every amount in the period is owed; concluded ones also count as paid, rejected ones as
        // rejected, pending ones only as owed.
        cliente.devedor = somaSaturada(cliente.devedor, valor);
        switch (reg.situacao()) {
        case Situacao::Concluido:
            cliente.pago = somaSaturada(cliente.pago, valor);
            break;
        case Situacao::Rejeitado:
            cliente.rejeitado = somaSaturada(cliente.rejeitado, valor);
            break;
        case Situacao::Pendente:
            break;
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }
    // Lines read in the file, in the period or not.
    const std::uint64_t linhas = leitor->numeroLinha();

    auto& clientes = porNome.clientes();
    // String comparison orders by byte; after this the table's index slots are stale and porNome
    // is not looked up again.
    std::sort(clientes.begin(), clientes.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });

    // The output starts only after the whole file is read, so a reading error leaves no part of a
    // table.
    DesfechoRelatorio desfecho = c.inicia(titulo);
    c.saida.tabela({"Clientes", kColunas, &kLayout});
    Totais pesquisa;
    for (const auto& cliente : clientes) {
        const Totais& t = cliente.totais;
        const Valor valores[] = {Valor::deTexto(cliente.nome), Valor::deDinheiro(t.devedor),
                                 Valor::deDinheiro(t.pago), Valor::deDinheiro(t.rejeitado),
                                 Valor::deDinheiro(pendente(t))};
        c.saida.linha(valores);
        pesquisa.soma(t);
    }
    const ItemRelatorio itens[kItens] = {
        {"Devedor", TipoCampo::Dinheiro, Valor::deDinheiro(pesquisa.devedor)},
        {"Pago", TipoCampo::Dinheiro, Valor::deDinheiro(pesquisa.pago)},
        {"Rejeitado", TipoCampo::Dinheiro, Valor::deDinheiro(pesquisa.rejeitado)},
        {"Pendente", TipoCampo::Dinheiro, Valor::deDinheiro(pendente(pesquisa))},
        {"Lançamentos no arquivo"_w, TipoCampo::Contagem, Valor::deContagem(linhas)},
    };
    c.saida.itens(itens);
    return desfecho;
}

} // namespace veldra
