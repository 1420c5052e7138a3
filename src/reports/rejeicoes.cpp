/*
 * Gathers the rejected entries of the entry file that fall in a period and builds the "Rejeições
 * por Motivo" report from them. RejeicoesPorCodigo packs each return code into one integer key,
 * sums entries and amounts under it, and later unpacks the keys, attaches each code's text and
 * sorts them. Each piece read by somaRejeicoes fills a SomaRejeicoes: in one pass it adds each
 * entry at once, otherwise it keeps Rejeitada copies that junta adds up in file order.
 * montaRejeicoes then writes the codes table and the table of clients rejected twice or more,
 * through fixed-width layouts of 80 columns whose head and row writers the summary report reuses.
 */
#include "reports/rejeicoes.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/leitura_em_partes.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace veldra {

using namespace pecas;

void RejeicoesPorCodigo::acumula(std::string_view codigo, Centavos valor) {
    // The key holds the code's length from bit 16 up and its byte i at bit 8*(1-i), so it fits
    // codes of up to two characters. "05" gives 0x20000 | 0x30<<8 | 0x35 = 0x23035, " 5" gives
    // 0x22035, and "5" alone gives 0x13500. These are three distinct keys, so codes written
    // differently stay apart.
    std::uint32_t chave = static_cast<std::uint32_t>(codigo.size()) << 16;
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        chave |= static_cast<std::uint32_t>(static_cast<unsigned char>(codigo[i])) << (8 * (1 - i));
    }
    // operator[] inserts a zeroed Soma the first time a key is seen, so the first entry of a code
    // starts from zero.
    Soma& s = m_porCodigo[chave];
    ++s.lancamentos;
    s.valor = somaSaturada(s.valor, valor);
}

// Each key is unpacked back into its characters and paired with the code's text for the given
// mode. The list is then sorted so the largest amount comes first.
std::vector<RejeicoesDoCodigo> RejeicoesPorCodigo::ordenadas(ModoConvenio modo) const {
    std::vector<RejeicoesDoCodigo> lista;
    lista.reserve(m_porCodigo.size());
    // One buffer is handed to every textoOcorrencia call. Each result is copied into its own
    // string before the next call gets the same buffer.
    std::string buffer;
    for (const auto& [chave, soma] : m_porCodigo) {
        std::string codigo;
        // The length is read back from bits 16 and up. Each byte is taken from the same shift
        // acumula used, so 0x23035 becomes "05".
        for (std::uint32_t i = 0; i < (chave >> 16); ++i) {
            codigo.push_back(static_cast<char>((chave >> (8 * (1 - i))) & 0xFF));
        }
        std::string motivo(textoOcorrencia(codigo, modo, buffer));
        lista.push_back({std::move(codigo), std::move(motivo), soma.lancamentos, soma.valor});
    }
    std::sort(lista.begin(), lista.end(), [](const RejeicoesDoCodigo& a, const RejeicoesDoCodigo& b) {
        // The tuples swap a and b for valor and lancamentos but not for codigo. This gives a
        // descending amount, then a descending count, then an ascending code. With (500, 3, "05")
        // and (500, 3, "01"), "01" comes first.
        return std::tie(b.valor, b.lancamentos, a.codigo) < std::tie(a.valor, a.lancamentos, b.codigo);
    });
    return lista;
}

namespace {

// The column order (code, text, count, amount) is the order of the Valor rows built below and in
// the summary. escreveLinhaMotivo reads v[0] to v[3] in that order.
constexpr ColunaRelatorio kColunasCodigos[] = {
    {"Código"_w, TipoCampo::Codigo},
    {"Motivo", TipoCampo::Texto},
    {"Lançamentos"_w, TipoCampo::Contagem},
    {"Valor", TipoCampo::Dinheiro},
};

} // namespace

// Exported so the summary's "Maiores rejeições" table shares these columns.
const std::span<const ColunaRelatorio> kColunasMotivos = kColunasCodigos;

