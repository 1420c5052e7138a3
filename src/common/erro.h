#pragma once

// Failures that reach the user: a file that cannot be opened, read or written, or content
// that cannot be taken. Each carries what a Portuguese message needs.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace veldra {

struct Erro {
    enum class Tipo { Abrir, Ler, Alterado, Gravar, Substituir, Apagar, CriarPasta, Conteudo };

    Tipo tipo = Tipo::Conteudo;
    std::filesystem::path arquivo;
    int codigoSistema = 0; // errno, 0 when none
    std::string detalhe;   // Windows-1252; for Conteudo, the whole message

    // The message to show, in Portuguese, as Windows-1252 bytes.
    std::string mensagem() const;

    static Erro doSistema(Tipo tipo, std::filesystem::path arquivo, int codigo) {
        return Erro{tipo, std::move(arquivo), codigo, {}};
    }
    static Erro deConteudo(std::string mensagem) { return Erro{Tipo::Conteudo, {}, 0, std::move(mensagem)}; }
};

// The name of a file as the user reads it, in Windows-1252; control characters are shown by
// name ("<NUL>").
std::string nomeParaMensagem(const std::filesystem::path& arquivo);

template <class T>
class [[nodiscard]] Resultado {
public:
    Resultado(T valor) : m_valor(std::move(valor)) {}
    Resultado(Erro erro) : m_valor(std::move(erro)) {}

    explicit operator bool() const { return m_valor.index() == 0; }
    T& operator*() { return std::get<0>(m_valor); }
    const T& operator*() const { return std::get<0>(m_valor); }
    T* operator->() { return &std::get<0>(m_valor); }
    const T* operator->() const { return &std::get<0>(m_valor); }
    const Erro& erro() const { return std::get<1>(m_valor); }

private:
    std::variant<T, Erro> m_valor;
};

template <>
class [[nodiscard]] Resultado<void> {
public:
    Resultado() = default;
    Resultado(Erro erro) : m_erro(std::move(erro)) {}

    explicit operator bool() const { return !m_erro.has_value(); }
    const Erro& erro() const { return *m_erro; }

private:
    std::optional<Erro> m_erro;
};

} // namespace veldra
