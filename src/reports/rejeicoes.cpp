#include "reports/rejeicoes.h"

#include "common/texto.h"
#include "reports/formato_texto.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace veldra {

using namespace pecas;

void RejeicoesPorCodigo::acumula(std::string_view codigo, Centavos valor) {
    std::uint32_t chave = static_cast<std::uint32_t>(codigo.size()) << 16;
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        chave |= static_cast<std::uint32_t>(static_cast<unsigned char>(codigo[i])) << (8 * (1 - i));
    }
    Soma& s = m_porCodigo[chave];
    ++s.lancamentos;
    s.valor = somaSaturada(s.valor, valor);
}

std::vector<RejeicoesDoCodigo> RejeicoesPorCodigo::ordenadas(ModoConvenio modo) const {
    std::vector<RejeicoesDoCodigo> lista;
    lista.reserve(m_porCodigo.size());
    std::string buffer;
    for (const auto& [chave, soma] : m_porCodigo) {
        std::string codigo;
        for (std::uint32_t i = 0; i < (chave >> 16); ++i) {
            codigo.push_back(static_cast<char>((chave >> (8 * (1 - i))) & 0xFF));
        }
        std::string motivo(textoOcorrencia(codigo, modo, buffer));
        lista.push_back({std::move(codigo), std::move(motivo), soma.lancamentos, soma.valor});
    }
    std::sort(lista.begin(), lista.end(), [](const RejeicoesDoCodigo& a, const RejeicoesDoCodigo& b) {
        return std::tie(b.valor, b.lancamentos, a.codigo) < std::tie(a.valor, a.lancamentos, b.codigo);
    });
    return lista;
}

namespace {

constexpr ColunaRelatorio kColunasCodigos[] = {
    {"Código"_w, TipoCampo::Codigo},
    {"Motivo", TipoCampo::Texto},
    {"Lançamentos"_w, TipoCampo::Contagem},
    {"Valor", TipoCampo::Dinheiro},
};

} // namespace

const std::span<const ColunaRelatorio> kColunasMotivos = kColunasCodigos;

void escreveCabecalhoMotivos(CorpoRelatorio& corpo) {
    std::string linha;
    acrescentaAlinhaEsquerda(linha, "CÓD"_w, 4);
    acrescentaAlinhaEsquerda(linha, "MOTIVO", 52);
    acrescentaAlinhaDireita(linha, "QTDE", 8);
    acrescentaAlinhaDireita(linha, "VALOR", 16);
    corpo.linha(linha);
    corpo.linha(regua('_', 80));
}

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
    void cabecalho(CorpoRelatorio& corpo, const InfoRelatorio&, const TabelaRelatorio&) const override {
        escreveCabecalhoMotivos(corpo);
    }
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override {
        std::string saida;
        escreveLinhaMotivo(corpo, v, saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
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
        saida.append(v[1].texto);
        std::string numero;
        acrescentaNumero(numero, static_cast<std::uint64_t>(v[2].numero));
        acrescentaAlinhaDireita(saida, numero, 5);
        acrescentaTotal(saida, v[3].numero, 12);
        saida.append("  ");
        acrescentaAlinhaEsquerda(saida, v[4].texto, 3);
        saida.push_back(' ');
        saida.append(v[5].texto);
        corpo.linha(saida);
    }
    void itens(CorpoRelatorio& corpo, const InfoRelatorio&, std::span<const ItemRelatorio> i) const override {
        const std::uint64_t clientes = contagemDe(i[0]);
        if (clientes == 0) {
            corpo.linha("Nenhum cliente com duas ou mais rejeições no período."_w);
            return;
        }
        corpo.linha(regua('_', 80));
        std::string linha;
        acrescentaNumero(linha, clientes);
        linha.append(clientes == 1 ? " cliente." : " clientes.");
        corpo.linha(linha);
    }
};

const LayoutCodigos kLayoutCodigos;
const LayoutClientes kLayoutClientes;

// The rejected entries of one client in the period.
struct RejeicoesDoCliente {
    std::uint64_t lancamentos = 0;
    Centavos valor = 0;
    int ultimaChave = 0;
    std::string ultimoCodigo;
    std::string ultimaData;
};

