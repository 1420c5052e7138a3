// The demo agreement tells one story: its remittance files are its own and hold its entries,
// the return file answers the last answered one, the log tells that return's processing, and
// thirteen months of entries give every report something to show.

#include "common/cp1252.h"
#include "common/data.h"
#include "common/texto.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "data/registros.h"
#include "linhas_teste.h"
#include "pasta_teste.h"
#include "reports/escreve_relatorio.h"
#include "reports/retorno.h"
#include "tools/gerador.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace veldra {
namespace {

using testes::linhasDe;

namespace fs = std::filesystem;

long diasDe(const Data& d) {
    using namespace std::chrono;
    const year_month_day dia{year{d.ano}, month{static_cast<unsigned>(d.mes)},
                             day{static_cast<unsigned>(d.dia)}};
    return sys_days(dia).time_since_epoch().count();
}

std::string aaaammdd(const Data& d) {
    return std::to_string(d.ano * 10000 + d.mes * 100 + d.dia);
}

// A FEBRABAN 150 file: its records by type.
struct ArquivoFebraban {
    std::string a;
    std::vector<std::string> detalhes; // E or F
    std::string z;
    std::size_t linhas = 0;
};

ArquivoFebraban leFebraban(const fs::path& arquivo, char detalhe) {
    ArquivoFebraban f;
    const auto linhas = linhasDe(arquivo);
    f.linhas = linhas.size();
    for (const auto& l : linhas) {
        EXPECT_EQ(l.size(), 150u) << arquivo << ": " << l;
        if (l.starts_with('A')) {
            EXPECT_TRUE(f.a.empty()) << arquivo;
            f.a = l;
        } else if (l.starts_with('Z')) {
            f.z = l;
        } else {
            EXPECT_EQ(l.front(), detalhe) << arquivo << ": " << l;
            f.detalhes.push_back(l);
        }
    }
    EXPECT_EQ(linhas.front(), f.a) << arquivo;
    EXPECT_EQ(linhas.back(), f.z) << arquivo;
    return f;
}

// The demo folder of a day, read back.
struct Demo {
    testes::PastaTeste pasta{"convenio-demo"};
    Data hoje;
    TabelaParametros parametros;
    std::vector<std::string> clientes;
    std::vector<std::string> lancamentos;
    std::vector<std::string> removidos;
    std::map<std::string, fs::path> remessas; // by NSA
    std::vector<fs::path> retornos;

    explicit Demo(const Data& dia) : hoje(dia) {
        gerador::Opcoes o;
        o.pasta = pasta.caminho();
        o.demo = true;
        o.hoje = hoje;
        const auto gerado = gerador::geraPasta(o);
        EXPECT_TRUE(gerado);
        EXPECT_TRUE(carregaParametros(parametros, pasta.caminho()));
        clientes = linhasDe(pasta / "Veldra2.bin");
        lancamentos = linhasDe(pasta / "Veldra3.bin");
        removidos = linhasDe(pasta / "Veldra5.bin");
        for (const auto& item : fs::directory_iterator(pasta / "remessa")) {
            const std::string nome = item.path().filename().string();
            EXPECT_TRUE(nome.size() == 13 && nome.starts_with("REM") && nome.ends_with(".rem")) << nome;
            remessas[nome.substr(3, 6)] = item.path();
        }
        for (const auto& item : fs::directory_iterator(pasta / "retorno")) {
            retornos.push_back(item.path());
        }
    }

