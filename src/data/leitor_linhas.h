#pragma once

// The one line reader of every data file. Lines end in CR LF or a bare LF; a last line
// without a line end is a line; an empty line is a line. Lines are handed out as views into
// the file's blocks, valid until the next call: no copy and no allocation per line.

#include "common/erro.h"
#include "data/andamento.h"
#include "data/blocos_arquivo.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace veldra {

class LeitorLinhas final {
public:
    static constexpr std::size_t kTamanhoBloco = std::size_t{8} << 20;

    // `tamanhoBloco` bounds the memory the reader keeps resident (smaller in the tests).
    static Resultado<LeitorLinhas> abre(const std::filesystem::path& arquivo,
                                        std::size_t tamanhoBloco = kTamanhoBloco);
    // The lines of the blocks of a piece of `arquivo` (data/partes_arquivo.h), numbered from
    // `primeiraLinha`.
    static LeitorLinhas deTrecho(const std::filesystem::path& arquivo, std::unique_ptr<BlocosArquivo> blocos,
                                 std::uint64_t primeiraLinha);

    // Lines longer than `maximo` bytes are handed out cut to their first `maximo` bytes; the
    // rest is skipped without being held, so that a file without line ends (a file of CR
    // only is one line) does not fill the memory. Without it a line is held whole.
    void limitaLinhas(std::size_t maximo) { m_limite = maximo; }
    // Whether the line last handed out was cut. A reader that writes its lines back refuses
    // such a line (erroLinhaCortada) rather than lose its end.
    bool linhaCortada() const { return m_linhaCortada; }
    // "A linha 3 do arquivo F tem mais de 4.194.304 caracteres e não pode ser lida. ...": the
    // line last handed out, over the limit.
    Erro erroLinhaCortada() const;

    // The next line without its line end; false at the end of the file or on a failure
    // (then falhou() is true and erro() holds it). (Inline: the reports read every line of
    // files of millions of lines; the usual line, whole in the current block, takes the first
    // branch.)
    bool proxima(std::string_view& linha) {
        m_linhaCortada = false;
        if (!m_partidaEntregue && !m_emCurso && m_pos != m_fim) {
            const auto* lf =
                static_cast<const char*>(std::memchr(m_pos, '\n', static_cast<std::size_t>(m_fim - m_pos)));
            if (lf != nullptr &&
                !(m_sinalAlterado != nullptr && m_sinalAlterado->load(std::memory_order_relaxed))) {
                const char* inicio = m_pos;
                m_pos = lf + 1;
                return entrega(linha, std::string_view(inicio, static_cast<std::size_t>(lf - inicio)));
            }
        }
        return proximaAlemDoBloco(linha);
    }

    // Tells `andamento` how far the reading has gone, every few thousand lines, and stops the
    // reading as a failure (erro(): "Operação cancelada.") once it is cancelled.
    void acompanha(Andamento& andamento);
    bool cancelado() const { return m_cancelado; }

    // 1-based number of the line last handed out.
    std::uint64_t numeroLinha() const { return m_numeroLinha; }
    const std::filesystem::path& arquivo() const { return m_arquivo; }
    bool falhou() const { return m_falhou; }
    Erro erro() const;

private:
    LeitorLinhas(std::filesystem::path arquivo, std::unique_ptr<BlocosArquivo> blocos);
    // Every other case of proxima: a line that goes on into the next block, the end of a
    // block, of the file, a failure.
    bool proximaAlemDoBloco(std::string_view& linha);
    bool entrega(std::string_view& linha, std::string_view texto) {
        if (!texto.empty() && texto.back() == '\r') {
            texto.remove_suffix(1);
        }
        if (texto.size() > m_limite) {
            texto = texto.substr(0, m_limite);
            m_linhaCortada = true;
        }
        linha = texto;
        ++m_numeroLinha;
        if (m_andamento != nullptr && (m_numeroLinha & 0x3FFF) == 0) {
            return informaAndamento();
        }
        return true;
    }
    // Tells the progress and stops the reading once it is cancelled: false then.
    bool informaAndamento();
    void guarda(const char* inicio, const char* fim);

    std::filesystem::path m_arquivo;
    std::unique_ptr<BlocosArquivo> m_blocos;
    const std::atomic<bool>* m_sinalAlterado = nullptr;
    const char* m_pos = nullptr; // unread part of the current block
    const char* m_fim = nullptr;
    std::string m_partida;  // a line that began in an earlier block (its first m_limite bytes)
    bool m_emCurso = false; // such a line is being read
    bool m_partidaEntregue = false;
    std::size_t m_limite = static_cast<std::size_t>(-1);
    bool m_linhaCortada = false;
    std::uint64_t m_numeroLinha = 0;
    bool m_falhou = false;
    Andamento* m_andamento = nullptr;
    const char* m_inicioBloco = nullptr;
    std::uint64_t m_antesDoBloco = 0; // bytes of the blocks before the current one
    bool m_cancelado = false;
};

// The longest line a reader takes whole: data lines are a few hundred bytes. The reports cut a
// longer one (LeitorLinhas::limitaLinhas), its fields being at its start; the rewrites of the
// access log and of the parameter file refuse it.
inline constexpr std::size_t kLimiteLinha = std::size_t{4} << 20;

// Counts the lines of a file by the rules above, holding none of them.
Resultado<std::uint64_t> contaLinhas(const std::filesystem::path& arquivo);

} // namespace veldra
