#include "tools/gerador.h"

#include "common/cp1252.h"
#include "common/dv_conta.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/parametros.h"
#include "data/registros.h"
#include "reports/retorno.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veldra::gerador {

namespace {

namespace fs = std::filesystem;

// splitmix64: small, fast and the same on every platform.
class Aleatorio final {
public:
    explicit Aleatorio(std::uint64_t semente) : m_estado(semente) {}
    std::uint64_t proximo() {
        std::uint64_t z = (m_estado += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t ate(std::uint64_t n) { return proximo() % n; }
    bool chance(unsigned porCento) { return ate(100) < porCento; }

private:
    std::uint64_t m_estado;
};

constexpr std::string_view kPrenomes[] = {
    "JOÃO"_w,    "JOSÉ"_w,      "MARIA"_w, "ANA"_w,   "ANTÔNIO"_w,  "FRANCISCO"_w, "CONCEIÇÃO"_w, "LUÍS"_w,
    "MÁRCIA"_w,  "SEBASTIÃO"_w, "INÊS"_w,  "CÉLIA"_w, "RAIMUNDO"_w, "FÁTIMA"_w,    "BENEDITO"_w,  "LÚCIA"_w,
    "GONÇALO"_w, "JOANA"_w,     "PEDRO"_w, "PAULO"_w, "CLÁUDIO"_w,  "ÂNGELA"_w,    "VITÓRIA"_w,   "EDSON"_w};
constexpr std::string_view kSobrenomes[] = {
    "DA SILVA"_w, "DOS SANTOS"_w, "OLIVEIRA"_w,  "SOUZA"_w,    "PEREIRA"_w,   "LIMA"_w,     "FERREIRA"_w,
    "ARAÚJO"_w,   "GONÇALVES"_w,  "CONCEIÇÃO"_w, "ASSUNÇÃO"_w, "MAGALHÃES"_w, "BRAGANÇA"_w, "CORRÊA"_w,
    "ROMÃO"_w,    "DAMIÃO"_w,     "ESTÊVÃO"_w,   "GUSMÃO"_w,   "FALCÃO"_w};
// The demo's clients; two of them share a name, as happens in real registers.
constexpr std::string_view kClientesDemo[] = {
    "JOÃO DA CONCEIÇÃO"_w, "MARIA JOSÉ DE ARAÚJO"_w, "ANTÔNIO GONÇALVES"_w, "INÊS MAGALHÃES"_w,
    "SEBASTIÃO CORRÊA"_w,  "LÚCIA FALCÃO"_w,         "CLÁUDIO ROMÃO"_w,     "ÂNGELA BRAGANÇA"_w,
    "FÁTIMA ASSUNÇÃO"_w,   "JOSÉ ESTÊVÃO"_w,         "VITÓRIA DAMIÃO"_w,    "ANTÔNIO GONÇALVES"_w};
constexpr std::string_view kRejeicoes[] = {"01", "05", "05", "05", "12", "13", "18", "BD", "75", "81"};
constexpr std::string_view kGrupos[] = {"GRUPO01", "GRUPO02", "GRUPO03", "GRUPO04"};
constexpr std::string_view kAgencias[] = {"0104", "0230", "1890", "3100"};
constexpr int kUltimoNsa = 124;

// Days since 1970-01-01 of a date and back (proleptic Gregorian calendar).
long diasDe(const Data& d) {
    const int y = d.ano - (d.mes <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.mes + (d.mes > 2 ? -3 : 9)) + 2) / 5 + d.dia - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<long>(era) * 146097 + doe - 719468;
}

Data dataDe(long dias) {
    dias += 719468;
    const long era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const long doe = dias - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Data{static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0)), mes, dia};
}

std::string numero(std::uint64_t n, std::size_t largura) {
    return ZerosEsquerda(std::to_string(n), largura);
}

