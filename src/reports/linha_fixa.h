#pragma once

// A fixed-width line written straight into the body's buffer (CorpoRelatorio::abreLinha), with
// no bounds kept as it goes: the one who opens it says how many bytes it may take at most. The
// same fields as the text routines (AlinhaEsquerda, AlinhaDireita, ZerosEsquerda, FormataValor)
// with the same results, for the report loops.

#include "common/dinheiro.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace veldra {

class LinhaFixa final {
public:
    explicit LinhaFixa(char* inicio) : m_p(inicio) {}

    char* fim() const { return m_p; }

    void texto(std::string_view t) {
        copia(m_p, t.data(), t.size());
        m_p += t.size();
    }
    void caractere(char c) { *m_p++ = c; }
    // AlinhaEsquerda: cut to `largura`, or filled with blanks on the right.
    void esquerda(std::string_view t, std::size_t largura) {
        if (t.size() >= largura) {
            std::memcpy(m_p, t.data(), largura);
        } else {
            copia(m_p, t.data(), t.size());
            std::memset(m_p + t.size(), ' ', largura - t.size());
        }
        m_p += largura;
    }
    // A text in its column: filled with blanks up to `largura`, never cut.
    void coluna(std::string_view t, std::size_t largura) {
        texto(t);
        if (t.size() < largura) {
            std::memset(m_p, ' ', largura - t.size());
            m_p += largura - t.size();
        }
    }
    // The most bytes `coluna` writes.
    static constexpr std::size_t maximoColuna(std::size_t tamanho, std::size_t largura) {
        return tamanho > largura ? tamanho : largura;
    }
    // AlinhaDireita (blanks) and ZerosEsquerda ("0"): cut to `largura`, or filled on the left.
    void direita(std::string_view t, std::size_t largura, char enchimento = ' ') {
        if (t.size() >= largura) {
            std::memcpy(m_p, t.data(), largura);
        } else {
            std::memset(m_p, enchimento, largura - t.size());
            copia(m_p + largura - t.size(), t.data(), t.size());
        }
        m_p += largura;
    }
    // FormataValor of an amount as written, filled with blanks on the left up to `largura`;
    // a longer text is kept whole.
    void valor(std::string_view comoEscrito, std::size_t largura) {
        std::uint64_t centavos = 0;
        if (largura <= 16 && (dezDigitos(comoEscrito, centavos) || quinzeDigitos(comoEscrito, centavos))) {
            // The usual amount: built at the end of a field of blanks, the field copied whole.
            char campo[32];
            std::memset(campo, ' ', sizeof campo);
            char* const fim = campo + sizeof campo;
            if (static_cast<std::size_t>(fim - montaCentavos(fim, centavos)) <= largura) {
                std::memcpy(m_p, fim - largura, largura);
                m_p += largura;
                return;
            }
        }
        m_p = escreveFormataValor(m_p, comoEscrito, largura);
    }

    // The most bytes `valor` writes for a text of `tamanho` bytes.
    static constexpr std::size_t maximoValor(std::size_t tamanho, std::size_t largura) {
        return largura + 2 * tamanho + 8;
    }

private:
    // An empty view may carry no pointer at all, which memcpy must not be given.
    static void copia(char* destino, const char* origem, std::size_t n) {
        if (n > 0) {
            std::memcpy(destino, origem, n);
        }
    }

    char* m_p;
};

} // namespace veldra