    // The entries of a remittance, in file order.
    std::vector<RegLancamento> daRemessa(std::string_view nsa) const {
        std::vector<RegLancamento> lista;
        for (const auto& l : lancamentos) {
            if (RegLancamento::ler(l).nsaRemessa == nsa) {
                lista.push_back(RegLancamento::ler(l));
            }
        }
        return lista;
    }
};

// Where a record of the header and trailer carries the agreement and the totals.
void verificaCabecalho(const ArquivoFebraban& f, char tipo, const TabelaParametros& p, std::string_view nsa) {
    ASSERT_EQ(f.a.size(), 150u);
    EXPECT_EQ(f.a[1], tipo) << f.a;
    EXPECT_EQ(Apara(f.a.substr(2, 20)), p[5]) << f.a;
    EXPECT_EQ(Apara(f.a.substr(22, 20)), LimpaTexto(p[6])) << f.a;
    EXPECT_EQ(f.a.substr(42, 3), "104") << f.a;
    EXPECT_EQ(Apara(f.a.substr(45, 20)), "CAIXA") << f.a;
    EXPECT_TRUE(lerData(f.a.substr(71, 2) + "/" + f.a.substr(69, 2) + "/" + f.a.substr(65, 4))) << f.a;
    EXPECT_EQ(f.a.substr(73, 6), nsa) << f.a;
    EXPECT_EQ(f.a.substr(79, 2), "04") << f.a;
    EXPECT_EQ(Apara(f.a.substr(81, 17)), "DEB AUTOMAT") << f.a;
    // The trailer counts every record, A and Z included, and adds the amounts.
    Centavos total = 0;
    for (const auto& d : f.detalhes) {
        total += std::stoll(d.substr(52, 15));
    }
    EXPECT_EQ(f.z.substr(1, 6), ZerosEsquerda(std::to_string(f.linhas), 6)) << f.z;
    EXPECT_EQ(std::stoll(f.z.substr(7, 17)), total) << f.z;
}

// A debit record (E or F) against its entry: identification, agency and account, date, amount,
// the client's name at the start of the company's free field.
void verificaDebito(const std::string& registro, const RegLancamento& l, std::string_view linhaEntrada) {
    EXPECT_EQ(registro.substr(1, 25), linhaEntrada.substr(76, 25)) << registro;
    EXPECT_EQ(registro.substr(26, 16),
              std::string(l.agencia) + std::string(l.operacao) + std::string(l.conta) + std::string(l.dv))
        << registro;
    EXPECT_EQ(registro.substr(42, 2), "  ") << registro;
    EXPECT_EQ(registro.substr(44, 8), aaaammdd(*lerData(l.data))) << registro;
    EXPECT_EQ(std::stoll(registro.substr(52, 15)), l.centavos()) << registro;
    EXPECT_EQ(Apara(registro.substr(69, 35)), Apara(LimpaTexto(l.nome))) << registro;
    EXPECT_EQ(registro.back(), '0') << registro;
}

const Data kDias[] = {{2026, 12, 7}, {2026, 3, 4}, {2028, 2, 29}, {2027, 1, 1}};

class ConvenioDemo : public ::testing::TestWithParam<Data> {};

INSTANTIATE_TEST_SUITE_P(Dias, ConvenioDemo, ::testing::ValuesIn(kDias),
                         [](const auto& caso) { return "dia" + aaaammdd(caso.param); });

// Every remittance file in remessa/ is the agreement's (code and name of slots 05 and 06),
// named and numbered by its NSA; the newest is slot 07 of slot 08's date, and its debits are
// the entries still awaiting the bank's answer; each older one holds the entries of its NSA,
// all answered.
TEST_P(ConvenioDemo, RemittanceFilesAreTheAgreementsOwnAndHoldItsEntries) {
    const Demo demo(GetParam());
    const auto& p = demo.parametros;
    EXPECT_EQ(p[5], "654321000001");
    EXPECT_EQ(p[6], "DOCES DA VOVÓ LTDA"_w);
    ASSERT_FALSE(demo.remessas.empty());
    EXPECT_EQ(demo.remessas.rbegin()->first, p[7]);
    EXPECT_GE(demo.remessas.size(), 12u);
    std::set<std::string> nsasDosLancamentos;
    for (const auto& linha : demo.lancamentos) {
        const auto l = RegLancamento::ler(linha);
        if (!RegLancamento::nsaEmBranco(l.nsaRemessa)) {
            nsasDosLancamentos.insert(std::string(l.nsaRemessa));
        }
    }
    std::set<std::string> nsasDosArquivos;
    for (const auto& [nsa, caminho] : demo.remessas) {
        SCOPED_TRACE(caminho.string());
        nsasDosArquivos.insert(nsa);
        const ArquivoFebraban f = leFebraban(caminho, 'E');
        verificaCabecalho(f, '1', p, nsa);
        const bool ultima = nsa == p[7];
        if (ultima) {
            const Data data = *lerData(p[8]);
            EXPECT_EQ(f.a.substr(65, 8), aaaammdd(data));
            EXPECT_LT(diasDe(data), diasDe(demo.hoje));
        }
        const auto entradas = demo.daRemessa(nsa);
        ASSERT_EQ(f.detalhes.size(), entradas.size());
        ASSERT_FALSE(entradas.empty());
        std::size_t i = 0;
        for (const auto& linha : demo.lancamentos) {
            const auto l = RegLancamento::ler(linha);
            if (l.nsaRemessa != nsa) {
                continue;
            }
            verificaDebito(f.detalhes[i], l, linha);
            EXPECT_EQ(f.detalhes[i].substr(67, 2), "03");
            // The newest file waits for the bank; the bank answered every older one.
            EXPECT_EQ(l.situacao() == Situacao::Pendente, ultima) << linha;
            // Its entries were there when the file was made.
            EXPECT_LE(f.detalhes[i].substr(44, 8), f.a.substr(65, 8));
            ++i;
        }
    }
    EXPECT_EQ(nsasDosArquivos, nsasDosLancamentos);
}

// retorno/ holds the bank's answer to the last answered remittance: one F record per entry of
// it, with the entry's return code, and a trailer that adds up. The entries keep the date that
// answer was processed.
TEST_P(ConvenioDemo, ReturnFileAnswersTheLastAnsweredRemittance) {
    const Demo demo(GetParam());
    ASSERT_EQ(demo.retornos.size(), 1u);
    const std::string nsa = ZerosEsquerda(std::to_string(std::stoi(demo.parametros[7]) - 1), 6);
    EXPECT_EQ(demo.retornos[0].filename(), "RET" + nsa + ".ret");
    const ArquivoFebraban f = leFebraban(demo.retornos[0], 'F');
    verificaCabecalho(f, '2', demo.parametros, nsa);
    const ArquivoFebraban remessa = leFebraban(demo.remessas.at(nsa), 'E');
    EXPECT_GT(f.a.substr(65, 8), remessa.a.substr(65, 8)) << "answered after it was sent";
    EXPECT_LT(f.a.substr(65, 8), aaaammdd(demo.hoje));
    std::set<std::string> codigos;
    std::size_t i = 0;
    for (const auto& linha : demo.lancamentos) {
        const auto l = RegLancamento::ler(linha);
        if (l.nsaRemessa != nsa) {
            continue;
        }
        ASSERT_LT(i, f.detalhes.size());
        const std::string& registro = f.detalhes[i++];
        verificaDebito(registro, l, linha);
        EXPECT_EQ(registro.substr(67, 2), l.codigoRetorno) << registro;
        EXPECT_EQ(linha.substr(105, 11), f.a.substr(65, 8) + "   ") << linha;
        codigos.insert(std::string(l.codigoRetorno));
    }
    EXPECT_EQ(i, f.detalhes.size());
    EXPECT_TRUE(codigos.count("00"));
    EXPECT_GE(codigos.size(), 4u) << "debited, and refused with several codes";
    EXPECT_TRUE(std::any_of(codigos.begin(), codigos.end(), [](const std::string& c) {
        return SoNumeros(c).size() != c.size();
    })) << "a CAIXA letter code";
}

// log.txt tells the processing of that return file: its name, the agreement, the counts and
// amounts of the F records, and each refused debit with its code and the code's text (CAIXA's
// own for its letter codes); its file date is the day of the processing.
TEST_P(ConvenioDemo, LogTellsTheProcessingOfThatReturnFile) {
    const Demo demo(GetParam());
    ASSERT_EQ(demo.retornos.size(), 1u);
    const ArquivoFebraban f = leFebraban(demo.retornos[0], 'F');
    const auto log = linhasDe(demo.pasta / "seguranc" / "log.txt");
    ASSERT_GE(log.size(), 10u);
    EXPECT_EQ(log[0], "TRATAMENTO DO ARQUIVO DE RETORNO " + demo.retornos[0].filename().string());
    EXPECT_EQ(log[1], "Convênio CAIXA: 654321 - DOCES DA VOVÓ LTDA"_w);
    const std::string processado = f.a.substr(71, 2) + "/" + f.a.substr(69, 2) + "/" + f.a.substr(65, 4);
    EXPECT_NE(std::find(log.begin(), log.end(), "Processado em " + processado), log.end());
    // The log was written that day, in local time: its file's date says so.
    const auto escrito =
        std::chrono::file_clock::to_sys(fs::last_write_time(demo.pasta / "seguranc" / "log.txt"));
    const std::time_t instante = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(escrito));
    std::tm local{};
    ASSERT_NE(localtime_r(&instante, &local), nullptr);
    EXPECT_EQ(formataData(Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}), processado);
    EXPECT_NE(std::find(log.begin(), log.end(), "Registros no arquivo: " + std::to_string(f.linhas)),
              log.end());

    const std::map<std::string, std::string> textosCaixa = {
        {"AB", "Inclusão de optante não efetuada - prazo expirado"},
        {"F4", "Fora do prazo - data de validade do optante expirada"},
        {"L1", "Optante não cadastrado/inexistente"},
    };
    std::size_t efetuados = 0;
    Centavos totalEfetuados = 0;
    Centavos totalRejeitados = 0;
    std::vector<std::string> rejeitados;
    for (const auto& registro : f.detalhes) {
        const std::string codigo = registro.substr(67, 2);
        const Centavos valor = std::stoll(registro.substr(52, 15));
        if (codigo == "00") {
            ++efetuados;
            totalEfetuados += valor;
            continue;
        }
        totalRejeitados += valor;
        const auto texto = textosCaixa.find(codigo);
        const std::string mensagem = texto != textosCaixa.end()
                                         ? deUtf8(texto->second)
                                         : MensagemRetorno(codigo, ModoConvenio::Debito);
        // The refused debit's line: the client (by account and amount), the code and its text.
        const std::string conta = registro.substr(26, 4) + "." + registro.substr(30, 3) + "." +
                                  registro.substr(33, 8) + "-" + registro.substr(41, 1);
        const auto linha = std::find_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(conta) == 31 && l.find(" " + formataCentavos(valor) + "  " + codigo + "  " +
                                                 mensagem) != std::string::npos;
        });
        EXPECT_NE(linha, log.end()) << codigo << " " << conta;
        rejeitados.push_back(codigo);
    }
    ASSERT_FALSE(rejeitados.empty());
    const auto total = [&](std::string_view rotulo, std::size_t n, Centavos valor) {
        return std::find_if(log.begin(), log.end(), [&](const std::string& l) {
                   return l.starts_with(rotulo) &&
                          Apara(l.substr(rotulo.size())).starts_with(std::to_string(n) + " ") &&
                          l.ends_with("R$ " + std::string(12 - formataCentavos(valor).size(), ' ') +
                                      formataCentavos(valor));
               }) != log.end();
    };
    EXPECT_TRUE(total("Débitos no arquivo:"_w, f.detalhes.size(), totalEfetuados + totalRejeitados));
    EXPECT_TRUE(total("Débitos efetuados:"_w, efetuados, totalEfetuados));
    EXPECT_TRUE(total("Débitos rejeitados:"_w, rejeitados.size(), totalRejeitados));
}

