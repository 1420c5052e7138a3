#include "pasta_teste.h"
#include "reports/corpo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace veldra {
namespace {

TEST(Corpo, LinesEndInCrLf) {
    CorpoEmTexto corpo;
    corpo.linha("A");
    corpo.linha("");
    corpo.linha("B");
    EXPECT_EQ(corpo.texto(), "A\r\n\r\nB\r\n");
}

// Texts from the data files may hold any byte; a report line stays one line of fixed columns.
TEST(Corpo, ControlBytesOfALineBecomeBlanks) {
    const struct {
        std::string_view linha;
        std::string_view escrita;
    } casos[] = {
        {"ANA\rMARIA", "ANA MARIA"},
        {"ANA\r\nMARIA", "ANA  MARIA"},
        {"ANA\nMARIA", "ANA MARIA"},
        {std::string_view("JOSE\0SILVA", 10), "JOSE SILVA"},
        {"\tTAB\x0b\x0c\x1f\x7f", " TAB    "},
        {"<script>&amp; \xC7\xE3\x80\x81\xFF", "<script>&amp; \xC7\xE3\x80\x81\xFF"},
        // Next to bytes from 0x80 up, which are text.
        {"ABCDEFG\rHIJKLMNO\x1fPQ", "ABCDEFG HIJKLMNO PQ"},
        {"\xE0\xFF\x80\xA0\x9F\x20\x21\x7E\x7F", "\xE0\xFF\x80\xA0\x9F\x20\x21\x7E "},
        {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF "},
    };
    for (const auto& caso : casos) {
        CorpoEmTexto corpo;
        corpo.linha(caso.linha);
        EXPECT_EQ(corpo.texto(), std::string(caso.escrita) + "\r\n") << testing::PrintToString(caso.linha);
    }
}

// Lines are tested a block of bytes at a time, the last bytes by a block that overlaps the one
// before: a control byte found in every place of lines of every length up to three blocks.
TEST(Corpo, ControlByteInAnyPlaceOfALineOfAnyLength) {
    for (std::size_t tamanho = 1; tamanho <= 48; ++tamanho) {
        for (std::size_t lugar = 0; lugar < tamanho; ++lugar) {
            for (const char controle : {'\x01', '\x1f', '\x7f', '\0'}) {
                std::string linha(tamanho, '\xE0');
                linha[lugar] = controle;
                std::string escrita(tamanho, '\xE0');
                escrita[lugar] = ' ';
                CorpoEmTexto corpo;
                corpo.linha(linha);
                ASSERT_EQ(corpo.texto(), escrita + "\r\n") << "tamanho " << tamanho << ", lugar " << lugar;
            }
        }
    }
}

TEST(Corpo, HeldBackBodyCanBeDropped) {
    testes::PastaTeste pasta("corpo");
    const auto arquivo = pasta / "saida";
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    {
        CorpoEmDescritor corpo(fd, arquivo, 64);
        corpo.linha("curta");
        EXPECT_FALSE(corpo.jaGravou());
        corpo.descarta();
        ASSERT_TRUE(corpo.conclui());
    }
    EXPECT_EQ(testes::leTudo(arquivo), "");
    {
        CorpoEmDescritor corpo(fd, arquivo, 8);
        corpo.linha("0123456789");
        EXPECT_TRUE(corpo.jaGravou());
        corpo.linha("x");
        ASSERT_TRUE(corpo.conclui());
    }
    ::close(fd);
    EXPECT_EQ(testes::leTudo(arquivo), "0123456789\r\nx\r\n");
}

TEST(Corpo, WriteFailureIsReported) {
    CorpoEmDescritor corpo(-1, "fechado", 4);
    corpo.linha("texto");
    const auto r = corpo.conclui();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.erro().tipo, Erro::Tipo::Gravar);
}

} // namespace
} // namespace veldra
