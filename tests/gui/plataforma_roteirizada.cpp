/*
 * A test double for the platform layer that replays scripted answers and records what the program
 * asks of it. Tests queue prompt answers with respondeEntrada or cancelaEntrada and modal-window
 * actions with aoExibir; entrada and exibeModal take them from the front, in the order queued, and
 * the destructor flags any left unused. A prompt or modal with nothing queued, and any file dialog
 * reaching escolheArquivo, adds a gtest failure but still returns, so the run continues. Messages,
 * prompt titles, opened pages and modal names are kept in public vectors for the test to check.
 */
#include "plataforma_roteirizada.h"

#include "common/cp1252.h"
#include "platform/modal.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace veldra::testes {

PlataformaRoteirizada::~PlataformaRoteirizada() {
    // Leftover items mean a prompt or window the test expected never came.
    EXPECT_TRUE(m_entradas.empty()) << m_entradas.size() << " scripted answer(s) never asked for";
    EXPECT_TRUE(m_acoes.empty()) << m_acoes.size() << " scripted modal window(s) never shown";
}

void PlataformaRoteirizada::respondeEntrada(std::string textoUtf8) {
    m_entradas.emplace_back(std::move(textoUtf8));
}

void PlataformaRoteirizada::cancelaEntrada() {
    // An empty answer stands for Cancel: entrada then returns the prompt's default.
    m_entradas.emplace_back(std::nullopt);
}

void PlataformaRoteirizada::aoExibir(std::function<void(QWidget&)> acao) {
    m_acoes.push_back(std::move(acao));
}

void PlataformaRoteirizada::mensagem(std::string_view texto) {
    // Converted with paraUtf8 so tests compare against UTF-8 literals.
    mensagens.push_back(paraUtf8(texto));
}

std::string PlataformaRoteirizada::entrada(std::string_view titulo, std::string_view pergunta,
                                           std::string_view padrao) {
    // The title is recorded before the queue is checked, so unscripted prompts still show up in
    // entradas.
    entradas.push_back(paraUtf8(titulo));
    if (m_entradas.empty()) {
        ADD_FAILURE() << "input dialog nobody scripted: \"" << paraUtf8(titulo) << "\" / \""
                      << paraUtf8(pergunta) << "\"";
        return std::string(padrao);
    }
    const std::optional<std::string> resposta = std::move(m_entradas.front());
    m_entradas.pop_front();
    // A typed answer goes back to the program's encoding with deUtf8; a cancelled one yields
    // padrao unchanged.
    return resposta ? deUtf8(*resposta) : std::string(padrao);
}

std::optional<std::filesystem::path> PlataformaRoteirizada::escolheArquivo(std::string_view titulo,
                                                                           std::string_view) {
    ADD_FAILURE() << "file dialog nobody scripted: \"" << paraUtf8(titulo) << "\"";
    return std::nullopt;
}

void PlataformaRoteirizada::abrePagina(const std::filesystem::path& arquivo) {
    paginas.push_back(arquivo);
}

void PlataformaRoteirizada::exibeModal(QWidget& janela) {
    modais.push_back(janela.objectName().toStdString());
    if (m_acoes.empty()) {
        ADD_FAILURE() << "modal window nobody scripted: " << janela.objectName().toStdString();
        // Without an action the window is never run, so nothing waits on it.
        return;
    }
    auto acao = std::move(m_acoes.front());
    m_acoes.pop_front();
    // Two hops through the event queue: the action runs after the work the window itself
    // queues when it is shown.
    QTimer::singleShot(0, &janela, [&janela, acao = std::move(acao)] {
        QTimer::singleShot(0, &janela, [&janela, acao] {
            acao(janela);
            // Closing a window the action left open lets executaModal return instead of blocking
            // the test.
            if (janela.isVisible()) {
                ADD_FAILURE() << "the scripted action left " << janela.objectName().toStdString() << " open";
                janela.close();
            }
        });
    });
    // The queued timers fire inside this loop; with janela as their context they are dropped if
    // the window is destroyed first.
    executaModal(janela);
}

bool PlataformaRoteirizada::trazOutraInstancia() {
    // janelasTrazidas counts only calls made while outraInstancia is set.
    if (outraInstancia) {
        ++janelasTrazidas;
    }
    return outraInstancia;
}

} // namespace veldra::testes