// The widths are 4 + 52 + 8 + 16 = 80, the width of the rule drawn under the heading.
void escreveCabecalhoMotivos(CorpoRelatorio& corpo) {
    std::string linha;
    acrescentaAlinhaEsquerda(linha, "CÓD"_w, 4);
    acrescentaAlinhaEsquerda(linha, "MOTIVO", 52);
    acrescentaAlinhaDireita(linha, "QTDE", 8);
    acrescentaAlinhaDireita(linha, "VALOR", 16);
    corpo.linha(linha);
    corpo.linha(regua('_', 80));
}

// The caller owns saida so it can be reused across rows. It is cleared first, so nothing from the
// previous row remains.
void escreveLinhaMotivo(CorpoRelatorio& corpo, std::span<const Valor> v, std::string& saida) {
    saida.clear();
    acrescentaAlinhaEsquerda(saida, v[0].texto, 4);
    acrescentaAlinhaEsquerda(saida, v[1].texto, 52);
    std::string numero;
    acrescentaNumero(numero, static_cast<std::uint64_t>(v[2].numero));
    acrescentaAlinhaDireita(saida, numero, 8);
    acrescentaTotal(saida, v[3].numero, 16);
    corpo.linha(saida);
}

namespace {

// Six columns, in the order LayoutClientes::linha reads v[0] to v[5] and montaRejeicoes builds
// each client's row.
constexpr ColunaRelatorio kColunasClientes[] = {
    {"Nome", TipoCampo::Texto},
    {"Conta", TipoCampo::Codigo},
    {"Lançamentos"_w, TipoCampo::Contagem},
    {"Valor", TipoCampo::Dinheiro},
    {"Último código"_w, TipoCampo::Codigo},
    {"Última data"_w, TipoCampo::Data},
};

class LayoutCodigos final : public LayoutTexto {
public:
    // Both the header and the rows go through the shared writers, so this table and the summary's
    // codes table look alike.
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        escreveCabecalhoMotivos(corpo);
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaMotivo(corpo, v, saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        // The count is read from the first item and the total from the second, the order
        // itensDeListagem(contagem, total) is called with.
        escreveFechamentoDeListagem(corpo, contagemDe(i[0]), i[1].valor.numero, regua('_', 80), "Total  R$ ");
    }
};

// Name (30), account, the number (5), the amount (12), two blanks, the last code (3) and its
// date.
class LayoutClientes final : public LayoutTexto {
public:
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        corpo.linha("");
        corpo.linha("CLIENTES COM REJEIÇÕES REPETIDAS"_w);
        std::string linha;
        acrescentaAlinhaEsquerda(linha, "NOME DO CLIENTE", 30);
        acrescentaAlinhaEsquerda(linha, "CONTA", 19);
        acrescentaAlinhaDireita(linha, "QTDE", 5);
        acrescentaAlinhaDireita(linha, "VALOR", 12);
        linha.append("  ÚLTIMA REJEIÇÃO"_w);
        corpo.linha(linha);
        corpo.linha(regua('_', 80));
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        saida.clear();
        acrescentaAlinhaEsquerda(saida, v[0].texto, 30);
        // The account is appended unpadded. Its view always has kTamanhoContaFormatada characters,
        // so the columns after it stay aligned.
        saida.append(v[1].texto);
        std::string numero;
        acrescentaNumero(numero, static_cast<std::uint64_t>(v[2].numero));
        acrescentaAlinhaDireita(saida, numero, 5);
        acrescentaTotal(saida, v[3].numero, 12);
        saida.append("  ");
        // The code is padded to 3 so the dates line up even when a code is one character or empty.
        acrescentaAlinhaEsquerda(saida, v[4].texto, 3);
        saida.push_back(' ');
        saida.append(v[5].texto);
        corpo.linha(saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        const std::uint64_t clientes = contagemDe(i[0]);
        // With no repeated clients only this sentence is written, with no rule and no count.
        if (clientes == 0) {
            corpo.linha("Nenhum cliente com duas ou mais rejeições no período."_w);
            return;
        }
        corpo.linha(regua('_', 80));
        std::string linha;
        acrescentaNumero(linha, clientes);
        // Chooses the singular for exactly one client and the plural otherwise.
        linha.append(clientes == 1 ? " cliente." : " clientes.");
        corpo.linha(linha);
    }
};

// The layouts have static storage, so the addresses handed to c.saida.tabela stay valid for the
// whole run.
const LayoutCodigos kLayoutCodigos;
const LayoutClientes kLayoutClientes;

// The rejected entries of one client in the period.
// (One per client with a rejection in the period: kept small, its texts in place.)
struct RejeicoesDoCliente {
    std::uint64_t lancamentos = 0;
    Centavos valor = 0;
    // The date key of the latest entry seen. It starts at 0, so the first entry always sets it.
    int ultimaChave = 0;
    // These arrays are the same sizes as Rejeitada's code and data arrays, so soma copies them
    // whole. The lengths below say how much of each is text.
    char ultimoCodigo[2] = {};
    char ultimaData[10] = {};
    std::uint8_t tamanhoCodigo = 0;
    std::uint8_t tamanhoData = 0;

