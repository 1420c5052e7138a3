// The zip container of the spreadsheets read back by Python's zipfile, which checks every
// entry's CRC: entries deflated whole, one put together from a deflated beginning, a stream
// deflated on its thread into another file and a deflated end, and the zip64 forms (forced here
// on small files by a lower limit). And a stream whose file cannot be written keeps the error.

#include "pasta_teste.h"
#include "processo.h"
#include "reports/arquivo_zip.h"
#include "reports/deflate_em_arquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace veldra {
namespace {

// Text that compresses as rows of a sheet do, but not to nothing: numbered lines.
std::string linhasNumeradas(std::size_t quantas, std::string_view prefixo) {
    std::string s;
    for (std::size_t i = 0; i < quantas; ++i) {
        s +=
            std::string(prefixo) + std::to_string(i * 7919 % 100003) + " CLIENTE " + std::to_string(i) + "\n";
    }
    return s;
}

TEST(ArquivoZip, EntriesReadBackWithTheirCrcInPlainAndZip64Forms) {
    const std::string grande = linhasNumeradas(200000, "<row>"); // several blocks of the thread
    const std::string antes = "<inicio colunas=\"3\">";
    const std::string depois = "</fim>";
    const std::vector<std::pair<std::string, std::string>> inteiras = {
        {"vazio.txt", ""}, {"pasta/curto.xml", "<a>ção</a>"}, {"grande.txt", linhasNumeradas(50000, "L")}};

    for (const std::uint64_t limite : {ArquivoZip::kLimite32, std::uint64_t{1}}) {
        SCOPED_TRACE(limite);
        testes::PastaTeste pasta("zip");
        const auto arquivo = pasta / "a.zip";
        const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int fdFluxo = ::open((pasta / "fluxos").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_GE(fdFluxo, 0);

        // Two streams one after the other in the file of streams; the second is the entry's.
        DeflateEmArquivo fluxos(fdFluxo);
        fluxos.texto() = "um fluxo antes";
        const FluxoComprimido primeiro = fluxos.terminaFluxo();
        for (std::size_t i = 0; i < grande.size(); i += 4096) {
            fluxos.texto() += grande.substr(i, 4096);
            fluxos.entregaSeCheio();
        }
        const FluxoComprimido meio = fluxos.terminaFluxo();
        ASSERT_EQ(fluxos.erro(), 0);
        EXPECT_EQ(meio.inicio, primeiro.comprimido);
        EXPECT_EQ(meio.original, grande.size());
        EXPECT_EQ(meio.crc, crc32(0, grande));

        std::string antesComprimido;
        std::string depoisComprimido;
        Deflate deflate;
        ASSERT_TRUE(deflate.comprime(antes, Deflate::Fim::Alinha, antesComprimido));
        ASSERT_TRUE(deflate.comprime(depois, Deflate::Fim::Termina, depoisComprimido));

        ArquivoZip zip(fd, limite);
        for (const auto& [nome, conteudo] : inteiras) {
            zip.acrescenta(nome, conteudo);
        }
        zip.acrescentaComprimida("junta.xml",
                                 crc32Juntos(crc32Juntos(crc32(0, antes), meio.crc, meio.original),
                                             crc32(0, depois), depois.size()),
                                 antes.size() + grande.size() + depois.size(), antesComprimido,
                                 {fdFluxo, meio.inicio, meio.comprimido}, depoisComprimido);
        ASSERT_EQ(zip.conclui(), 0);
        ::close(fd);
        ::close(fdFluxo);

        testes::OpcoesProcesso opcoes;
        opcoes.pastaSaidas = pasta.caminho();
        const auto s = testes::executaProcesso({VELDRA_PYTHON, "-c",
                                                "import sys, zipfile\n"
                                                "z = zipfile.ZipFile(sys.argv[1])\n"
                                                "z.extractall(sys.argv[2])\n"
                                                "print(' '.join(i.filename for i in z.infolist()))\n",
                                                arquivo.string(), (pasta / "lido").string()},
                                               opcoes);
        ASSERT_EQ(s.status, 0) << s.erros;
        EXPECT_EQ(s.saida, "vazio.txt pasta/curto.xml grande.txt junta.xml\n");
        for (const auto& [nome, conteudo] : inteiras) {
            EXPECT_EQ(testes::leTudo(pasta / "lido" / nome), conteudo) << nome;
        }
        EXPECT_EQ(testes::leTudo(pasta / "lido" / "junta.xml"), antes + grande + depois);
    }
}

TEST(DeflateEmArquivo, AFullDiskIsKeptAsTheStreamsError) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        DeflateEmArquivo fluxos(fd);
        fluxos.texto() = linhasNumeradas(100000, "x");
        fluxos.entregaSeCheio();
        fluxos.texto() = "mais";
        fluxos.terminaFluxo();
        EXPECT_EQ(fluxos.erro(), ENOSPC);
    }
    ::close(fd);
}

} // namespace
} // namespace veldra