// A text file written through a large buffer; lines end in CR LF.
class Saida final {
public:
    static Resultado<Saida> cria(const fs::path& arquivo) {
        std::FILE* f = std::fopen(arquivo.c_str(), "wb");
        if (f == nullptr) {
            return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
        }
        return Saida(arquivo, f);
    }
    void linha(std::string_view texto) {
        m_buffer.append(texto).append("\r\n");
        if (m_buffer.size() >= (std::size_t{4} << 20)) {
            descarrega();
        }
    }
    Resultado<void> fecha() {
        descarrega();
        const bool ok = !m_falhou && std::fclose(m_arq.release()) == 0;
        if (!ok) {
            return Erro::doSistema(Erro::Tipo::Gravar, m_arquivo, errno != 0 ? errno : EIO);
        }
        return {};
    }

private:
    struct Fecha {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    Saida(fs::path arquivo, std::FILE* f) : m_arquivo(std::move(arquivo)), m_arq(f) {}
    void descarrega() {
        if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_arq.get()) != m_buffer.size()) {
            m_falhou = true;
        }
        m_buffer.clear();
    }

    fs::path m_arquivo;
    std::unique_ptr<std::FILE, Fecha> m_arq;
    std::string m_buffer;
    bool m_falhou = false;
};

struct Cliente {
    std::string nome;  // up to 40
    std::string conta; // 16 digits: agency, operation, number, check digit
    std::string identificacao;
    std::string_view grupo;
};

Cliente novoCliente(std::string nome, std::uint64_t indice, Aleatorio& aleatorio) {
    std::string quinze(kAgencias[aleatorio.ate(std::size(kAgencias))]);
    quinze += aleatorio.chance(80) ? "001" : "013";
    quinze += numero(10000 + indice * 7 + aleatorio.ate(7), 8);
    return Cliente{std::move(nome), quinze + DvConta(quinze), "CLI" + numero(indice + 1, 7),
                   kGrupos[indice % std::size(kGrupos)]};
}