using ChaveCliente =
    std::pair<std::string, std::string>; // the name without the blanks around it, the account

using VistaCliente = std::pair<std::string_view, std::string_view>;

// A key is looked up as two views, so that a client already met costs no copy of its name.
struct HashChave {
    using is_transparent = void;
    std::size_t operator()(const VistaCliente& k) const {
        const std::hash<std::string_view> h;
        return h(k.first) * 31 + h(k.second);
    }
    std::size_t operator()(const ChaveCliente& k) const { return (*this)(VistaCliente(k.first, k.second)); }
};
struct IgualChave {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return VistaCliente(a.first, a.second) == VistaCliente(b.first, b.second);
    }
};

} // namespace

DesfechoRelatorio montaRejeicoes(Construcao& c, const Periodo& periodo) {
    const auto intervalo = lePeriodo(periodo);
    if (!intervalo) {
        return DesfechoRelatorio::interrompido(std::string(kSemPeriodo));
    }
    auto leitor = c.abreDados(kArquivoLancamentos);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    RejeicoesPorCodigo porCodigo;
    std::unordered_map<ChaveCliente, RejeicoesDoCliente, HashChave, IgualChave> porCliente;
    std::uint64_t contagem = 0;
    Centavos total = 0;
    TextoConta conta;
    LeitorDeDatas datas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        if (RegLancamento::situacaoDe(RegLancamento::kCodigoRetorno.de(linha)) != Situacao::Rejeitado) {
            continue;
        }
        const RegLancamento reg = RegLancamento::ler(linha);
        const auto chave = datas.chave(reg.data);
        if (!chave) {
            return falhou(erroDeData(*leitor, reg.data));
        }
        if (!intervalo->contem(*chave)) {
            continue;
        }
        const Centavos valor = reg.centavos();
        porCodigo.acumula(reg.codigoRetorno, valor);
        ++contagem;
        total = somaSaturada(total, valor);
        const VistaCliente procurada(Apara(reg.nome), reg.contaFormatadaEm(conta));
        auto achado = porCliente.find(procurada);
        if (achado == porCliente.end()) {
            achado = porCliente.emplace(ChaveCliente(procurada.first, procurada.second), RejeicoesDoCliente{})
                         .first;
        }
        RejeicoesDoCliente& cliente = achado->second;
        ++cliente.lancamentos;
        cliente.valor = somaSaturada(cliente.valor, valor);
        if (*chave >= cliente.ultimaChave) {
            cliente.ultimaChave = *chave;
            cliente.ultimoCodigo.assign(reg.codigoRetorno);
            cliente.ultimaData.assign(reg.data);
        }
    }
    if (auto fim = fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }

    DesfechoRelatorio desfecho =
        c.inicia(std::string("VELDRA 9 - REJEIÇÕES POR MOTIVO DE "_w).append(c.parametros.nomeConvenio()));
    c.saida.tabela({"Motivos", kColunasMotivos, &kLayoutCodigos});
    for (const auto& r : porCodigo.ordenadas(c.modo)) {
        const Valor valores[] = {Valor::deTexto(r.codigo), Valor::deTexto(r.motivo),
                                 Valor::deContagem(r.lancamentos), Valor::deDinheiro(r.valor)};
        c.saida.linha(valores);
    }
    c.saida.itens(itensDeListagem(contagem, total));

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
        return *a.first < *b.first;
    });
    c.saida.tabela({"Rejeições repetidas"_w, kColunasClientes, &kLayoutClientes});
    for (const auto& [chave, cliente] : repetidos) {
        const Valor valores[] = {
            Valor::deTexto(chave->first),
            Valor::deTexto(chave->second),
            Valor::deContagem(cliente->lancamentos),
            Valor::deDinheiro(cliente->valor),
            Valor::deTexto(cliente->ultimoCodigo),
            Valor::deData(cliente->ultimaData, cliente->ultimaChave),
        };
        c.saida.linha(valores);
    }
    const ItemRelatorio itensClientes[] = {
        {"Clientes", TipoCampo::Contagem, Valor::deContagem(repetidos.size())},
    };
    c.saida.itens(itensClientes);
    return desfecho;
}

} // namespace veldra
