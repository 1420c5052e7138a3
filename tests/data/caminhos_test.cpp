// Paths with control characters: a parameter slot that names a folder or a file (01 to 04,
// 16) and holds one is refused with a message naming the slot; a path holding a NUL byte is
// never handed to the system, which would cut it short and open another file.

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/gravacao.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "desktop/importacao.h"
#include "desktop/preparacao.h"
#include "desktop/primeira_execucao.h"
#include "parametros_teste.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

namespace fs = std::filesystem;
using testes::parametrosCompletos;
using testes::PastaTeste;

std::string comNul(std::string_view antes, std::string_view depois) {
    std::string s(antes);
    s.push_back('\0');
    return s.append(depois);
}

TEST(MostraControles, NamesEachControlCharacter) {
    EXPECT_EQ(mostraControles(comNul("/home/", "empresa/")), "/home/<NUL>empresa/");
    EXPECT_EQ(mostraControles("a\tb\rc\nd\x1B"
                              "e\x7F"
                              "f\x1F"),
              "a<TAB>b<CR>c<LF>d<ESC>e<DEL>f<US>");
    EXPECT_EQ(mostraControles("Jo\xE3o \x80 ok"), "Jo\xE3o \x80 ok"); // Windows-1252 letters stay
    EXPECT_EQ(posicaoControle("abc"), std::string_view::npos);
    EXPECT_EQ(posicaoControle(comNul("ab", "c")), 2u);
}

