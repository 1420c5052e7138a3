#include "tools/convenio_demo.h"

#include "common/cp1252.h"
#include "data/parametros.h"
#include "data/registros.h"
#include "tools/aleatorio.h"
#include "tools/arquivo_texto.h"
#include "tools/calendario.h"
#include "tools/convenio_gerado.h"
#include "tools/febraban150.h"
#include "tools/log_retorno.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace veldra::gerador {

namespace {

namespace fs = std::filesystem;

// The customers; two of them share a name, as happens in real registers.
constexpr std::string_view kClientes[] = {
    "JOÃO DA CONCEIÇÃO"_w, "MARIA JOSÉ DE ARAÚJO"_w, "ANTÔNIO GONÇALVES"_w, "INÊS MAGALHÃES"_w,
    "SEBASTIÃO CORRÊA"_w,  "LÚCIA FALCÃO"_w,         "CLÁUDIO ROMÃO"_w,     "ÂNGELA BRAGANÇA"_w,
    "FÁTIMA ASSUNÇÃO"_w,   "JOSÉ ESTÊVÃO"_w,         "VITÓRIA DAMIÃO"_w,    "ANTÔNIO GONÇALVES"_w};
// What each customer's monthly order comes to, in centavos, before the month's variation.
constexpr Centavos kPedidoMensal[] = {8990,  15450, 6780,  23000, 12990, 4590,
                                      31000, 9900,  18000, 5400,  27500, 11000};

constexpr Convenio kConvenio{"654321000001", "DOCES DA VOVÓ LTDA"_w, 0, {}};
constexpr int kUltimoNsa = 124;
constexpr int kRemessas = 13;               // NSA 112 to 124
constexpr long kDiasEntreRemessas = 30;     // the entries of those days go into the next file
constexpr long kDiasDesdeUltimaRemessa = 3; // the last file went out three days ago
constexpr long kDiasAteRetorno = 2;         // the bank answers two days after the file

// The debits the bank refused: in the remittance `antes` files before the last one, the monthly
// order of the customer `cliente`. INÊS MAGALHÃES and CLÁUDIO ROMÃO often lack the funds.
struct Rejeicao {
    int antes;
    std::size_t cliente;
    std::string_view codigo;
};
constexpr Rejeicao kRejeicoes[] = {
    {1, 3, "05"},  {1, 6, "BD"},  {1, 8, "F4"},  {1, 9, "12"},  {1, 11, "05"}, {2, 3, "05"},
    {2, 4, "01"},  {2, 7, "L1"},  {2, 6, "05"},  {3, 6, "05"},  {3, 1, "18"},  {4, 3, "05"},
    {4, 11, "AB"}, {5, 5, "05"},  {6, 6, "05"},  {6, 0, "12"},  {7, 3, "05"},  {8, 7, "01"},
    {9, 4, "05"},  {10, 2, "18"}, {11, 6, "BD"}, {12, 1, "05"},
};

// Entries typed twice by mistake and removed before they went to the bank: the customer's
// monthly order of the remittance `antes` files before the last one.
struct Remocao {
    int antes;
    std::size_t cliente;
};
constexpr Remocao kRemocoes[] = {{1, 10}, {3, 0}, {6, 7}, {9, 5}, {11, 9}};

// The entries of the last days, still to go into a file: how many days before today, and
// whose.
struct AGerar {
    long diasAntes;
    std::size_t cliente;
};
constexpr AGerar kAGerar[] = {{2, 4}, {2, 5}, {1, 6}, {0, 0}, {0, 1}, {0, 2}, {0, 3}};

struct Remessa {
    int nsa = 0;
    Data geracao;
    std::optional<Data> retorno; // none: no answer from the bank yet
};

struct Historia {
    std::vector<Remessa> remessas; // NSA ascending; the last one waits for its return
    std::vector<Lancamento> lancamentos;
    std::vector<Lancamento> removidos;
};

std::string_view codigoDe(int antes, std::size_t cliente) {
    for (const auto& r : kRejeicoes) {
        if (r.antes == antes && r.cliente == cliente) {
            return r.codigo;
        }
    }
    return "00";
}

std::string valor(Centavos centavos) {
    return numero(static_cast<std::uint64_t>(centavos), 10);
}

// A monthly order: the customer's usual amount, 10% more or less, in tens of centavos.
std::string pedidoDoMes(std::size_t cliente, Aleatorio& a) {
    return valor(kPedidoMensal[cliente] * static_cast<Centavos>(90 + a.ate(21)) / 1000 * 10);
}

// Every month each customer's order, a few days apart from one another, and now and then a
// second, smaller one; then the entries of the last days.
Historia escreveHistoria(const std::vector<Cliente>& clientes, const Data& hoje, Aleatorio& a) {
    Historia h;
    const long ultimaGeracao = diasDe(hoje) - kDiasDesdeUltimaRemessa;
    for (int antes = kRemessas - 1; antes >= 0; --antes) {
        const long geracao = ultimaGeracao - kDiasEntreRemessas * antes;
        Remessa remessa{kUltimoNsa - antes, dataDe(geracao), std::nullopt};
        if (antes > 0) {
            remessa.retorno = dataDe(geracao + kDiasAteRetorno);
        }
        const long inicio = geracao - kDiasEntreRemessas + 1;
        for (std::size_t i = 0; i < clientes.size(); ++i) {
            Lancamento l;
            l.cliente = &clientes[i];
            l.data = dataDe(inicio + static_cast<long>(3 * i + a.ate(3)) % kDiasEntreRemessas);
            l.valor = pedidoDoMes(i, a);
            l.nsa = numero(static_cast<std::uint64_t>(remessa.nsa), 6);
            if (remessa.retorno) {
                l.codigo = codigoDe(antes, i);
                l.retorno = *remessa.retorno;
            }
            for (const auto& r : kRemocoes) {
                if (r.antes == antes && r.cliente == i) {
                    Lancamento removido = l;
                    removido.codigo = "  ";
                    removido.nsa = std::string(6, ' ');
                    h.removidos.push_back(removido);
                }
            }
            h.lancamentos.push_back(l);
            if (a.chance(25)) {
                l.data = dataDe(inicio + static_cast<long>(a.ate(kDiasEntreRemessas)));
                l.valor = valor(static_cast<Centavos>(1500 + a.ate(8500)) / 10 * 10);
                l.codigo = remessa.retorno ? "00" : "  ";
                h.lancamentos.push_back(l);
            }
        }
        h.remessas.push_back(remessa);
    }
    for (const auto& n : kAGerar) {
        Lancamento l;
        l.cliente = &clientes[n.cliente];
        l.data = dataDe(diasDe(hoje) - n.diasAntes);
        l.valor = pedidoDoMes(n.cliente, a);
        h.lancamentos.push_back(l);
    }
    // The entry file holds them as they were typed: day by day.
    const auto porData = [](const Lancamento& x, const Lancamento& y) { return x.data < y.data; };
    std::stable_sort(h.lancamentos.begin(), h.lancamentos.end(), porData);
    std::stable_sort(h.removidos.begin(), h.removidos.end(), porData);
    return h;
}

// The remittance file of NSA `nsa` (A, one E per entry of it, Z) or its return (A, F, Z).
std::vector<std::string> arquivoFebraban(TipoArquivo tipo, const Remessa& remessa,
                                         const std::vector<Lancamento>& lancamentos) {
    const std::string nsa = numero(static_cast<std::uint64_t>(remessa.nsa), 6);
    const bool retorno = tipo == TipoArquivo::Retorno;
    std::vector<std::string> linhas{
        registroA(tipo, kConvenio, retorno ? *remessa.retorno : remessa.geracao, remessa.nsa)};
    Centavos total = 0;
    for (const auto& l : lancamentos) {
        if (l.nsa == nsa) {
            linhas.push_back(retorno ? registroF(l) : registroE(l));
            total = somaSaturada(total, valorDoDebito(l));
        }
    }
    linhas.push_back(registroZ(linhas.size() + 1, total));
    return linhas;
}

// Noon of the day, local time, as a file date.
fs::file_time_type meioDia(const Data& dia) {
    std::tm local{};
    local.tm_year = dia.ano - 1900;
    local.tm_mon = dia.mes - 1;
    local.tm_mday = dia.dia;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    const auto instante = std::chrono::system_clock::from_time_t(std::mktime(&local));
    return std::chrono::time_point_cast<fs::file_time_type::duration>(
        std::chrono::file_clock::from_sys(instante));
}

std::vector<std::string> linhasLancamentos(const std::vector<Lancamento>& lancamentos,
                                           std::uint64_t primeira) {
    std::vector<std::string> linhas;
    for (const auto& l : lancamentos) {
        linhas.push_back(linhaLancamento(l, primeira++));
    }
    return linhas;
}

} // namespace