// The return-file report on that file shows something on first use: debits made and refused,
// numeric and letter codes with their texts, and a trailer that adds up.
TEST_P(ConvenioDemo, ReturnFileReportShowsWhoPaidAndWhoDidNot) {
    const Demo demo(GetParam());
    ASSERT_EQ(demo.retornos.size(), 1u);
    PedidoRelatorio pedido;
    pedido.tipo = TipoRelatorio::ArquivoRetorno;
    pedido.arquivo = demo.retornos[0];
    CorpoEmTexto corpo;
    const DesfechoRelatorio d = escreveCorpo(pedido, demo.parametros, {"07/12/2026", "14:05:33"}, corpo);
    ASSERT_TRUE(d.completo);
    const std::string texto = paraUtf8(corpo.texto());
    EXPECT_NE(texto.find("Arquivo: Retorno "), std::string::npos) << texto;
    EXPECT_NE(texto.find("Conferência: o trailer confere com os registros do arquivo."), std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("ATENÇÃO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\r\n00 "), std::string::npos) << texto;
    EXPECT_NE(texto.find("  Débito efetuado com sucesso."), std::string::npos) << texto;
    EXPECT_NE(texto.find("  Insuficiência de Fundos"), std::string::npos) << texto;
    EXPECT_TRUE(texto.find("  Fora do prazo - data de validade do optante expirada") != std::string::npos ||
                texto.find("  Optante não cadastrado/inexistente") != std::string::npos ||
                texto.find("  Inclusão de optante não efetuada - prazo expirado") != std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("desconhecido"), std::string::npos) << texto;
}

