#pragma once

// One line of the client file (Veldra2.bin) and of the entry files (Veldra3.bin and
// Veldra5.bin), taken by column. A field that the line does not reach is shorter or empty.
// The fields are views into the line and live as long as it does.

#include "common/dinheiro.h"
#include "common/texto.h"

#include <string>
#include <string_view>

namespace veldra {

inline constexpr std::string_view kArquivoClientes = "Veldra2.bin";
inline constexpr std::string_view kArquivoLancamentos = "Veldra3.bin";
inline constexpr std::string_view kArquivoLog = "Veldra4.bin";
inline constexpr std::string_view kArquivoRemovidos = "Veldra5.bin";

// agencia.operacao.conta-dv, each part zero-filled on the left to 4, 3, 8 and 1: 19 characters.
void acrescentaContaFormatada(std::string& linha, std::string_view agencia, std::string_view operacao,
                              std::string_view conta, std::string_view dv);

struct RegCliente {
    std::string_view nome;          // 1-40
    std::string_view agencia;       // 41-44
    std::string_view operacao;      // 45-47
    std::string_view conta;         // 48-55
    std::string_view dv;            // 56
    std::string_view identificacao; // 57-81
    std::string_view grupo;         // 82-91

    static RegCliente ler(std::string_view linha) {
        if (linha.size() >= 91) {
            const char* s = linha.data();
            return {{s, 40}, {s + 40, 4}, {s + 44, 3}, {s + 47, 8}, {s + 55, 1}, {s + 56, 25}, {s + 81, 10}};
        }
        return lerCurta(linha);
    }
    std::string contaFormatada() const;

private:
    static RegCliente lerCurta(std::string_view linha);
};

enum class Situacao { Pendente, Concluido, Rejeitado };

struct RegLancamento {
    std::string_view nome;          // 1-40
    std::string_view data;          // 41-50
    std::string_view agencia;       // 51-54
    std::string_view operacao;      // 55-57
    std::string_view conta;         // 58-65
    std::string_view dv;            // 66
    std::string_view valor;         // 67-76
    std::string_view codigoSoma;    // 102
    std::string_view codigoRetorno; // 104-105
    std::string_view nsaRemessa;    // 117-122

    static RegLancamento ler(std::string_view linha) {
        if (linha.size() >= 122) {
            // A full line: every field at its place, without bounds checks.
            const char* s = linha.data();
            return {{s, 40},     {s + 40, 10}, {s + 50, 4},  {s + 54, 3},  {s + 57, 8},
                    {s + 65, 1}, {s + 66, 10}, {s + 101, 1}, {s + 103, 2}, {s + 116, 6}};
        }
        return lerCurta(linha);
    }

    // Two blanks: pending; "00": concluded; anything else, a short field included: rejected.
    Situacao situacao() const {
        if (codigoRetorno.size() != 2) {
            return Situacao::Rejeitado;
        }
        const unsigned codigo = static_cast<unsigned char>(codigoRetorno[0]) * 256u +
                                static_cast<unsigned char>(codigoRetorno[1]);
        return codigo == 0x2020u   ? Situacao::Pendente
               : codigo == 0x3030u ? Situacao::Concluido
                                   : Situacao::Rejeitado;
    }
    // Blank when nothing is left after removing blanks and control characters at both ends.
    bool nsaRemessaEmBranco() const {
        bool algum = false;
        for (const char c : nsaRemessa) {
            algum |= static_cast<unsigned char>(c) > 0x20;
        }
        return !algum;
    }
    // The amount counts in the totals of the reports of entries to be generated.
    bool entraNaSoma() const { return codigoSoma == "0"; }
    Centavos centavos() const { return valorEmCentavos(valor); }
    void acrescentaContaFormatada(std::string& linha) const {
        veldra::acrescentaContaFormatada(linha, agencia, operacao, conta, dv);
    }
    std::string contaFormatada() const;

private:
    static RegLancamento lerCurta(std::string_view linha);
};

} // namespace veldra
