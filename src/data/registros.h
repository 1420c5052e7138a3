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

// agencia.operacao.conta-dv, each part zero-filled on the left to 4, 3, 8 and 1 (a longer part
// cut to its first characters): 19 characters.
inline constexpr std::size_t kTamanhoContaFormatada = 19;
using TextoConta = char[kTamanhoContaFormatada];
// Written into `destino`; the view is of it.
std::string_view formataContaEm(TextoConta& destino, std::string_view agencia, std::string_view operacao,
                                std::string_view conta, std::string_view dv);
void acrescentaContaFormatada(std::string& linha, std::string_view agencia, std::string_view operacao,
                              std::string_view conta, std::string_view dv);

// The columns of a field: the first one (1-based) and the width.
struct Coluna {
    std::size_t inicio;
    std::size_t largura;

    // The field in a line; shorter or empty when the line ends before its last column.
    std::string_view de(std::string_view linha) const { return Campo(linha, inicio, largura); }
    // The field in a line known to reach its last column: no bounds check.
    std::string_view naLinhaCompleta(const char* linha) const { return {linha + inicio - 1, largura}; }
};

struct RegCliente {
    static constexpr Coluna kNome{1, 40};
    static constexpr Coluna kAgencia{41, 4};
    static constexpr Coluna kOperacao{45, 3};
    static constexpr Coluna kConta{48, 8};
    static constexpr Coluna kDv{56, 1};
    static constexpr Coluna kIdentificacao{57, 25};
    static constexpr Coluna kGrupo{82, 10};
    static constexpr std::size_t kLinhaCompleta = 91; // a line this long holds every field

    std::string_view nome;
    std::string_view agencia;
    std::string_view operacao;
    std::string_view conta;
    std::string_view dv;
    std::string_view identificacao;
    std::string_view grupo;

    static RegCliente ler(std::string_view linha) {
        if (linha.size() >= kLinhaCompleta) {
            const char* s = linha.data();
            return {kNome.naLinhaCompleta(s),  kAgencia.naLinhaCompleta(s), kOperacao.naLinhaCompleta(s),
                    kConta.naLinhaCompleta(s), kDv.naLinhaCompleta(s),      kIdentificacao.naLinhaCompleta(s),
                    kGrupo.naLinhaCompleta(s)};
        }
        return lerCurta(linha);
    }
    std::string contaFormatada() const;
    std::string_view contaFormatadaEm(TextoConta& destino) const {
        return formataContaEm(destino, agencia, operacao, conta, dv);
    }

private:
    static RegCliente lerCurta(std::string_view linha);
};

enum class Situacao { Pendente, Concluido, Rejeitado };

// An entry. The report loops test one or two fields of every line by their columns (kData,
// kNome, kCodigoRetorno with situacaoDe) and read the whole entry only of the lines they keep.
struct RegLancamento {
    static constexpr Coluna kNome{1, 40};
    static constexpr Coluna kData{41, 10};
    static constexpr Coluna kAgencia{51, 4};
    static constexpr Coluna kOperacao{55, 3};
    static constexpr Coluna kConta{58, 8};
    static constexpr Coluna kDv{66, 1};
    static constexpr Coluna kValor{67, 10};
    static constexpr Coluna kCodigoSoma{102, 1};
    static constexpr Coluna kCodigoRetorno{104, 2};
    static constexpr Coluna kNsaRemessa{117, 6};
    static constexpr std::size_t kLinhaCompleta = 122; // a line this long holds every field

    std::string_view nome;
    std::string_view data;
    std::string_view agencia;
    std::string_view operacao;
    std::string_view conta;
    std::string_view dv;
    std::string_view valor;
    std::string_view codigoSoma;
    std::string_view codigoRetorno;
    std::string_view nsaRemessa;

    static RegLancamento ler(std::string_view linha) {
        if (linha.size() >= kLinhaCompleta) {
            const char* s = linha.data();
            return {kNome.naLinhaCompleta(s),          kData.naLinhaCompleta(s),
                    kAgencia.naLinhaCompleta(s),       kOperacao.naLinhaCompleta(s),
                    kConta.naLinhaCompleta(s),         kDv.naLinhaCompleta(s),
                    kValor.naLinhaCompleta(s),         kCodigoSoma.naLinhaCompleta(s),
                    kCodigoRetorno.naLinhaCompleta(s), kNsaRemessa.naLinhaCompleta(s)};
        }
        return lerCurta(linha);
    }

    // Two blanks: pending; "00": concluded; anything else, a short field included: rejected.
    static Situacao situacaoDe(std::string_view codigoRetorno) {
        if (codigoRetorno.size() != 2) {
            return Situacao::Rejeitado;
        }
        const unsigned codigo = static_cast<unsigned char>(codigoRetorno[0]) * 256u +
                                static_cast<unsigned char>(codigoRetorno[1]);
        return codigo == 0x2020u   ? Situacao::Pendente
               : codigo == 0x3030u ? Situacao::Concluido
                                   : Situacao::Rejeitado;
    }
    Situacao situacao() const { return situacaoDe(codigoRetorno); }
    // Not yet in a generated remittance file: a blank nsaRemessa, that is one where nothing is
    // left after removing blanks and control characters at both ends.
    static bool nsaEmBranco(std::string_view nsaRemessa) {
        for (const char c : nsaRemessa) {
            if (static_cast<unsigned char>(c) > 0x20) {
                return false;
            }
        }
        return true;
    }
    // The amount counts in the totals of the reports of entries to be generated.
    bool entraNaSoma() const { return codigoSoma == "0"; }
    Centavos centavos() const { return valorEmCentavos(valor); }
    void acrescentaContaFormatada(std::string& linha) const {
        veldra::acrescentaContaFormatada(linha, agencia, operacao, conta, dv);
    }
    std::string_view contaFormatadaEm(TextoConta& destino) const {
        return formataContaEm(destino, agencia, operacao, conta, dv);
    }
    std::string contaFormatada() const;

private:
    static RegLancamento lerCurta(std::string_view linha);
};

} // namespace veldra
