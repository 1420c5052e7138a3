/*
 * Tests how RegLancamento and RegCliente cut a text line into fields by fixed 1-based columns.
 * Lines shorter than a record give fields cut at the line end, or empty, and never an error.
 * Status, amount in cents, formatted account and the blank remittance check are all worked out
 * from those fields. The last test reads a file through LeitorLinhas with damaged lines between
 * valid ones, to show that a bad line never shifts the fields of the next.
 */
#include "common/texto.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>
#include <random>

namespace veldra {
namespace {

using testes::PastaTeste;

// An entry line laid out by column.
std::string lancamento(std::string_view nome, std::string_view data, std::string_view conta16,
                       std::string_view valor, char soma, std::string_view retorno, std::string_view nsa) {
    // Layout built here, 1-based: name 1-40, date 41-50, the 16-character account 51-66, value
    // 67-76, blanks 77-101, sum code 102, blank 103, return code 104-105, blanks 106-116,
    // remittance number 117-122. That is 122 characters in all.
    std::string l(nome);
    l.resize(40, ' ');
    l.append(data).append(conta16).append(valor);
    l.append(25, ' ');
    l.push_back(soma);
    l.push_back(' ');
    l.append(retorno);
    l.append(11, ' ');
    l.append(nsa);
    return l;
}

TEST(RegLancamento, FieldsByColumn) {
    const std::string linha =
        lancamento("JOSE DA SILVA", "05/01/2026", "0123001000456787", "0000012345", '0', "00", "000123") +
        "resto";
    // The 122 columns from lancamento plus the five of "resto", which lie past every field.
    ASSERT_EQ(linha.size(), 127u);
    const auto r = RegLancamento::ler(linha);
    EXPECT_EQ(r.nome, "JOSE DA SILVA" + std::string(27, ' '));
    EXPECT_EQ(r.data, "05/01/2026");
    // The 16-character account splits as agency 4, operation 3, account 8 and check digit 1.
    EXPECT_EQ(r.agencia, "0123");
    EXPECT_EQ(r.operacao, "001");
    EXPECT_EQ(r.conta, "00045678");
    EXPECT_EQ(r.dv, "7");
    EXPECT_EQ(r.valor, "0000012345");
    EXPECT_EQ(r.codigoSoma, "0");
    EXPECT_EQ(r.codigoRetorno, "00");
    EXPECT_EQ(r.nsaRemessa, "000123");
    // contaFormatada joins the four parts as agency.operation.account-digit, and centavos reads
    // the ten-character value "0000012345" as 12345 cents.
    EXPECT_EQ(r.contaFormatada(), "0123.001.00045678-7");
    EXPECT_EQ(r.centavos(), 12345);
    EXPECT_EQ(r.situacao(), Situacao::Concluido);
    EXPECT_FALSE(RegLancamento::nsaEmBranco(r.nsaRemessa));
    EXPECT_TRUE(r.entraNaSoma());
}

TEST(RegLancamento, ShortAndEmptyLines) {
    const std::string completa =
        lancamento("ANA", "05/01/2026", "0123001000456787", "-000001000", '1', "  ", "      ");
    // Ends after the date: no pending code, so rejected; blank remittance mark.
    const std::string linhaCurta = completa.substr(0, 52); // the fields are views into it
    // Column 52 ends inside the agency (51-54), so agencia holds only "01" and every later field
    // is empty.
    const auto curta = RegLancamento::ler(linhaCurta);
    EXPECT_EQ(curta.data, "05/01/2026");
    EXPECT_EQ(curta.agencia, "01");
    EXPECT_EQ(curta.conta, "");
    // Each part is left-padded with zeros to its width: agency "01" becomes "0001", and the empty
    // operation, account and digit become all zeros.
    EXPECT_EQ(curta.contaFormatada(), "0001.000.00000000-0");
    EXPECT_EQ(curta.situacao(), Situacao::Rejeitado);
    EXPECT_TRUE(RegLancamento::nsaEmBranco(curta.nsaRemessa));
    EXPECT_EQ(curta.centavos(), 0);

    // An empty line gives empty fields and an all-zero formatted account, with no error.
    const auto vazia = RegLancamento::ler("");
    EXPECT_EQ(vazia.nome, "");
    EXPECT_EQ(vazia.contaFormatada(), "0000.000.00000000-0");
    EXPECT_EQ(vazia.situacao(), Situacao::Rejeitado);
    EXPECT_TRUE(RegLancamento::nsaEmBranco(vazia.nsaRemessa));

    // Cutting at 105 keeps the return code at 104-105, two blanks here, which marks the entry
    // pending; the value "-000001000" gives -1000 cents.
    const std::string linhaPendente = completa.substr(0, 105);
    const auto pendente = RegLancamento::ler(linhaPendente);
    EXPECT_EQ(pendente.situacao(), Situacao::Pendente);
    EXPECT_EQ(pendente.centavos(), -1000);
    // This pending entry with sum code '1' is left out of the sum, where the first test's entry
    // with '0' counted.
    EXPECT_FALSE(pendente.entraNaSoma());

    // A remittance mark of blanks and control characters is blank.
    const std::string comControle = completa.substr(0, 116) + " \t\x01 \x1F";
    EXPECT_TRUE(RegLancamento::nsaEmBranco(RegLancamento::ler(comControle).nsaRemessa));
    EXPECT_FALSE(
        RegLancamento::nsaEmBranco(RegLancamento::ler(completa.substr(0, 116) + "    1").nsaRemessa));
}

TEST(RegLancamento, StatusFromTheReturnCode) {
    const std::pair<std::string_view, Situacao> casos[] = {
        {"  ", Situacao::Pendente},  {"00", Situacao::Concluido}, {"05", Situacao::Rejeitado},
        {" 5", Situacao::Rejeitado}, {"0 ", Situacao::Rejeitado}, {"BD", Situacao::Rejeitado},
        {" ", Situacao::Rejeitado},  {"", Situacao::Rejeitado},
    };
    // Each code goes at column 104 after 103 filler characters. Only exactly two blanks mean
    // pending and only "00" means concluded; a code cut to one or zero characters is rejected.
    for (const auto& [codigo, esperado] : casos) {
        std::string linha(103, 'x');
        linha.append(codigo);
        EXPECT_EQ(RegLancamento::ler(linha).situacao(), esperado) << "\"" << codigo << "\"";
    }
}

TEST(RegCliente, FieldsByColumn) {
    // Client layout: name 1-40, account 41-56, identification 57-81, group 82-91. Here the line
    // ends at 88, so the group is the seven characters from 82.
    std::string linha = "MARIA";
    linha.resize(40, ' ');
    linha += "0123001000456787";
    linha += "ID-77";
    linha.resize(81, ' ');
    linha += "GRUPO01";
    const auto c = RegCliente::ler(linha);
    EXPECT_EQ(c.nome.size(), 40u);
    EXPECT_EQ(c.contaFormatada(), "0123.001.00045678-7");
    EXPECT_EQ(c.identificacao, "ID-77" + std::string(20, ' '));
    EXPECT_EQ(c.grupo, "GRUPO01");
    // A line of exactly 56 characters: empty identification and group.
    const std::string linhaCurta = linha.substr(0, 56); // the fields are views into it
    // At 56 characters the check digit in column 56 is the last field still read.
    const auto curto = RegCliente::ler(linhaCurta);
    EXPECT_EQ(curto.dv, "7");
    EXPECT_EQ(curto.identificacao, "");
    EXPECT_EQ(curto.grupo, "");
}

// Every field is the line's text at its columns, whatever the length of the line: the full
// lines and the short ones are read by two paths, which must agree at every length.
TEST(Registros, FieldsAreTheColumnsAtEveryLineLength) {
    // Printable characters cycling every 90 from '!', so a field read from a column shifted by
    // less than 90 differs from the expected text.
    std::string completa;
    for (int i = 0; i < 130; ++i) {
        completa.push_back(static_cast<char>('!' + i % 90));
    }
    // Every length from 0 to 130 is tried, cutting before, inside and after each field;
    // Campo(line, first column, width) is the reference cut, clipped to the line.
    for (std::size_t tamanho = 0; tamanho <= completa.size(); ++tamanho) {
        const std::string linha = completa.substr(0, tamanho);
        const auto l = RegLancamento::ler(linha);
        const std::pair<std::string_view, std::string_view> lancamento[] = {
            {l.nome, Campo(linha, 1, 40)},           {l.data, Campo(linha, 41, 10)},
            {l.agencia, Campo(linha, 51, 4)},        {l.operacao, Campo(linha, 55, 3)},
            {l.conta, Campo(linha, 58, 8)},          {l.dv, Campo(linha, 66, 1)},
            {l.valor, Campo(linha, 67, 10)},         {l.codigoSoma, Campo(linha, 102, 1)},
            {l.codigoRetorno, Campo(linha, 104, 2)}, {l.nsaRemessa, Campo(linha, 117, 6)},
        };
        for (std::size_t i = 0; i < std::size(lancamento); ++i) {
            EXPECT_EQ(lancamento[i].first, lancamento[i].second)
                << "entry field " << i << ", length " << tamanho;
        }
        const auto c = RegCliente::ler(linha);
        const std::pair<std::string_view, std::string_view> cliente[] = {
            {c.nome, Campo(linha, 1, 40)},     {c.agencia, Campo(linha, 41, 4)},
            {c.operacao, Campo(linha, 45, 3)}, {c.conta, Campo(linha, 48, 8)},
            {c.dv, Campo(linha, 56, 1)},       {c.identificacao, Campo(linha, 57, 25)},
            {c.grupo, Campo(linha, 82, 10)},
        };
        for (std::size_t i = 0; i < std::size(cliente); ++i) {
            EXPECT_EQ(cliente[i].first, cliente[i].second) << "client field " << i << ", length " << tamanho;
        }
    }
}

TEST(RegLancamento, BadLinesNeverShiftTheNextLine) {
    const std::string boa =
        lancamento("CARLOS", "31/12/2026", "9999888777777776", "0000000100", '0', "  ", "      ");
    std::string conteudo;
    // Fixed seed, so the garbage is the same on every run. '\n' is replaced so the garbage stays
    // one line, while any CR bytes in it remain data.
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string lixo;
    for (int i = 0; i < 4000; ++i) {
        const char c = static_cast<char>(byte(gerador));
        lixo.push_back(c == '\n' ? 'n' : c);
    }
    // Bad lines: empty, one character, a million characters, random bytes, 130 NULs and a lone CR.
    // Each is followed by the same valid entry, and the file ends with a line that has no line
    // end.
    const std::string ruins[] = {"", "X", std::string(1'000'000, 'A'), lixo, std::string(130, '\0'), "\r"};
    for (const auto& ruim : ruins) {
        conteudo += ruim + "\r\n" + boa + "\r\n";
    }
    conteudo += "sem fim de linha";
    PastaTeste pasta;
    pasta.escreve("Veldra3.bin", conteudo);
    auto leitor = LeitorLinhas::abre(pasta / "Veldra3.bin");
    ASSERT_TRUE(leitor);
    std::string_view linha;
    std::string ultima;
    int boas = 0;
    while (leitor->proxima(linha)) {
        ultima = linha;
        if (leitor->numeroLinha() % 2 == 0) {
            const auto r = RegLancamento::ler(linha);
            EXPECT_EQ(r.data, "31/12/2026") << "line " << leitor->numeroLinha();
            EXPECT_EQ(r.contaFormatada(), "9999.888.77777777-6");
            EXPECT_EQ(r.situacao(), Situacao::Pendente);
            ++boas;
        } else {
            const auto r = RegLancamento::ler(linha);
            // However long or broken the line, each field stays within its width, so these three
            // total at most 40 + 10 + 6 = 56.
            EXPECT_LE(r.nome.size() + r.data.size() + r.nsaRemessa.size(), 56u);
        }
    }
    EXPECT_EQ(boas, 6);
    EXPECT_EQ(leitor->numeroLinha(), 13u);
    EXPECT_EQ(ultima, "sem fim de linha");
}

} // namespace
} // namespace veldra
