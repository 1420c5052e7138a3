/*
 * Tests login against the parameter table, the check that the agreement code is complete, the
 * version and clock texts, and the appending of access lines to the Veldra4.bin log in the folder
 * of slot 16.
 */
#include "common/cp1252.h"
#include "desktop/acesso.h"
#include "pasta_teste.h"

#include <gtest/gtest.h>

namespace veldra {
namespace {

// Only slot 5, the agreement code, and slot 15, the password, are filled.
TabelaParametros tabelaCom(std::string_view codigo, std::string_view senha) {
    TabelaParametros t;
    t[5] = std::string(codigo);
    t[15] = std::string(senha);
    return t;
}

TEST(Acesso, UserNameAndPasswordMustMatchExactly) {
    struct Caso {
        std::string_view usuario;
        std::string_view senha;
        std::string_view slot15;
        ResultadoLogin esperado;
    };
    // The user name must be exactly "KORVEN", with case and trailing blanks counting. The password
    // must equal slot 15 exactly, so an empty slot 15 accepts only an empty password.
    const Caso casos[] = {
        {"KORVEN", "KORVEN", "KORVEN", ResultadoLogin::Aceito},
        {"KORVEN ", "KORVEN", "KORVEN", ResultadoLogin::UsuarioNaoCadastrado},
        {"korven", "KORVEN", "KORVEN", ResultadoLogin::UsuarioNaoCadastrado},
        {"", "", "", ResultadoLogin::UsuarioNaoCadastrado},
        {"KORVEN", "KORVE", "KORVEN", ResultadoLogin::SenhaInvalida},
        {"KORVEN", "SENHA", "senha", ResultadoLogin::SenhaInvalida},
        {"KORVEN", "", "", ResultadoLogin::Aceito},
        {"KORVEN", "X", "", ResultadoLogin::SenhaInvalida},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(verificaLogin(c.usuario, c.senha, tabelaCom("123456110001", c.slot15)), c.esperado)
            << "usuario=\"" << c.usuario << "\" senha=\"" << c.senha << "\" slot15=\"" << c.slot15 << "\"";
    }
    EXPECT_EQ(mensagemLogin(ResultadoLogin::UsuarioNaoCadastrado), "Usuário não cadastrado !!!"_w);
    EXPECT_EQ(mensagemLogin(ResultadoLogin::SenhaInvalida), "Senha inválida !!!"_w);
    EXPECT_TRUE(mensagemLogin(ResultadoLogin::Aceito).empty());
}

TEST(Acesso, AgreementCodeCompleteWhenItsFirstSixCharactersAreNotBlank) {
    // Six non-blank leading characters are enough. Fewer than six, or a blank at the start, leaves
    // the code incomplete.
    EXPECT_TRUE(codigoConvenioCompleto(tabelaCom("123456110001", "")));
    EXPECT_TRUE(codigoConvenioCompleto(tabelaCom("ABCDEF", "")));
    EXPECT_FALSE(codigoConvenioCompleto(tabelaCom("12345", "")));
    EXPECT_FALSE(codigoConvenioCompleto(tabelaCom(" 23456110001", "")));
    EXPECT_FALSE(codigoConvenioCompleto(tabelaCom("1234 ", "")));
    EXPECT_FALSE(codigoConvenioCompleto(tabelaCom("", "")));
}

TEST(Acesso, VersionAndClockTexts) {
    EXPECT_EQ(textoVersao(), "Versão: 2.8"_w);
    // The date follows the given pattern: "M/d/yy" drops leading zeros and keeps two year digits,
    // giving "2/7/26", and the time follows after a blank.
    EXPECT_EQ(textoDataHora({2026, 12, 7}, "dd/MM/yyyy", "14:05:33"), "07/12/2026 14:05:33");
    EXPECT_EQ(textoDataHora({2026, 2, 7}, "M/d/yy", "09:00:00"), "2/7/26 09:00:00");
}

TEST(Acesso, EachAccessAppendsOneLineToTheLog) {
    const testes::PastaTeste pasta;
    pasta.escreve("Veldra4.bin", "");
    TabelaParametros t;
    t[16] = pasta.texto();

    // Each call appends one line of date, time and ": Acesso" to the existing log, in call order.
    ASSERT_TRUE(registraAcesso(t, {2026, 12, 7}, "14:05:33"));
    ASSERT_TRUE(registraAcesso(t, {2027, 2, 3}, "08:00:01"));
    EXPECT_EQ(pasta.le("Veldra4.bin"),
              testes::linhas({"07/12/2026 14:05:33: Acesso", "03/02/2027 08:00:01: Acesso"}));

    std::filesystem::remove(pasta / "Veldra4.bin");
    // With the log file removed the call reports failure.
    EXPECT_FALSE(registraAcesso(t, {2026, 12, 9}, "08:00:01"));
}

} // namespace
} // namespace veldra
