/*
 * Writes a whole data folder: geraPasta makes the three subfolders, then either hands the demo to
 * geraConvenioDemo or builds the benchmark folder here. The benchmark draws every client and entry
 * from one Aleatorio seeded by --semente, in a fixed order (parameters, clients, entries, removed
 * entries). Reordering any draw therefore changes the bytes a seed gives. Entries refer to their
 * client by a pointer into the client list, which stays alive until all files are written.
 */
#include "tools/gerador.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/registros.h"
#include "reports/retorno.h"
#include "tools/aleatorio.h"
#include "tools/arquivo_texto.h"
#include "tools/calendario.h"
#include "tools/convenio_demo.h"
#include "tools/convenio_gerado.h"
#include "tools/febraban150.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::gerador {

namespace {

namespace fs = std::filesystem;

// The benchmark's folder: any number of entries from a seed, always dated around 30/11/2026
// (the last remittance file), so that a size and a seed give the same bytes on any day.

constexpr std::string_view kPrenomes[] = {
    "JOÃO"_w,    "JOSÉ"_w,      "MARIA"_w, "ANA"_w,   "ANTÔNIO"_w,  "FRANCISCO"_w, "CONCEIÇÃO"_w, "LUÍS"_w,
    "MÁRCIA"_w,  "SEBASTIÃO"_w, "INÊS"_w,  "CÉLIA"_w, "RAIMUNDO"_w, "FÁTIMA"_w,    "BENEDITO"_w,  "LÚCIA"_w,
    "GONÇALO"_w, "JOANA"_w,     "PEDRO"_w, "PAULO"_w, "CLÁUDIO"_w,  "ÂNGELA"_w,    "VITÓRIA"_w,   "EDSON"_w};
constexpr std::string_view kSobrenomes[] = {
    "DA SILVA"_w, "DOS SANTOS"_w, "OLIVEIRA"_w,  "SOUZA"_w,    "PEREIRA"_w,   "LIMA"_w,     "FERREIRA"_w,
    "ARAÚJO"_w,   "GONÇALVES"_w,  "CONCEIÇÃO"_w, "ASSUNÇÃO"_w, "MAGALHÃES"_w, "BRAGANÇA"_w, "CORRÊA"_w,
    "ROMÃO"_w,    "DAMIÃO"_w,     "ESTÊVÃO"_w,   "GUSMÃO"_w,   "FALCÃO"_w};
// "05" is listed three times, so it comes up in three of every ten rejection draws.
constexpr std::string_view kRejeicoes[] = {"01", "05", "05", "05", "12", "13", "18", "BD", "75", "81"};
constexpr int kUltimoNsa = 124;
constexpr Data kUltimaRemessa{2026, 11, 30};
constexpr Convenio kConvenio{"123456110001", "CONFECÇÕES ALVORADA"_w, kUltimoNsa, kUltimaRemessa};

std::vector<Cliente> clientes(std::uint64_t lancamentos, Aleatorio& aleatorio) {
    std::vector<Cliente> lista;
    // There is one client per 100 entries, never fewer than 12: 5000 entries give 50 clients and
    // 500 give 12.
    const std::uint64_t quantos = std::max<std::uint64_t>(12, lancamentos / 100);
    for (std::uint64_t i = 0; i < quantos; ++i) {
        std::string nome(kPrenomes[aleatorio.ate(std::size(kPrenomes))]);
        nome.append(" ").append(kSobrenomes[aleatorio.ate(std::size(kSobrenomes))]);
        if (aleatorio.chance(60)) {
            nome.append(" ").append(kSobrenomes[aleatorio.ate(std::size(kSobrenomes))]);
        }
        lista.push_back(novoCliente(std::move(nome), i, aleatorio));
    }
    return lista;
}

Lancamento sorteia(const std::vector<Cliente>& lista, long primeiroDia, long dias, Aleatorio& a) {
    Lancamento l;
    l.cliente = &lista[a.ate(lista.size())];
    l.data = dataDe(primeiroDia + static_cast<long>(a.ate(static_cast<std::uint64_t>(dias))));
    const unsigned faixa = static_cast<unsigned>(a.ate(1000));
    // Out of 1000 draws, 5 give a negative amount (a minus sign and 9 digits, still 10
    // characters), 10 a large one and the rest a small one.
    if (faixa < 5) {
        l.valor = numero(100 + a.ate(99900), 9);
        l.valor.insert(l.valor.begin(), '-'); // not "-" + ...: a false -Wrestrict of gcc 12 at -O3
    } else if (faixa < 15) {
        l.valor = numero(100000000 + a.ate(9899999999ULL), 10);
    } else {
        l.valor = numero(100 + a.ate(999900), 10);
    }
    l.soma = a.chance(92) ? '0' : '1';
    const unsigned situacao = static_cast<unsigned>(a.ate(100));
    // Below 30 the entry waits for the bank, with a blank NSA if not yet sent or 124 if it is in
    // the last remittance. From 30 to 79 the entry is paid and from 80 to 99 rejected; both kinds
    // were answered in an earlier file numbered from 100 on.
    if (situacao < 30) {
        l.nsa = a.chance(50) ? std::string(6, ' ') : numero(kUltimoNsa, 6);
    } else {
        l.codigo = situacao < 80 ? std::string_view("00") : kRejeicoes[a.ate(std::size(kRejeicoes))];
        l.nsa = numero(100 + a.ate(kUltimoNsa - 100), 6);
    }
    return l;
}

Resultado<void> geraLancamentos(const Opcoes& o, const std::vector<Cliente>& lista, Aleatorio& a) {
    // Four months of entries.
    const long primeiro = diasDe(Data{2026, 9, 1});
    // 122 days from 01/09/2026 reach 31/12/2026, so some entries are dated after the last
    // remittance.
    const long dias = 122;
    const fs::path nomeRemessa = o.pasta / "remessa" / ("REM" + numero(kUltimoNsa, 6) + ".rem");
    auto entradas = ArquivoTexto::cria(o.pasta / std::string(kArquivoLancamentos));
    auto removidas = ArquivoTexto::cria(o.pasta / std::string(kArquivoRemovidos));
    auto remessa = ArquivoTexto::cria(nomeRemessa);
    auto log = ArquivoTexto::cria(o.pasta / "seguranc" / "log.txt");
    // All four files are created before any check, and the first failure in this order is
    // returned.
    for (const Erro* e : {entradas ? nullptr : &entradas.erro(), removidas ? nullptr : &removidas.erro(),
                          remessa ? nullptr : &remessa.erro(), log ? nullptr : &log.erro()}) {
        if (e != nullptr) {
            return *e;
        }
    }
    remessa->linha(registroA(TipoArquivo::Remessa, kConvenio, kUltimaRemessa, kUltimoNsa));
    // The count starts at 1 for the A record and the Z record adds the last one, so 3 debits give
    // a trailer count of 5.
    std::uint64_t registros = 1;
    Centavos totalRemessa = 0;
    std::uint64_t concluidos = 0;
    std::vector<Lancamento> rejeitados;
    for (std::uint64_t i = 0; i < o.lancamentos; ++i) {
        const Lancamento l = sorteia(lista, primeiro, dias, a);
        entradas->linha(linhaLancamento(l, i + 1));
        // Only waiting entries already given NSA 124 go into this remittance; entries with a blank
        // NSA wait for a later file.
        if (l.codigo == "  " && l.nsa != "      ") {
            remessa->linha(registroE(l));
            ++registros;
            totalRemessa = somaSaturada(totalRemessa, valorDoDebito(l));
        } else if (l.codigo == "00") {
            ++concluidos;
        } else if (l.codigo != "  " && rejeitados.size() < 20) {
            rejeitados.push_back(l);
        }
    }
    remessa->linha(registroZ(registros + 1, totalRemessa));
    // There is always at least one removed entry: 0 entries give 1 and 100 give 3. Their sequence
    // numbers continue after the entries, for example 101 to 103.
    const std::uint64_t quantosRemovidos = o.lancamentos / 50 + 1;
    for (std::uint64_t i = 0; i < quantosRemovidos; ++i) {
        removidas->linha(linhaLancamento(sorteia(lista, primeiro, dias, a), o.lancamentos + i + 1));
    }
    // The log reports the return of the file before the remittance, RET000123.ret.
    log->linha("TRATAMENTO DO ARQUIVO DE RETORNO RET" + numero(kUltimoNsa - 1, 6) + ".ret");
    log->linha("Processado em " + formataData(kUltimaRemessa));
    log->linha(std::string("Débitos efetuados: "_w) + std::to_string(concluidos));
    log->linha(std::string("Débitos rejeitados (primeiros "_w) + std::to_string(rejeitados.size()) + "):");
    for (const auto& l : rejeitados) {
        std::string s;
        acrescentaAlinhaEsquerda(s, l.cliente->nome, 40);
        s.append(l.cliente->conta).append(" ").append(l.codigo).append(" ");
        acrescentaMensagemRetorno(s, l.codigo, ModoConvenio::Debito);
        log->linha(s);
    }
    // The files are closed in creation order, and the first failing close is returned.
    for (auto* saida : {&*entradas, &*removidas, &*remessa, &*log}) {
        if (auto r = saida->fecha(); !r) {
            return r;
        }
    }
    return {};
}

Resultado<void> geraPastaBench(const Opcoes& o, std::string_view textoPasta) {
    Aleatorio aleatorio(o.semente);
    if (auto r =
            gravaLinhas(o.pasta / std::string(kArquivoParametros), linhasParametros(kConvenio, textoPasta));
        !r) {
        return r;
    }
    const std::vector<Cliente> lista = clientes(o.lancamentos, aleatorio);
    std::vector<std::string> linhas;
    for (const auto& c : lista) {
        linhas.push_back(linhaCliente(c));
    }
    if (auto r = gravaLinhas(o.pasta / std::string(kArquivoClientes), linhas); !r) {
        return r;
    }
    return geraLancamentos(o, lista, aleatorio);
}

} // namespace

Resultado<void> geraPasta(const Opcoes& o) {
    std::error_code ec;
    for (const char* sub : {"remessa", "retorno", "seguranc"}) {
        // create_directories also makes o.pasta itself and raises no error for folders that
        // already exist. The first folder that can't be made stops the run.
        fs::create_directories(o.pasta / sub, ec);
        if (ec) {
            return Erro::doSistema(Erro::Tipo::CriarPasta, o.pasta / sub, ec.value());
        }
    }
    // This absolute form is the folder text that slots 01 to 04 and 16 are built from.
    const std::string textoPasta = textoDePasta(fs::absolute(o.pasta));
    // The demo uses only the folder and hoje; lancamentos and semente apply only to the benchmark.
    return o.demo ? geraConvenioDemo(o.pasta, textoPasta, o.hoje) : geraPastaBench(o, textoPasta);
}

} // namespace veldra::gerador
