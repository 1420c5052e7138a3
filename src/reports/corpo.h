#pragma once

// Where a report writes its body (the lines of relatorio.tmp): one call per line, the CR LF
// line end added here. Lines are gathered in a buffer and handed to the destination in large
// pieces, so a report of a million lines makes a few hundred writes.
//
// A line is one line whatever its texts hold: its control bytes (below 0x20, and 0x7F: a CR
// or NUL inside a client or agreement name, a tab) are written as blanks, so that nothing
// read from a data file ends a report line early or moves its columns in a terminal.

#include "common/erro.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

class CorpoRelatorio {
public:
    explicit CorpoRelatorio(std::size_t limite) : m_limite(limite) { m_buffer.reserve(limite + 256); }
    virtual ~CorpoRelatorio() = default;
    CorpoRelatorio(const CorpoRelatorio&) = delete;
    CorpoRelatorio& operator=(const CorpoRelatorio&) = delete;

    void linha(std::string_view texto) {
        const std::size_t inicio = m_buffer.size();
        m_buffer.append(texto);
        trocaControles(m_buffer.data() + inicio, texto.size());
        m_buffer.append("\r\n", 2);
        if (m_buffer.size() >= m_limite) {
            descarrega();
        }
    }

    // A line built in place, without a copy: the text appended to the string abreLinha hands
    // out, then fechaLinha, which treats it as linha() treats its text. Nothing else writes
    // between the two.
    std::string& abreLinha() {
        m_inicioLinha = m_buffer.size();
        return m_buffer;
    }
    void fechaLinha() {
        trocaControles(m_buffer.data() + m_inicioLinha, m_buffer.size() - m_inicioLinha);
        m_buffer.append("\r\n", 2);
        if (m_buffer.size() >= m_limite) {
            descarrega();
        }
    }

    // A line its writer knows to hold no control byte (every value it took was cleaned).
    void linhaSemControles(std::string_view texto) {
        m_buffer.append(texto);
        m_buffer.append("\r\n", 2);
        if (m_buffer.size() >= m_limite) {
            descarrega();
        }
    }

    // Bytes as they are, no line end added, nothing changed (a file that is not text).
    void brutos(std::string_view bytes) {
        m_buffer.append(bytes);
        if (m_buffer.size() >= m_limite) {
            descarrega();
        }
    }

    // Hands what is still buffered to the destination; the first failure of any write.
    Resultado<void> conclui();
    // Drops what is still buffered (a report that stopped with an error).
    void descarta() { m_buffer.clear(); }
    // Whether part of the body has already reached the destination.
    bool jaGravou() const { return m_gravou; }

protected:
    // Writes the bytes to the destination; an error when it could not.
    virtual Resultado<void> grava(std::string_view bytes) = 0;

private:
    // Control bytes written as blanks, in place; sixteen bytes are tested at a time, since most
    // lines hold none.
    static void trocaControles(char* texto, std::size_t tamanho);
    void descarrega();

    std::string m_buffer;
    std::size_t m_inicioLinha = 0;
    std::size_t m_limite;
    bool m_gravou = false;
    std::optional<Erro> m_erro;
};

// The body kept in memory (the tests, and small bodies).
class CorpoEmTexto final : public CorpoRelatorio {
public:
    CorpoEmTexto() : CorpoRelatorio(std::size_t{1} << 16) {}
    // Everything written so far, buffer included.
    const std::string& texto();

protected:
    Resultado<void> grava(std::string_view bytes) override;

private:
    std::string m_texto;
};

// The body written to a file descriptor: standard output, or the body file relatorio.tmp
// made by `criaArquivo` (created or emptied; closed with the object).
class CorpoEmDescritor final : public CorpoRelatorio {
public:
    CorpoEmDescritor(int descritor, std::filesystem::path nome, std::size_t limite, bool fechaNoFim = false)
        : CorpoRelatorio(limite), m_descritor(descritor), m_nome(std::move(nome)), m_fechaNoFim(fechaNoFim) {}
    ~CorpoEmDescritor() override;

    static Resultado<std::unique_ptr<CorpoEmDescritor>> criaArquivo(const std::filesystem::path& arquivo);

protected:
    Resultado<void> grava(std::string_view bytes) override;

private:
    int m_descritor;
    std::filesystem::path m_nome;
    bool m_fechaNoFim;
};

} // namespace veldra