    std::string_view vistaCodigo() const { return {ultimoCodigo, tamanhoCodigo}; }
    std::string_view vistaData() const { return {ultimaData, tamanhoData}; }
};

// A client: the name without the blanks around it, and the account. Kept inside the table's
// node, so that a lookup reads one place of memory.
struct ChaveCliente {
    // The trimmed name, cut to 40 characters. tamanhoNome says how much of it counts, so the zeros
    // after it play no part in hashing or equality.
    char nome[40] = {};
    TextoConta conta;
    std::uint8_t tamanhoNome = 0;

    std::string_view vistaNome() const { return {nome, tamanhoNome}; }
    std::string_view vistaConta() const { return {conta, kTamanhoContaFormatada}; }
    std::pair<std::string_view, std::string_view> vistas() const { return {vistaNome(), vistaConta()}; }
    std::size_t hash() const {
        const std::hash<std::string_view> h;
        // The name's hash times 31 plus the account's hash. ChaveComHash carries this same value,
        // so a lookup by either kind of key finds the same bucket.
        return h(vistaNome()) * 31 + h(vistaConta());
    }
    // Two keys are equal when both name views and both account views match.
    bool operator==(const ChaveCliente& outra) const { return vistas() == outra.vistas(); }
};

// A key looked up with its hash worked out beforehand (on the thread that read its line).
struct ChaveComHash {
    // The key is not owned; the Rejeitada it points into must outlive the lookup.
    const ChaveCliente* chave;
    std::size_t hash;
};

// is_transparent on both the hasher and the comparer lets find take a ChaveComHash without
// building or rehashing a ChaveCliente.
struct HashChave {
    using is_transparent = void;
    std::size_t operator()(const ChaveCliente& k) const { return k.hash(); }
    // Returns the hash stored by Rejeitada's constructor, which equals cliente.hash() of the same
    // key, as the table requires.
    std::size_t operator()(const ChaveComHash& k) const { return k.hash; }
};
// Both argument orders are given so that either side of a comparison can be the borrowed key.
struct IgualChave {
    using is_transparent = void;
    bool operator()(const ChaveCliente& a, const ChaveCliente& b) const { return a == b; }
    bool operator()(const ChaveComHash& a, const ChaveCliente& b) const { return *a.chave == b; }
    bool operator()(const ChaveCliente& a, const ChaveComHash& b) const { return a == *b.chave; }
};

using MapaClientes = std::unordered_map<ChaveCliente, RejeicoesDoCliente, HashChave, IgualChave>;

// A rejected entry of the period, as much of it as the sums need, copied out of its line.
struct Rejeitada {
    ChaveCliente cliente;
    std::size_t hash;
    char codigo[2] = {};
    char data[10] = {};
    std::uint8_t tamanhoCodigo = 0;
    std::uint8_t tamanhoData = 0;
    int chave = 0;
    Centavos valor = 0;

    Rejeitada(const RegLancamento& reg, int chaveData, Centavos centavos)
        : chave(chaveData), valor(centavos) {
        // The name is trimmed before copying, so names that differ only in surrounding blanks
        // become one client.
        cliente.tamanhoNome = static_cast<std::uint8_t>(copia(cliente.nome, Apara(reg.nome)));
        reg.contaFormatadaEm(cliente.conta);
        // The hash is computed only after both the name and the account are filled in; computed
        // earlier, it would not match the key.
        hash = cliente.hash();
        tamanhoCodigo = static_cast<std::uint8_t>(copia(codigo, reg.codigoRetorno));
        tamanhoData = static_cast<std::uint8_t>(copia(data, reg.data));
    }