std::vector<Cliente> clientes(const Opcoes& o, Aleatorio& aleatorio) {
    std::vector<Cliente> lista;
    if (o.demo) {
        for (const auto nome : kClientesDemo) {
            lista.push_back(novoCliente(std::string(nome), lista.size(), aleatorio));
        }
        return lista;
    }
    const std::uint64_t quantos = std::max<std::uint64_t>(12, o.lancamentos / 100);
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

// One entry of the entry files, 130 characters.
struct Lancamento {
    const Cliente* cliente = nullptr;
    Data data;
    std::string valor; // 10 characters
    char soma = '0';
    std::string_view codigo = "  ";
    std::string nsa = "      ";
};

std::string linhaLancamento(const Lancamento& l, std::uint64_t sequencia) {
    std::string s;
    s.reserve(132);
    acrescentaAlinhaEsquerda(s, l.cliente->nome, 40);
    s.append(formataData(l.data)).append(l.cliente->conta).append(l.valor);
    acrescentaAlinhaEsquerda(s, l.cliente->identificacao, 25);
    s.push_back(l.soma);
    s.push_back(' ');
    s.append(l.codigo);
    s.append(l.codigo == "  " ? std::string(11, ' ') : numero(20261130, 8) + "   ");
    s.append(l.nsa).append(numero(sequencia, 8));
    return s;
}

Lancamento sorteia(const std::vector<Cliente>& lista, long primeiroDia, long dias, Aleatorio& a) {
    Lancamento l;
    l.cliente = &lista[a.ate(lista.size())];
    l.data = dataDe(primeiroDia + static_cast<long>(a.ate(static_cast<std::uint64_t>(dias))));
    const unsigned faixa = static_cast<unsigned>(a.ate(1000));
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
    if (situacao < 30) {
        l.nsa = a.chance(50) ? std::string(6, ' ') : numero(kUltimoNsa, 6);
    } else {
        l.codigo = situacao < 80 ? std::string_view("00") : kRejeicoes[a.ate(std::size(kRejeicoes))];
        l.nsa = numero(100 + a.ate(kUltimoNsa - 100), 6);
    }
    return l;
}

std::vector<std::string> linhasParametros(const Opcoes& o, std::string_view textoPasta) {
    const std::string pasta(textoPasta);
    const std::string quinze = "010400100012345";
    const std::string valores[] = {pasta + "remessa/",
                                   pasta + "retorno/",
                                   pasta + "seguranc/",
                                   pasta + "caixa.bat",
                                   o.demo ? "654321000001" : "123456110001",
                                   std::string(o.demo ? "DOCES DA VOVÓ LTDA"_w : "CONFECÇÕES ALVORADA"_w),
                                   numero(kUltimoNsa, 6),
                                   o.demo ? formataData(o.hoje) : std::string("30/11/2026"),
                                   "0",
                                   "DEB AUTOMAT",
                                   quinze + DvConta(quinze),
                                   "04",
                                   "000000",
                                   "000000",
                                   "KORVEN",
                                   pasta,
                                   "25"};
    std::vector<std::string> linhas;
    for (int slot = 1; slot <= 30; ++slot) {
        linhas.push_back(linhaSlot(slot, slot <= 17 ? valores[slot - 1] : std::string("00")));
    }
    linhas.push_back(std::string("98:0104AGÊNCIA CENTRO"_w));
    linhas.push_back(std::string("98:0230AGÊNCIA SÃO JOSÉ"_w));
    linhas.push_back("98:1890AGENCIA PRAIA");
    linhas.push_back("98:3100AGENCIA NORTE");
    linhas.push_back(std::string("99:GRUPO01   FUNCIONÁRIOS"_w));
    linhas.push_back("99:GRUPO02   ASSOCIADOS");
    linhas.push_back("99:GRUPO03   CONTRIBUINTES");
    linhas.push_back("99:GRUPO04");
    return linhas;
}

std::string registroA(const Data& data) {
    std::string s = "A1";
    acrescentaAlinhaEsquerda(s, "123456110001", 20);
    acrescentaAlinhaEsquerda(s, LimpaTexto("CONFECÇÕES ALVORADA"_w), 20);
    s.append("104");
    acrescentaAlinhaEsquerda(s, "CAIXA", 20);
    s.append(numero(static_cast<std::uint64_t>(data.ano * 10000 + data.mes * 100 + data.dia), 8));
    s.append(numero(kUltimoNsa, 6)).append("04");
    acrescentaAlinhaEsquerda(s, "DEB AUTOMAT", 17);
    acrescentaAlinhaEsquerda(s, "", 150 - s.size());
    return s;
}

std::string registroE(const Lancamento& l) {
    std::string s = "E";
    acrescentaAlinhaEsquerda(s, l.cliente->identificacao, 25);
    s.append(l.cliente->conta).append("  ");
    s.append(numero(static_cast<std::uint64_t>(l.data.ano * 10000 + l.data.mes * 100 + l.data.dia), 8));
    s.append(
        numero(static_cast<std::uint64_t>(valorEmCentavos(l.valor) < 0 ? 0 : valorEmCentavos(l.valor)), 15));
    s.append("03");
    acrescentaAlinhaEsquerda(s, LimpaTexto(l.cliente->nome), 60);
    acrescentaAlinhaEsquerda(s, "", 20);
    s.push_back('0');
    return s;
}

Resultado<void> geraLancamentos(const Opcoes& o, const std::vector<Cliente>& lista, Aleatorio& a) {
    // The bench spreads its entries over four months; the demo over the last three, today included.
    long primeiro = diasDe(Data{2026, 9, 1});
    long dias = 122;
    if (o.demo) {
        Data inicio = dataDe(diasDe(Data{o.hoje.ano, o.hoje.mes, 1}) - 40);
        inicio.dia = 1;
        primeiro = diasDe(inicio);
        dias = diasDe(o.hoje) - primeiro + 1;
    }
    const fs::path nomeRemessa = o.pasta / "remessa" / ("REM" + numero(kUltimoNsa, 6) + ".rem");
    auto entradas = Saida::cria(o.pasta / std::string(kArquivoLancamentos));
    auto removidas = Saida::cria(o.pasta / std::string(kArquivoRemovidos));
    auto remessa = Saida::cria(nomeRemessa);
    auto log = Saida::cria(o.pasta / "seguranc" / "log.txt");
    for (const Erro* e : {entradas ? nullptr : &entradas.erro(), removidas ? nullptr : &removidas.erro(),
                          remessa ? nullptr : &remessa.erro(), log ? nullptr : &log.erro()}) {
        if (e != nullptr) {
            return *e;
        }
    }
    remessa->linha(registroA(o.demo ? o.hoje : Data{2026, 11, 30}));
    std::uint64_t registros = 1;
    Centavos totalRemessa = 0;
    std::uint64_t concluidos = 0;
    std::vector<Lancamento> rejeitados;
    const std::uint64_t quantos = o.demo ? 60 : o.lancamentos;
    for (std::uint64_t i = 0; i < quantos; ++i) {
        Lancamento l = sorteia(lista, primeiro, dias, a);
        if (o.demo) {
            // Every client of the demo has entries.
            l.cliente = &lista[i % lista.size()];
        }
        if (o.demo && i < 4) {
            // Something to see in "Arquivo a ser Gerado - Por Data" for today.
            l.data = o.hoje;
            l.codigo = "  ";
            l.nsa = std::string(6, ' ');
        }
        entradas->linha(linhaLancamento(l, i + 1));
        if (l.codigo == "  " && l.nsa != "      ") {
            remessa->linha(registroE(l));
            ++registros;
            totalRemessa = somaSaturada(totalRemessa, std::max<Centavos>(0, valorEmCentavos(l.valor)));
        } else if (l.codigo == "00") {
            ++concluidos;
        } else if (l.codigo != "  " && rejeitados.size() < 20) {
            rejeitados.push_back(l);
        }
    }
    std::string z(1, 'Z');
    z.append(numero(registros + 1, 6)).append(numero(static_cast<std::uint64_t>(totalRemessa), 17));
    acrescentaAlinhaEsquerda(z, "", 150 - z.size());
    remessa->linha(z);
    const std::uint64_t quantosRemovidos = o.demo ? 5 : quantos / 50 + 1;
    for (std::uint64_t i = 0; i < quantosRemovidos; ++i) {
        removidas->linha(linhaLancamento(sorteia(lista, primeiro, dias, a), quantos + i + 1));
    }
    log->linha("TRATAMENTO DO ARQUIVO DE RETORNO RET" + numero(kUltimoNsa - 1, 6) + ".ret");
    log->linha("Processado em " + formataData(o.demo ? o.hoje : Data{2026, 11, 30}));
    log->linha(std::string("Débitos efetuados: "_w) + std::to_string(concluidos));
    log->linha(std::string("Débitos rejeitados (primeiros "_w) + std::to_string(rejeitados.size()) + "):");
    for (const auto& l : rejeitados) {
        std::string s;
        acrescentaAlinhaEsquerda(s, l.cliente->nome, 40);
        s.append(l.cliente->conta).append(" ").append(l.codigo).append(" ");
        acrescentaMensagemRetorno(s, l.codigo, ModoConvenio::Debito);
        log->linha(s);
    }
    for (auto* saida : {&*entradas, &*removidas, &*remessa, &*log}) {
        if (auto r = saida->fecha(); !r) {
            return r;
        }
    }
    return {};
}

} // namespace

