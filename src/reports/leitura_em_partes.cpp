#include "reports/leitura_em_partes.h"

#include "data/partes_arquivo.h"
#include "reports/corpo.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace veldra::detail {

namespace {

// About 16 000 entry lines: small enough that the pieces being read and those waiting their turn
// hold a few megabytes, large enough that handing them round costs nothing beside reading them.
constexpr std::uint64_t kTamanhoParte = std::uint64_t{2} << 20;
constexpr unsigned kMaisLeitores = 4;

// The lines of one piece, kept until their turn comes.
class CorpoDeParte final : public CorpoRelatorio {
public:
    // Room for the lines of a piece (those of an entry listing take about half its bytes):
    // they stay where they were laid out.
    CorpoDeParte() : CorpoRelatorio(static_cast<std::size_t>(kTamanhoParte)) {}

    // Hands the piece's lines to `destino`.
    void entrega(CorpoRelatorio& destino) {
        if (!m_texto.empty()) {
            destino.linhasProntas(m_texto);
        }
        destino.linhasProntas(pendentes());
    }
    void esvazia() {
        descarta();
        m_texto.clear();
    }

protected:
    Resultado<void> grava(std::string_view bytes) override {
        m_texto.append(bytes);
        return {};
    }

private:
    std::string m_texto;
};

// The output of a reading that writes no rows as it reads.
class SemLinhas final : public SaidaRelatorio {
public:
    void inicia(const InfoRelatorio&) override {}
    void tabela(const TabelaRelatorio&) override {}
    void linha(std::span<const Valor>) override {}
    void itens(std::span<const ItemRelatorio>) override {}
};

// Where a piece is read into, and what became of it.
struct Vaga {
    std::unique_ptr<CorpoDeParte> corpo; // when the rows are written as lines
    std::optional<Resultado<void>> feito;
    std::uint64_t linhas = 0;
};

} // namespace

std::optional<Resultado<void>> leEmPartes(const Construcao& c, const std::filesystem::path& arquivo,
                                          const TarefaEmPartes& tarefa) {
    const unsigned nucleos = std::thread::hardware_concurrency();
    // A progress to tell and a cancel to heed go with one pass.
    if (c.andamento != nullptr || nucleos < 2) {
        return std::nullopt;
    }
    // A body that reaches nowhere: whether the output has rows to write at all, and the rows of
    // a piece read again for its error.
    CorpoDeParte descartado;
    SaidaPorPartes* const destino = tarefa.comLinhas ? c.saida.porPartes() : nullptr;
    if (tarefa.comLinhas && (destino == nullptr || destino->paraParte(descartado) == nullptr)) {
        return std::nullopt;
    }
    // The output of a piece: its rows written as lines into `corpo`, or none to write.
    const auto saidaDaParte = [destino](CorpoRelatorio& corpo) -> std::unique_ptr<SaidaRelatorio> {
        if (destino != nullptr) {
            return destino->paraParte(corpo);
        }
        return std::make_unique<SemLinhas>();
    };
    const auto partes = PartesArquivo::divide(arquivo, kTamanhoParte);
    if (!partes || partes->quantidade() < 2) {
        return std::nullopt;
    }
    const std::size_t n = partes->quantidade();
    const std::size_t leitores = std::min<std::size_t>({nucleos, kMaisLeitores, n});
    // Room for each reader's piece and for one more each waiting its turn.
    const std::size_t vagas = 2 * leitores;
    tarefa.preparaVagas(vagas);

    std::vector<Vaga> vaga(vagas);
    if (destino != nullptr) {
        for (Vaga& v : vaga) {
            v.corpo = std::make_unique<CorpoDeParte>();
        }
    }
    std::mutex trava;
    std::condition_variable mudou;
    std::size_t proxima = 0;   // the next piece to be read
    std::size_t entregues = 0; // the pieces handed on
    bool parar = false;
    const auto le = [&] {
        for (;;) {
            std::size_t k = 0;
            {
                std::unique_lock l(trava);
                mudou.wait(l, [&] { return parar || proxima >= n || proxima < entregues + vagas; });
                if (parar || proxima >= n) {
                    return;
                }
                k = proxima++;
            }
            Vaga& v = vaga[k % vagas];
            if (v.corpo) {
                v.corpo->esvazia();
            }
            const auto saida = saidaDaParte(v.corpo ? *v.corpo : descartado);
            LeitorLinhas leitor = partes->leitor(k, 1);
            Resultado<void> r = tarefa.leParte(k % vagas, leitor, *saida);
            const std::uint64_t linhas = leitor.numeroLinha();
            {
                std::lock_guard l(trava);
                v.feito = std::move(r);
                v.linhas = linhas;
            }
            mudou.notify_all();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(leitores);
    const auto paraTodos = [&] {
        {
            std::lock_guard l(trava);
            parar = true;
        }
        mudou.notify_all();
        for (auto& t : threads) {
            t.join();
        }
    };
    try {
        for (std::size_t i = 0; i < leitores; ++i) {
            threads.emplace_back(le);
        }
    } catch (const std::system_error&) {
        // No thread to be had (a limit of the system): one pass, as on one processor. Nothing
        // has been handed on yet.
        paraTodos();
        return std::nullopt;
    }

    std::optional<std::size_t> falha;
    std::uint64_t linhasAntes = 0;
    for (std::size_t k = 0; k < n && !falha; ++k) {
        Vaga& v = vaga[k % vagas];
        {
            std::unique_lock l(trava);
            mudou.wait(l, [&] { return v.feito.has_value(); });
        }
        if (!*v.feito) {
            falha = k;
            break;
        }
        if (destino != nullptr) {
            v.corpo->entrega(destino->corpo());
        }
        tarefa.juntaVaga(k % vagas);
        linhasAntes += v.linhas;
        {
            std::lock_guard l(trava);
            v.feito.reset();
            ++entregues;
        }
        mudou.notify_all();
    }
    paraTodos();
    if (!falha) {
        return Resultado<void>{};
    }
    // The piece that failed, read again with its lines numbered from where they stand in the
    // file, so that the error names the line as one pass would.
    LeitorLinhas leitor = partes->leitor(*falha, linhasAntes + 1);
    if (auto r = tarefa.leParte(*falha % vagas, leitor, *saidaDaParte(descartado)); !r) {
        return r;
    }
    return *vaga[*falha % vagas].feito;
}

} // namespace veldra::detail
