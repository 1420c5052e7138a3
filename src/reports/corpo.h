#pragma once

// Where a report writes its body (the lines of relatorio.tmp): one call per line, the CR LF
// line end added here. Lines are gathered in a buffer and handed to the destination in large
// pieces, so a report of a million lines makes a few hundred writes.
//
// A line is one line whatever its texts hold: its control bytes (below 0x20, and 0x7F: a CR
// or NUL inside a client or agreement name, a tab) are written as blanks, so that nothing
// read from a data file ends a report line early or moves its columns in a terminal.

#include "common/erro.h"
#include "reports/linha_fixa.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veldra {

class CorpoRelatorio {
public:
    explicit CorpoRelatorio(std::size_t limite)
        : m_limite(limite), m_capacidade(limite + kFolga), m_dados(new char[m_capacidade]) {}
    virtual ~CorpoRelatorio() = default;
    CorpoRelatorio(const CorpoRelatorio&) = delete;
    CorpoRelatorio& operator=(const CorpoRelatorio&) = delete;

    void linha(std::string_view texto) {
        garante(texto.size() + 2);
        char* inicio = m_dados.get() + m_usado;
        std::memcpy(inicio, texto.data(), texto.size());
        trocaControles(inicio, texto.size());
        termina(texto.size());
    }

    // A line written in place, without a copy (reports/linha_fixa.h): it may take up to
    // `maximo` bytes; fechaLinha then treats it as linha() treats its text. Nothing else writes
    // between the two.
    LinhaFixa abreLinha(std::size_t maximo) {
        garante(maximo + 2);
        return LinhaFixa(m_dados.get() + m_usado);
    }
    void fechaLinha(const LinhaFixa& escrita) {
        char* inicio = m_dados.get() + m_usado;
        const auto tamanho = static_cast<std::size_t>(escrita.fim() - inicio);
        trocaControles(inicio, tamanho);
        termina(tamanho);
    }

    // A line its writer knows to hold no control byte (every value it took was cleaned).
    void linhaSemControles(std::string_view texto) {
        garante(texto.size() + 2);
        std::memcpy(m_dados.get() + m_usado, texto.data(), texto.size());
        termina(texto.size());
    }

    // Bytes as they are, no line end added, nothing changed (a file that is not text).
    void brutos(std::string_view bytes) {
        garante(bytes.size());
        std::memcpy(m_dados.get() + m_usado, bytes.data(), bytes.size());
        m_usado += bytes.size();
        if (m_usado >= m_limite) {
            descarrega();
        }
    }

    // Lines laid out elsewhere (each with its CR LF, its control bytes already blanks), handed
    // on as they are: copied when they are few, else written straight after what is buffered.
    void linhasProntas(std::string_view bytes) {
        if (bytes.size() < kFolga && bytes.size() <= m_capacidade - m_usado) {
            std::memcpy(m_dados.get() + m_usado, bytes.data(), bytes.size());
            m_usado += bytes.size();
            if (m_usado >= m_limite) {
                descarrega();
            }
            return;
        }
        descarrega();
        gravaSemErro(bytes);
    }

    // Hands what is still buffered to the destination; the first failure of any write.
    Resultado<void> conclui();
    // What is buffered, not yet handed to the destination.
    std::string_view pendentes() const { return {m_dados.get(), m_usado}; }
    // Drops what is still buffered (a report that stopped with an error).
    void descarta() { m_usado = 0; }
    // Whether part of the body has already reached the destination.
    bool jaGravou() const { return m_gravou; }

protected:
    // Writes the bytes to the destination; an error when it could not.
    virtual Resultado<void> grava(std::string_view bytes) = 0;

private:
    // Room beyond the limit, for the line that crosses it.
    static constexpr std::size_t kFolga = std::size_t{64} << 10;

    // Control bytes written as blanks, in place; sixteen bytes are tested at a time, since most
    // lines hold none.
    static void trocaControles(char* texto, std::size_t tamanho);
    // Room for `bytes` more.
    void garante(std::size_t bytes) {
        if (m_usado + bytes > m_capacidade) {
            cresce(bytes);
        }
    }
    void cresce(std::size_t bytes);
    // The line of `tamanho` bytes at the end of the buffer ends there, with CR LF.
    void termina(std::size_t tamanho) {
        char* fim = m_dados.get() + m_usado + tamanho;
        fim[0] = '\r';
        fim[1] = '\n';
        m_usado += tamanho + 2;
        if (m_usado >= m_limite) {
            descarrega();
        }
    }
    void descarrega();
    // Writes unless a write has failed already; the first failure is kept.
    void gravaSemErro(std::string_view bytes);

    std::size_t m_limite;
    std::size_t m_capacidade;
    std::unique_ptr<char[]> m_dados;
    std::size_t m_usado = 0;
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