    std::string_view vistaCodigo() const { return {codigo, tamanhoCodigo}; }
    std::string_view vistaData() const { return {data, tamanhoData}; }

private:
    // The fields are no longer than their columns.
    template <std::size_t N>
    static std::size_t copia(char (&destino)[N], std::string_view texto) {
        // Longer text is cut to the array size; shorter text leaves the zeros from the member
        // initialisers. N is at most 40, so the result fits the uint8_t length.
        const std::size_t n = std::min(N, texto.size());
        std::copy_n(texto.data(), n, destino);
        return n;
    }
};

// What the rejected entries of the period add up to. Read in pieces, each piece only gathers
// its rejected entries (the part that takes the time: finding them among a million lines),
// and they are added up here in the file's order; read in one pass, each is added up as it is
// found.
struct SomaRejeicoes {
    RejeicoesPorCodigo porCodigo;
    MapaClientes porCliente;
    std::uint64_t contagem = 0;
    Centavos total = 0;
    std::vector<Rejeitada> reunidas;
    // False by default: entries are kept in reunidas for junta until leEmUmaPassada is called.
    bool umaPassada = false;

    void leEmUmaPassada() { umaPassada = true; }
    void acrescenta(const Rejeitada& r) {
        if (umaPassada) {
            soma(r);
        } else {
            reunidas.push_back(r);
        }
    }
    // The entries of the lines after these.
    void junta(SomaRejeicoes&& depois) {
        // Only depois.reunidas is read, so depois must have been filled in gathering mode. Calling
        // junta in reading order keeps the latest entry of each client right.
        for (const Rejeitada& r : depois.reunidas) {
            soma(r);
        }
    }

private:
    void soma(const Rejeitada& r) {
        // Each entry updates the code sums, the overall count and total, and its client's sums.
        porCodigo.acumula(r.vistaCodigo(), r.valor);
        ++contagem;
        total = somaSaturada(total, r.valor);
        // The lookup uses the precomputed hash. emplace copies the key only the first time a
        // client is seen. Nodes of std::unordered_map keep their addresses when the map grows,
        // which montaRejeicoes relies on.
        auto achado = porCliente.find(ChaveComHash{&r.cliente, r.hash});
        if (achado == porCliente.end()) {
            achado = porCliente.emplace(r.cliente, RejeicoesDoCliente{}).first;
        }
        RejeicoesDoCliente& cliente = achado->second;
        ++cliente.lancamentos;
        cliente.valor = somaSaturada(cliente.valor, r.valor);
        // The comparison is >=, so an entry with the same date key as the current last replaces
        // it. For two entries of one client on the same date coded "01" then "05", the row shows
        // "05"; this is why order matters.
        if (r.chave >= cliente.ultimaChave) {
            cliente.ultimaChave = r.chave;
            std::copy_n(r.codigo, sizeof r.codigo, cliente.ultimoCodigo);
            std::copy_n(r.data, sizeof r.data, cliente.ultimaData);
            cliente.tamanhoCodigo = r.tamanhoCodigo;
            cliente.tamanhoData = r.tamanhoData;
        }
    }
};

// Reads the lines of one reader into soma. Only the return code is checked on every line; the full
// record is parsed and its date read only for rejected entries.
Resultado<void> somaRejeicoes(const Intervalo& intervalo, LeitorLinhas& leitor, SomaRejeicoes& soma) {
    LeitorDeDatas datas;
    std::string_view linha;
    while (leitor.proxima(linha)) {
        if (RegLancamento::situacaoDe(RegLancamento::kCodigoRetorno.de(linha)) != Situacao::Rejeitado) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        const int chave = datas.chaveOuZero(reg.data);
        // A key of 0 means the date could not be read. This stops the whole reading with an error
        // built from the reader and the field.
        if (chave == 0) {
            return erroDeData(leitor, reg.data);
        }
        // Rejected entries dated outside the period are skipped after their date has been checked.
        if (intervalo.contem(chave)) {
            soma.acrescenta(Rejeitada(reg, chave, reg.centavos()));
        }
    }
    // fimDaLeitura, given the reader, turns how the reading ended into the result.
    return fimDaLeitura(leitor);
}

} // namespace