Resultado<void> geraConvenioDemo(const fs::path& pasta, std::string_view textoPasta, const Data& hoje) {
    Aleatorio aleatorio(2026);
    std::vector<Cliente> clientes;
    std::vector<std::string> linhasClientes;
    for (const auto nome : kClientes) {
        clientes.push_back(novoCliente(std::string(nome), clientes.size(), aleatorio));
        linhasClientes.push_back(linhaCliente(clientes.back()));
    }
    const Historia h = escreveHistoria(clientes, hoje, aleatorio);
    const Remessa& ultima = h.remessas.back();
    const Remessa& respondida = h.remessas[h.remessas.size() - 2];
    Convenio convenio = kConvenio;
    convenio.ultimoNsa = ultima.nsa;
    convenio.ultimaRemessa = ultima.geracao;

    struct Arquivo {
        fs::path caminho;
        std::vector<std::string> linhas;
    };
    std::vector<Arquivo> arquivos = {
        {pasta / std::string(kArquivoParametros), linhasParametros(convenio, textoPasta)},
        {pasta / std::string(kArquivoClientes), linhasClientes},
        {pasta / std::string(kArquivoLancamentos), linhasLancamentos(h.lancamentos, 1)},
        {pasta / std::string(kArquivoRemovidos), linhasLancamentos(h.removidos, h.lancamentos.size() + 1)},
    };
    const std::string nsaRespondida = numero(static_cast<std::uint64_t>(respondida.nsa), 6);
    const std::string nomeRetorno = "RET" + nsaRespondida + ".ret";
    for (const auto& r : h.remessas) {
        arquivos.push_back(
            {pasta / "remessa" / ("REM" + numero(static_cast<std::uint64_t>(r.nsa), 6) + ".rem"),
             arquivoFebraban(TipoArquivo::Remessa, r, h.lancamentos)});
    }
    arquivos.push_back(
        {pasta / "retorno" / nomeRetorno, arquivoFebraban(TipoArquivo::Retorno, respondida, h.lancamentos)});
    std::vector<Lancamento> respondidos;
    std::copy_if(h.lancamentos.begin(), h.lancamentos.end(), std::back_inserter(respondidos),
                 [&](const Lancamento& l) { return l.nsa == nsaRespondida; });
    const ProcessamentoRetorno processamento{
        nomeRetorno, convenio, respondida.nsa, respondida.geracao, *respondida.retorno, respondidos};
    arquivos.push_back({pasta / "seguranc" / "log.txt", linhasLogRetorno(processamento)});
    for (const auto& arquivo : arquivos) {
        if (auto r = gravaLinhas(arquivo.caminho, arquivo.linhas); !r) {
            return r;
        }
    }
    // The log was written when the return was processed: its file date says so, as it would
    // on the agreement's machine.
    std::error_code ec;
    fs::last_write_time(pasta / "seguranc" / "log.txt", meioDia(*respondida.retorno), ec);
    if (ec) {
        return Erro::doSistema(Erro::Tipo::Gravar, pasta / "seguranc" / "log.txt", ec.value());
    }
    return {};
}

} // namespace veldra::gerador
