/*
 * Splits a file's blocks into lines. proxima handles a line that lies whole in the current block.
 * proximaAlemDoBloco copies a line that crosses blocks into m_partida through guarda and hands
 * that buffer out, clearing it only on the next call. Each line passes through entrega, which
 * drops one CR, cuts the line to m_limite, numbers it and reports progress every 16384 lines.
 * Failures set m_falhou, and erro reports a cancel first, then a file cut short, then the system
 * error.
 */
#include "data/leitor_linhas.h"

#include "common/cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace veldra {

// m_blocos is declared first and so is filled before the flag is read from it; the flag may be
// null.
LeitorLinhas::LeitorLinhas(std::filesystem::path arquivo, std::unique_ptr<BlocosArquivo> blocos)
    : m_arquivo(std::move(arquivo)), m_blocos(std::move(blocos)), m_sinalAlterado(m_blocos->sinalAlterado()) {
}

Resultado<LeitorLinhas> LeitorLinhas::abre(const std::filesystem::path& arquivo, std::size_t tamanhoBloco) {
    auto blocos = BlocosArquivo::abre(arquivo, tamanhoBloco);
    if (!blocos) {
        return blocos.erro();
    }
    return LeitorLinhas(arquivo, std::move(*blocos));
}

LeitorLinhas LeitorLinhas::deTrecho(const std::filesystem::path& arquivo,
                                    std::unique_ptr<BlocosArquivo> blocos, std::uint64_t primeiraLinha) {
    LeitorLinhas leitor(arquivo, std::move(blocos));
    // m_numeroLinha counts the lines already handed out, so primeiraLinha 101 starts it at 100.
    leitor.m_numeroLinha = primeiraLinha - 1;
    return leitor;
}

void LeitorLinhas::acompanha(Andamento& andamento) {
    m_andamento = &andamento;
    std::error_code ec;
    // A size that cannot be read gives a total of 0, not an error.
    const auto tamanho = std::filesystem::file_size(m_arquivo, ec);
    andamento.defineTotal(ec ? 0 : tamanho);
}

Erro LeitorLinhas::erro() const {
    if (m_cancelado) {
        return Erro::deConteudo(std::string("Operação cancelada."_w));
    }
    if (m_blocos->alterado()) {
        return Erro::doSistema(Erro::Tipo::Alterado, m_arquivo, 0);
    }
    const int codigo = m_blocos->codigoErro();
    return Erro::doSistema(Erro::Tipo::Ler, m_arquivo, codigo != 0 ? codigo : EIO);
}

Erro LeitorLinhas::erroLinhaCortada() const {
    std::string limite = std::to_string(m_limite);
    // 4194304 gets dots at 4 and then at 1, giving 4.194.304.
    for (std::size_t i = limite.size(); i > 3; i -= 3) {
        limite.insert(i - 3, ".");
    }
    return Erro::deConteudo("A linha " + std::to_string(m_numeroLinha) + " do arquivo " +
                            nomeParaMensagem(m_arquivo) + " tem mais de " + limite +
                            std::string(" caracteres e não pode ser lida. Corrija ou apague essa linha."_w));
}

bool LeitorLinhas::informaAndamento() {
    // After the last block m_pos is null, so only the earlier blocks count.
    const std::uint64_t noBloco = m_pos != nullptr ? static_cast<std::uint64_t>(m_pos - m_inicioBloco) : 0;
    m_andamento->defineLidos(m_antesDoBloco + noBloco);
    if (m_andamento->cancelado()) {
        m_cancelado = true;
        m_falhou = true;
        return false;
    }
    return true;
}

void LeitorLinhas::guarda(const char* inicio, const char* fim) {
    const auto tamanho = static_cast<std::size_t>(fim - inicio);
    // One byte over the limit for the CR of a CR LF that entrega removes.
    const std::size_t guardados = m_limite < static_cast<std::size_t>(-1) ? m_limite + 1 : m_limite;
    const std::size_t espaco = guardados > m_partida.size() ? guardados - m_partida.size() : 0;
    if (tamanho > espaco) {
        m_linhaCortada = true;
    }
    m_partida.append(inicio, std::min(tamanho, espaco));
    m_emCurso = true;
}

bool LeitorLinhas::proximaAlemDoBloco(std::string_view& linha) {
    // The buffer handed out by the last call is cleared only now, once the caller is done with its
    // view.
    if (m_partidaEntregue) {
        m_partida.clear();
        m_emCurso = false;
        m_partidaEntregue = false;
    }
    for (;;) {
        if (m_pos != m_fim) {
            const auto* lf =
                static_cast<const char*>(std::memchr(m_pos, '\n', static_cast<std::size_t>(m_fim - m_pos)));
            // The flag is tested after the scan, so a line whose bytes were read after the file
            // was cut is never handed out.
            if (m_blocos->alterado()) {
                m_falhou = true;
                return false;
            }
            if (lf != nullptr) {
                const char* inicio = m_pos;
                m_pos = lf + 1;
                if (!m_emCurso) {
                    return entrega(linha, std::string_view(inicio, static_cast<std::size_t>(lf - inicio)));
                }
                guarda(inicio, lf);
                m_partidaEntregue = true;
                return entrega(linha, m_partida);
            }
            guarda(m_pos, m_fim);
            m_pos = m_fim;
        }
        m_antesDoBloco += static_cast<std::uint64_t>(m_fim - m_inicioBloco);
        if (!m_blocos->proximo(m_pos, m_fim)) {
            m_pos = m_fim = m_inicioBloco = nullptr;
            // Only a clean end makes a kept line with no line end the last line.
            if (m_blocos->alterado() || m_blocos->codigoErro() != 0) {
                m_falhou = true;
                return false;
            }
            if (!m_emCurso) {
                return false;
            }
            m_partidaEntregue = true;
            return entrega(linha, m_partida);
        }
        m_inicioBloco = m_pos;
    }
}

Resultado<std::uint64_t> contaLinhas(const std::filesystem::path& arquivo) {
    auto leitor = LeitorLinhas::abre(arquivo);
    if (!leitor) {
        return leitor.erro();
    }
    // A limit of 0 holds at most one byte of any line.
    leitor->limitaLinhas(0);
    std::string_view linha;
    while (leitor->proxima(linha)) {
    }
    if (leitor->falhou()) {
        return leitor->erro();
    }
    return leitor->numeroLinha();
}

} // namespace veldra