Resultado<void> geraPasta(const Opcoes& o) {
    std::error_code ec;
    for (const char* sub : {"remessa", "retorno", "seguranc"}) {
        fs::create_directories(o.pasta / sub, ec);
        if (ec) {
            return Erro::doSistema(Erro::Tipo::CriarPasta, o.pasta / sub, ec.value());
        }
    }
    const std::string textoPasta = textoDePasta(fs::absolute(o.pasta));
    Aleatorio aleatorio(o.demo ? 2026 : o.semente);

    auto parametrosSaida = Saida::cria(o.pasta / std::string(kArquivoParametros));
    if (!parametrosSaida) {
        return parametrosSaida.erro();
    }
    for (const auto& l : linhasParametros(o, textoPasta)) {
        parametrosSaida->linha(l);
    }
    if (auto r = parametrosSaida->fecha(); !r) {
        return r;
    }

    const std::vector<Cliente> lista = clientes(o, aleatorio);
    auto clientesSaida = Saida::cria(o.pasta / std::string(kArquivoClientes));
    if (!clientesSaida) {
        return clientesSaida.erro();
    }
    for (const auto& c : lista) {
        std::string s;
        acrescentaAlinhaEsquerda(s, c.nome, 40);
        s.append(c.conta);
        acrescentaAlinhaEsquerda(s, c.identificacao, 25);
        s.append(c.grupo);
        clientesSaida->linha(s);
    }
    if (auto r = clientesSaida->fecha(); !r) {
        return r;
    }
    return geraLancamentos(o, lista, aleatorio);
}

} // namespace veldra::gerador