// Thirteen months of entries up to today: answered ones, refused ones with many codes (some
// clients more than once), entries awaiting the bank and entries still to go into a file,
// some of them of today.
TEST_P(ConvenioDemo, EntriesTellThirteenMonths) {
    const Demo demo(GetParam());
    const long hoje = diasDe(demo.hoje);
    const long ultimaRemessa = diasDe(*lerData(demo.parametros[8]));
    long primeiro = hoje;
    long ultimo = 0;
    std::size_t aGerarHoje = 0;
    std::size_t aGerarAntes = 0;
    std::size_t aguardando = 0;
    std::size_t concluidos = 0;
    std::map<std::string, std::vector<std::string>> rejeicoesPorConta;
    std::set<std::string> codigos90Dias;
    std::map<std::string, std::set<std::string>> retornoPorNsa;
    for (const auto& linha : demo.lancamentos) {
        const auto l = RegLancamento::ler(linha);
        const long dia = diasDe(*lerData(l.data));
        primeiro = std::min(primeiro, dia);
        ultimo = std::max(ultimo, dia);
        EXPECT_TRUE(l.entraNaSoma()) << linha;
        if (RegLancamento::nsaEmBranco(l.nsaRemessa)) {
            EXPECT_EQ(l.situacao(), Situacao::Pendente) << linha;
            EXPECT_GT(dia, ultimaRemessa) << "typed after the last file: " << linha;
            ++(dia == hoje ? aGerarHoje : aGerarAntes);
            continue;
        }
        switch (l.situacao()) {
        case Situacao::Pendente:
            EXPECT_EQ(l.nsaRemessa, demo.parametros[7]) << linha;
            ++aguardando;
            continue;
        case Situacao::Concluido:
            ++concluidos;
            break;
        case Situacao::Rejeitado:
            rejeicoesPorConta[linha.substr(50, 16)].emplace_back(l.codigoRetorno);
            if (dia > hoje - 90) {
                codigos90Dias.insert(std::string(l.codigoRetorno));
            }
            break;
        }
        retornoPorNsa[std::string(l.nsaRemessa)].insert(linha.substr(105, 11));
    }
    EXPECT_LE(primeiro, hoje - 365) << "twelve months at least";
    EXPECT_EQ(ultimo, hoje);
    EXPECT_GE(aGerarHoje, 1u);
    EXPECT_GE(aGerarAntes, 1u);
    EXPECT_GE(aguardando, 10u);
    EXPECT_GT(concluidos, demo.lancamentos.size() / 2);
    // One processing date per answered remittance.
    for (const auto& [nsa, datas] : retornoPorNsa) {
        EXPECT_EQ(datas.size(), 1u) << nsa;
    }

    std::map<std::string, std::size_t> vezes;
    std::size_t rejeitadosMaisDeUmaVez = 0;
    std::size_t semFundosMaisDeUmaVez = 0;
    for (const auto& [conta, lista] : rejeicoesPorConta) {
        rejeitadosMaisDeUmaVez += lista.size() > 1 ? 1 : 0;
        semFundosMaisDeUmaVez += std::count(lista.begin(), lista.end(), "05") > 1 ? 1 : 0;
        for (const auto& c : lista) {
            ++vezes[c];
        }
    }
    EXPECT_GE(rejeitadosMaisDeUmaVez, 2u);
    EXPECT_GE(semFundosMaisDeUmaVez, 1u);
    const auto maisComum = std::max_element(vezes.begin(), vezes.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(maisComum->first, "05");
    std::size_t numericos = 0;
    std::size_t letras = 0;
    for (const auto& [codigo, n] : vezes) {
        (SoNumeros(codigo).size() == 2 ? numericos : letras) += 1;
    }
    EXPECT_GE(numericos, 4u);
    EXPECT_GE(letras, 3u);
    EXPECT_TRUE(vezes.count("BD"));
    // "The five codes of the largest refused amount in the last 90 days" has at least four.
    EXPECT_GE(codigos90Dias.size(), 4u);
}

// Veldra5.bin: entries typed twice by mistake and removed before they went to the bank; each
// is the copy of an entry of Veldra3.bin, numbered after them.
TEST_P(ConvenioDemo, RemovedEntriesAreCopiesOfEntries) {
    const Demo demo(GetParam());
    ASSERT_GE(demo.removidos.size(), 3u);
    std::uint64_t sequencia = demo.lancamentos.size();
    for (const auto& linha : demo.removidos) {
        const auto r = RegLancamento::ler(linha);
        EXPECT_EQ(r.situacao(), Situacao::Pendente) << linha;
        EXPECT_TRUE(RegLancamento::nsaEmBranco(r.nsaRemessa)) << linha;
        EXPECT_EQ(linha.substr(122), ZerosEsquerda(std::to_string(++sequencia), 8)) << linha;
        const auto original =
            std::find_if(demo.lancamentos.begin(), demo.lancamentos.end(),
                         [&](const std::string& l) { return l.substr(0, 101) == linha.substr(0, 101); });
        EXPECT_NE(original, demo.lancamentos.end()) << linha;
    }
}

// Two clients share a name (with accounts of their own), names carry accents, every client has
// entries.
TEST_P(ConvenioDemo, ClientsOfTheDemo) {
    const Demo demo(GetParam());
    std::map<std::string, std::set<std::string>, std::less<>> contasPorNome;
    for (const auto& linha : demo.clientes) {
        const auto c = RegCliente::ler(linha);
        contasPorNome[std::string(Apara(c.nome))].insert(linha.substr(40, 16));
        EXPECT_TRUE(std::any_of(demo.lancamentos.begin(), demo.lancamentos.end(), [&](const std::string& l) {
            return l.substr(0, 40) == c.nome;
        })) << linha;
    }
    EXPECT_EQ(contasPorNome[std::string("ANTÔNIO GONÇALVES"_w)].size(), 2u);
    EXPECT_TRUE(contasPorNome.count("ÂNGELA BRAGANÇA"_w));
    EXPECT_EQ(demo.clientes.size(), 12u);
}

// A day gives the same folder, byte for byte (the folder's own path aside).
TEST(ConvenioDemoMesmoDia, SameDayGivesTheSameFolder) {
    const Demo a(Data{2026, 12, 7});
    const Demo b(Data{2026, 12, 7});
    std::size_t arquivos = 0;
    for (const auto& item : fs::recursive_directory_iterator(a.pasta.caminho())) {
        if (!item.is_regular_file()) {
            continue;
        }
        const fs::path relativo = item.path().lexically_relative(a.pasta.caminho());
        std::string bytesA = testes::leTudo(item.path());
        std::string bytesB = testes::leTudo(b.pasta.caminho() / relativo);
        for (auto* bytes : {&bytesA, &bytesB}) {
            for (const auto& pasta : {a.pasta.texto(), b.pasta.texto()}) {
                for (auto p = bytes->find(pasta); p != std::string::npos; p = bytes->find(pasta)) {
                    bytes->replace(p, pasta.size(), "@PASTA@");
                }
            }
        }
        EXPECT_EQ(bytesA, bytesB) << relativo;
        ++arquivos;
    }
    EXPECT_EQ(arquivos, 4u + 13u + 1u + 1u);
}

} // namespace
} // namespace veldra
