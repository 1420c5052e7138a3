// The golden report cases: each folder under cases/ holds the input files of one run of
// veldra9-relatorio, its arguments (comando) and the expected body, page, exit status and
// messages. The run happens in-process on a copy of the folder; a mismatch leaves
// actual.txt (actual.html, actual-stderr.txt, actual-status) beside the expected file.

#include "pasta_teste.h"
#include "tools/ferramenta_relatorio.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <vector>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::leTudo;

const fs::path kCasos = VELDRA_CASOS_RELATORIO;

// The cases; with `arquivo`, those that hold that file.
std::vector<std::string> casos(const char* arquivo = "comando") {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (fs::directory_iterator it(kCasos, ec), fim; !ec && it != fim; it.increment(ec)) {
        if (it->is_directory() && fs::exists(it->path() / "comando") && fs::exists(it->path() / arquivo)) {
            nomes.push_back(it->path().filename().string());
        }
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// The fixed environment of every case: TZ=UTC and SOURCE_DATE_EPOCH=1796652333, so "now" is
// 07/12/2026 14:05:33.
Agora agoraDosCasos() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    ::setenv("SOURCE_DATE_EPOCH", "1796652333", 1);
    const Agora agora = agoraDoAmbiente();
    ::unsetenv("SOURCE_DATE_EPOCH");
    return agora;
}

constexpr std::string_view kArquivosDoCaso[] = {
    "comando",         "expected.txt", "expected.html",      "expected.csv",
    "expected-status", "README",       "expected-stderr.txt"};

bool ehArquivoDoCaso(const fs::path& p) {
    const std::string nome = p.filename().string();
    return std::find(std::begin(kArquivosDoCaso), std::end(kArquivosDoCaso), nome) !=
               std::end(kArquivosDoCaso) ||
           nome.starts_with("actual");
}

// Compares and, on a mismatch, writes the actual bytes beside the expected file.
void confere(const fs::path& caso, std::string_view esperado, std::string_view obtido,
             std::string_view nomeObtido) {
    if (esperado == obtido) {
        fs::remove(caso / std::string(nomeObtido));
        return;
    }
    testes::gravaTudo(caso / std::string(nomeObtido), obtido);
    ADD_FAILURE() << "differs: see " << (caso / std::string(nomeObtido)).string();
}

// The case's input files copied into `t`, "@PASTA@" in its parameter file and its command
// replaced by `t`; the command's arguments.
std::vector<std::string> preparaCaso(const fs::path& caso, const fs::path& t) {
    const std::string marca = t.string() + "/";
    for (const auto& item : fs::directory_iterator(caso)) {
        if (!ehArquivoDoCaso(item.path())) {
            fs::copy(item.path(), t / item.path().filename(), fs::copy_options::recursive);
        }
    }
    for (const auto& item : fs::directory_iterator(t)) {
        std::string nome = item.path().filename().string();
        std::transform(nome.begin(), nome.end(), nome.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (nome == "veldra1.bin") {
            testes::gravaTudo(item.path(), testes::trocaPasta(leTudo(item.path()), marca));
        }
    }
    std::vector<std::string> comando;
    const std::string texto = leTudo(caso / "comando");
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') {
            linha.pop_back();
        }
        comando.push_back(testes::trocaPasta(linha, marca));
        inicio = fim + 1;
    }
    return comando;
}

class CasoRelatorio : public ::testing::TestWithParam<std::string> {};

TEST_P(CasoRelatorio, GivesTheExpectedOutput) {
    const fs::path caso = kCasos / GetParam();
    testes::PastaTeste pasta("caso");
    const fs::path& t = pasta.caminho();
    const std::vector<std::string> comando = preparaCaso(caso, t);
    const Agora agora = agoraDosCasos();
    int statusEsperado = 0;
    if (fs::exists(caso / "expected-status")) {
        statusEsperado = std::atoi(leTudo(caso / "expected-status").c_str());
    }

    std::vector<std::string> args{"--pasta", t.string()};
    args.insert(args.end(), comando.begin(), comando.end());
    CorpoEmTexto corpo;
    const SaidaFerramenta s = executaFerramenta(args, agora, corpo);
    confere(caso, leTudo(caso / "expected.txt"), corpo.texto(), "actual.txt");
    confere(caso, std::to_string(statusEsperado), std::to_string(s.status), "actual-status");
    // No expected-stderr.txt: no message. A case that ends without a page says why.
    const bool temMensagens = fs::exists(caso / "expected-stderr.txt");
    EXPECT_TRUE(temMensagens || statusEsperado == 0) << "expected-stderr.txt missing in " << caso.string();
    confere(caso, temMensagens ? leTudo(caso / "expected-stderr.txt") : "", s.erros, "actual-stderr.txt");

    if (fs::exists(caso / "expected.html")) {
        const fs::path pagina = t / "Relatorio.html";
        std::vector<std::string> argsPagina{"--pasta", t.string(), "--html", pagina.string()};
        argsPagina.insert(argsPagina.end(), comando.begin(), comando.end());
        CorpoEmTexto nada;
        const SaidaFerramenta sp = executaFerramenta(argsPagina, agora, nada);
        EXPECT_EQ(sp.status, statusEsperado);
        EXPECT_EQ(sp.erros, s.erros);
        EXPECT_EQ(nada.texto(), "");
        confere(caso, leTudo(caso / "expected.html"), fs::exists(pagina) ? leTudo(pagina) : "",
                "actual.html");
    }
}

// A case's folder name as a test name.
std::string nomeDoCaso(const ::testing::TestParamInfo<std::string>& parametro) {
    std::string nome = parametro.param;
    for (char& c : nome) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return nome;
}

// The same rows as a CSV, in the cases that pin one: what --csv - writes to the standard output.
class CasoCsv : public ::testing::TestWithParam<std::string> {};

TEST_P(CasoCsv, GivesTheExpectedCsv) {
    const fs::path caso = kCasos / GetParam();
    testes::PastaTeste pasta("caso-csv");
    const std::vector<std::string> comando = preparaCaso(caso, pasta.caminho());
    std::vector<std::string> args{"--pasta", pasta.caminho().string(), "--csv", "-"};
    args.insert(args.end(), comando.begin(), comando.end());
    CorpoEmTexto saida;
    const SaidaFerramenta s = executaFerramenta(args, agoraDosCasos(), saida);
    EXPECT_EQ(s.status, 0) << s.erros;
    confere(caso, leTudo(caso / "expected.csv"), saida.texto(), "actual.csv");
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoRelatorio, ::testing::ValuesIn(casos()), nomeDoCaso);

INSTANTIATE_TEST_SUITE_P(Casos, CasoCsv, ::testing::ValuesIn(casos("expected.csv")), nomeDoCaso);

} // namespace
} // namespace veldra