TEST(CarregaParametros, PathSlotWithAControlCharacterIsRefusedAndNothingIsKept) {
    PastaTeste pasta;
    struct Caso {
        int slot;
        std::string valor;
        std::string mensagem; // UTF-8, "@" for the folder
    };
    const Caso casos[] = {
        {16, comNul("/home/", "empresa/dados/"),
         "O parâmetro 16 (pasta de dados) contém um caractere de controle (NUL) e não pode ser usado: "
         "\"/home/<NUL>empresa/dados/\"."},
        {1, "/x/reme\tssa/",
         "O parâmetro 01 (pasta de remessa) contém um caractere de controle (TAB) e não pode ser usado: "
         "\"/x/reme<TAB>ssa/\"."},
        {2, "/x/re\x1Btorno/",
         "O parâmetro 02 (pasta de retorno) contém um caractere de controle (ESC) e não pode ser usado: "
         "\"/x/re<ESC>torno/\"."},
        {3, "/x/seg\ruranc/",
         "O parâmetro 03 (pasta de segurança) contém um caractere de controle (CR) e não pode ser usado: "
         "\"/x/seg<CR>uranc/\"."},
        {4, "/x/caixa\x7F.bat",
         "O parâmetro 04 (programa de transmissão) contém um caractere de controle (DEL) e não pode ser "
         "usado: "
         "\"/x/caixa<DEL>.bat\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.slot);
        pasta.escreve("Veldra1.bin", parametrosCompletos(pasta.caminho(), {{c.slot, c.valor}}));
        TabelaParametros t;
        const auto r = carregaParametros(t, pasta.caminho());
        ASSERT_FALSE(r);
        EXPECT_EQ(paraUtf8(r.erro().mensagem()), c.mensagem + "\rCorrija a linha " +
                                                     (c.slot < 10 ? "0" : "") + std::to_string(c.slot) +
                                                     " de " + pasta.texto() + "Veldra1.bin.");
        for (int slot = 1; slot <= kTotalSlots; ++slot) {
            EXPECT_EQ(t[slot], "") << slot;
        }
    }
}

TEST(CarregaParametros, ControlCharactersElsewhereAreKept) {
    PastaTeste pasta;
    // Other slots are texts, not paths; blanks and control characters at both ends of any
    // slot are removed by the load, as ever.
    std::string conteudo = parametrosCompletos(pasta.caminho(), {{6, "NOME\tDO\x01CONVENIO"}});
    conteudo += "01:\x01/x/remessa/\t\r\n";
    pasta.escreve("Veldra1.bin", conteudo);
    TabelaParametros t;
    ASSERT_TRUE(carregaParametros(t, pasta.caminho()));
    EXPECT_EQ(t[6], "NOME\tDO\x01CONVENIO");
    EXPECT_EQ(t[1], "/x/remessa/");
}

// The path the program would open today is never opened: the cut one holds a file.
TEST(CaminhoComNul, IsNeverHandedToTheSystem) {
    PastaTeste pasta;
    pasta.escreve("sub", "INTRUSO\r\n");
    const fs::path cortado = pasta / comNul("sub", "x/Veldra2.bin");
    const auto leitor = LeitorLinhas::abre(cortado);
    ASSERT_FALSE(leitor);
    EXPECT_EQ(paraUtf8(leitor.erro().mensagem()), "Não foi possível abrir o arquivo " + pasta.texto() +
                                                      "sub<NUL>x/Veldra2.bin (nome de arquivo inválido).");
    EXPECT_FALSE(substituiArquivo(cortado, pasta / comNul("sub", "x/temp.tmp"), "novo"));
    EXPECT_FALSE(criaSeAusente(cortado));
    EXPECT_FALSE(apagaArquivo(pasta / comNul("sub", "")));
    EXPECT_FALSE(existeArquivo(pasta / comNul("sub", "x"), "Veldra2.bin"));
    EXPECT_EQ(pasta.le("sub"), "INTRUSO\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);

    // The start-up's folders and files: nothing is made at the cut path.
    TabelaParametros t;
    t[1] = comNul(pasta.texto() + "pasta", "x/");
    t[16] = comNul(pasta.texto() + "dados", "x/");
    criaPastasFaltantes(t);
    EXPECT_FALSE(criaArquivosFaltantes(t));
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
}

// The import refuses a path that the next load would refuse, before Veldra1.bin changes.
TEST(ImportacaoCaminho, PathWithAControlCharacterIsRefusedBeforeAnyChange) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin", parametrosCompletos(pasta.caminho()));
    pasta.escreve("cliente.txt", "06:NOVO\r\n" + comNul("16:/home/", "empresa/") + "\r\n");
    TabelaParametros t;
    ASSERT_TRUE(carregaParametros(t, pasta.caminho()));
    const std::string antes = pasta.le("Veldra1.bin");
    const auto r = importaParametros(t, pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_EQ(paraUtf8(r.erro().mensagem()),
              "O parâmetro 16 (pasta de dados) contém um caractere de controle (NUL) e não pode ser usado: "
              "\"/home/<NUL>empresa/\".\rCorrija a linha 16 de " +
                  pasta.texto() + "cliente.txt.");
    EXPECT_EQ(pasta.le("Veldra1.bin"), antes);
    EXPECT_TRUE(pasta.existe("cliente.txt"));
    EXPECT_FALSE(pasta.existe("temp.tmp"));
    EXPECT_EQ(t[16], pasta.texto());
}

// The import reads its lines as the load does: " 3:" is slot 3 for both, so a bad path on such
// a line is refused before Veldra1.bin is rewritten, not by the load that follows it.
TEST(ImportacaoCaminho, SlotNumberWithALeadingBlankIsCheckedToo) {
    PastaTeste pasta;
    pasta.escreve("Veldra1.bin",
                  parametrosCompletos(pasta.caminho()) + " 3:" + pasta.texto() + "seguranc/\r\n");
    pasta.escreve("cliente.txt", " 3:/home/\tseguranc/\r\n");
    TabelaParametros t;
    ASSERT_TRUE(carregaParametros(t, pasta.caminho()));
    const std::string antes = pasta.le("Veldra1.bin");
    const auto r = importaParametros(t, pasta.caminho());
    ASSERT_FALSE(r);
    EXPECT_TRUE(paraUtf8(r.erro().mensagem())
                    .starts_with("O parâmetro 03 (pasta de segurança) contém um caractere "
                                 "de controle (TAB)"));
    EXPECT_EQ(pasta.le("Veldra1.bin"), antes);
    EXPECT_EQ(t[3], pasta.texto() + "seguranc/");
}

TEST(VerificaPastaPrograma, RefusesAFolderWithAControlCharacter) {
    const auto recusa = verificaPastaPrograma("/home/a\tb/veldra");
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(
        paraUtf8(*recusa).starts_with("O programa não pode ser usado na pasta\r/home/a<TAB>b/veldra\r"));
    EXPECT_EQ(verificaPastaPrograma("/home/jo\xC3\xA3o/veldra"), std::nullopt);
}

} // namespace
} // namespace veldra
