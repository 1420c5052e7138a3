// Where the program keeps its files: beside a copy of the program in a folder of its own, in
// ~/veldra9 for a program installed among the system's programs, or where --pasta or
// VELDRA9_PASTA say; and the folder created on the first start.

#include "desktop/pasta_programa.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;

// A folder counts as installed when it is /bin, lies under /usr or /opt, or is a home's
// .local/bin. Matching goes by whole path components, so /usr2, /optativo and /home/usr/... are
// not installed. A trailing slash is ignored.
TEST(PastaPrograma, InstalledMeansAProgramFolderOfTheSystem) {
    const struct {
        const char* pasta;
        bool instalado;
    } casos[] = {
        {"/usr/bin", true},
        {"/usr/local/bin", true},
        {"/usr/lib/veldra9", true},
        {"/usr/bin/", true},
        {"/opt/veldra9", true},
        {"/opt/veldra9/bin", true},
        {"/home/ana/.local/bin", true},
        {"/bin", true},
        {"/home/ana/veldra9", false},
        {"/root/veldra9", false},
        {"/tmp/programa", false},
        {"/media/pendrive/VELDRA9", false},
        {"/home/ana/binario", false},
        {"/home/usr/veldra9", false},
        {"/usr2/veldra9", false},
        {"/optativo/veldra9", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(instaladoNoSistema(c.pasta), c.instalado) << c.pasta;
    }
}

// The option comes first, then a non-empty variable, then the executable's folder; an installed
// executable sends the choice to veldra9 in the home instead. Relative values resolve against the
// current folder, and the result is normalised: . and .. are removed and a trailing slash is
// dropped.
TEST(PastaPrograma, OptionThenVariableThenTheExecutablesFolderOrHome) {
    const std::optional<fs::path> semOpcao;
    const std::optional<std::string> semVariavel;
    const struct {
        const char* caso;
        std::optional<fs::path> opcao;
        std::optional<std::string> variavel;
        const char* executavel;
        const char* esperada;
    } casos[] = {
        {"copia do ./run", semOpcao, semVariavel, "/home/ana/veldra9", "/home/ana/veldra9"},
        {"instalado", semOpcao, semVariavel, "/usr/bin", "/home/ana/veldra9"},
        {"variavel", semOpcao, "/dados/convenio", "/usr/bin", "/dados/convenio"},
        {"variavel numa copia", semOpcao, "/dados/convenio", "/home/ana/veldra9", "/dados/convenio"},
        {"variavel vazia", semOpcao, "", "/usr/bin", "/home/ana/veldra9"},
        {"opcao antes da variavel", fs::path("/dados/outro"), "/dados/convenio", "/usr/bin", "/dados/outro"},
        {"opcao relativa", fs::path("convenio"), semVariavel, "/usr/bin", "/home/ana/trabalho/convenio"},
        {"variavel relativa", semOpcao, "../convenio", "/usr/bin", "/home/ana/convenio"},
        {"barra no fim", fs::path("/dados/convenio/"), semVariavel, "/usr/bin", "/dados/convenio"},
        {"pontos", fs::path("/dados/./x/../convenio"), semVariavel, "/usr/bin", "/dados/convenio"},
        {"raiz", fs::path("/"), semVariavel, "/usr/bin", "/"},
    };
    for (const auto& c : casos) {
        // The executable's folder, the home, the current folder and the variable are all given
        // here, so the choice is tested without the real environment.
        const LocalPrograma local{c.executavel, "/home/ana", "/home/ana/trabalho", c.variavel};
        EXPECT_EQ(escolhePastaPrograma(c.opcao, local), fs::path(c.esperada)) << c.caso;
    }
}

TEST(PastaPrograma, CreatesTheFolderAndTheFoldersAboveItOnce) {
    testes::PastaTeste casa("casa");
    const fs::path pasta = casa / "documentos/veldra9";
    // The missing parents are created too, and a second call on an existing folder succeeds
    // without touching its files.
    ASSERT_TRUE(criaPastaPrograma(pasta));
    EXPECT_TRUE(fs::is_directory(pasta));
    // A folder that exists is left as it is, files included.
    testes::gravaTudo(pasta / "Veldra1.bin", "01:x\r\n");
    ASSERT_TRUE(criaPastaPrograma(pasta));
    EXPECT_EQ(testes::leTudo(pasta / "Veldra1.bin"), "01:x\r\n");
}

TEST(PastaPrograma, AFolderThatCannotBeMadeIsNamedInTheMessage) {
    testes::PastaTeste casa("casa");
    casa.escreve("veldra9", "um arquivo no caminho");
    // A plain file where the folder should be makes both that path and a folder below it fail. The
    // message names the requested path, and the file is left as it was.
    for (const fs::path& pasta : {casa / "veldra9", casa / "veldra9/sub"}) {
        const auto r = criaPastaPrograma(pasta);
        ASSERT_FALSE(r) << pasta;
        EXPECT_EQ(r.erro().tipo, Erro::Tipo::CriarPasta);
        EXPECT_NE(r.erro().mensagem().find(pasta.string()), std::string::npos) << r.erro().mensagem();
    }
    EXPECT_EQ(casa.le("veldra9"), "um arquivo no caminho");
}

// As root the folder is handed to "nobody" in a child process, where permissions apply.
TEST(PastaProgramaDeathTest, AFolderWhereNothingCanBeWrittenIsRefusedWithItsReason) {
    // The child exits 0 only when creation fails, writing the message to stderr. That message must
    // name the folder and begin the permission reason.
    testes::PastaTeste casa("casa");
    EXPECT_EXIT(
        {
            testes::tornaSomenteLeitura(casa.caminho());
            const auto r = criaPastaPrograma(casa / "veldra9");
            std::fputs(r ? "criada" : r.erro().mensagem().c_str(), stderr);
            std::exit(r ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "pasta .*veldra9 \\(permiss");
}

} // namespace
} // namespace veldra