DesfechoRelatorio montaRejeicoes(Construcao& c, const Periodo& periodo) {
    // Without a readable period the report stops with kSemPeriodo before the file is opened.
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        return DesfechoRelatorio::interrompido(std::string(kSemPeriodo));
    }
    auto leitor = c.abreDados(kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    // somaLinhasDoArquivo runs somaRejeicoes over the file and hands back a single SomaRejeicoes.
    // The lambda does not use the SaidaRelatorio it receives.
    auto lida = somaLinhasDoArquivo<SomaRejeicoes>(
        c, *leitor,
        [&](LeitorLinhas& l, SaidaRelatorio&, SomaRejeicoes& s) { return somaRejeicoes(*intervalo, l, s); });
    if (!lida) {
        return falhou(lida.erro());
    }
    // These references point into lida, which lives until the function returns. The key and client
    // pointers taken below depend on that.
    SomaRejeicoes& soma = *lida;
    const RejeicoesPorCodigo& porCodigo = soma.porCodigo;
    const MapaClientes& porCliente = soma.porCliente;
    const std::uint64_t contagem = soma.contagem;
    const Centavos total = soma.total;

    DesfechoRelatorio desfecho =
        c.inicia(std::string("VELDRA 9 - REJEIÇÕES POR MOTIVO DE "_w).append(c.parametros.nomeConvenio()));
    // Each table is declared first, then its rows, then its items, in which the layout writes the
    // closing lines.
    c.saida.tabela({"Motivos", kColunasMotivos, &kLayoutCodigos});
    for (const auto& r : porCodigo.ordenadas(c.modo)) {
        const Valor valores[] = {Valor::deTexto(r.codigo), Valor::deTexto(r.motivo),
                                 Valor::deContagem(r.lancamentos), Valor::deDinheiro(r.valor)};
        c.saida.linha(valores);
    }
    c.saida.itens(itensDeListagem(contagem, total));

    // Holds pointers into the porCliente nodes rather than copies. Only clients with at least two
    // rejected entries are kept.
    std::vector<std::pair<const ChaveCliente*, const RejeicoesDoCliente*>> repetidos;
    for (const auto& [chave, cliente] : porCliente) {
        if (cliente.lancamentos >= 2) {
            repetidos.emplace_back(&chave, &cliente);
        }
    }
    // Who is rejected most often first, then by amount; by name and account among equals.
    std::sort(repetidos.begin(), repetidos.end(), [](const auto& a, const auto& b) {
        if (a.second->lancamentos != b.second->lancamentos) {
            return a.second->lancamentos > b.second->lancamentos;
        }
        if (a.second->valor != b.second->valor) {
            return a.second->valor > b.second->valor;
        }
        // Ties are broken by comparing the (name, account) pairs: name first, then account.
        return a.first->vistas() < b.first->vistas();
    });
    c.saida.tabela({"Rejeições repetidas"_w, kColunasClientes, &kLayoutClientes});
    for (const auto& [chave, cliente] : repetidos) {
        const Valor valores[] = {
            Valor::deTexto(chave->vistaNome()),
            Valor::deTexto(chave->vistaConta()),
            Valor::deContagem(cliente->lancamentos),
            Valor::deDinheiro(cliente->valor),
            Valor::deTexto(cliente->vistaCodigo()),
            Valor::deData(cliente->vistaData(), cliente->ultimaChave),
        };
        c.saida.linha(valores);
    }
    // The count of repeated clients. When it is 0, LayoutClientes::itens writes its sentence
    // instead.
    const ItemRelatorio itensClientes[] = {
        {"Clientes", TipoCampo::Contagem, Valor::deContagem(repetidos.size())},
    };
    c.saida.itens(itensClientes);
    return desfecho;
}

} // namespace veldra
