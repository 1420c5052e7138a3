/*
 * Stands in for the platform in GUI tests: prompts, file dialogs and modal windows are answered
 * from FIFO queues filled beforehand, and each call the program makes is recorded in the public
 * vectors. Each scripting method appends to its deque and the matching override pops the front, so
 * answers are used in the order they were scripted. An empty queue adds a test failure and returns
 * a neutral result (the default text, no file, the window not run) so the program carries on. The
 * destructor fails the test for any answer left over. Pages that fail to open are reported later
 * through timers tied to m_contexto, so they die with the platform.
 */
#include "plataforma_roteirizada.h"

#include "common/cp1252.h"
#include "platform/modal.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace veldra::testes {

// Runs when the test drops the platform; an answer left in any queue means the program asked for
// fewer dialogs than the test scripted.
PlataformaRoteirizada::~PlataformaRoteirizada() {
    EXPECT_TRUE(m_entradas.empty()) << m_entradas.size() << " scripted answer(s) never asked for";
    EXPECT_TRUE(m_acoes.empty()) << m_acoes.size() << " scripted modal window(s) never shown";
    EXPECT_TRUE(m_arquivos.empty()) << m_arquivos.size() << " scripted file(s) never asked for";
    EXPECT_TRUE(m_arquivosGravar.empty())
        << m_arquivosGravar.size() << " scripted file(s) to save never asked for";
}

void PlataformaRoteirizada::respondeEntrada(std::string textoUtf8) {
    m_entradas.emplace_back(std::move(textoUtf8));
}

void PlataformaRoteirizada::cancelaEntrada() {
    m_entradas.emplace_back(std::nullopt);
}

void PlataformaRoteirizada::aoExibir(std::function<void(QWidget&)> acao) {
    m_acoes.push_back(std::move(acao));
}

void PlataformaRoteirizada::respondeArquivo(std::optional<std::filesystem::path> arquivo) {
    m_arquivos.push_back(std::move(arquivo));
}

void PlataformaRoteirizada::respondeArquivoParaGravar(std::optional<std::filesystem::path> arquivo) {
    m_arquivosGravar.push_back(std::move(arquivo));
}

void PlataformaRoteirizada::mensagem(std::string_view texto) {
    // Kept as UTF-8 first, so the hook receives the stored copy while the box would be on screen.
    mensagens.push_back(paraUtf8(texto));
    if (aoMostrarMensagem) {
        aoMostrarMensagem(mensagens.back());
    }
}

std::string PlataformaRoteirizada::entrada(std::string_view titulo, std::string_view pergunta,
                                           std::string_view padrao) {
    // Recorded before the queue is checked, so an unscripted prompt still shows up in entradas.
    entradas.push_back(paraUtf8(titulo));
    if (m_entradas.empty()) {
        ADD_FAILURE() << "input dialog nobody scripted: \"" << paraUtf8(titulo) << "\" / \""
                      << paraUtf8(pergunta) << "\"";
        // Behaves like Cancel so the program goes on after the failure.
        return std::string(padrao);
    }
    const std::optional<std::string> resposta = std::move(m_entradas.front());
    m_entradas.pop_front();
    // A nullopt from cancelaEntrada gives the default; a scripted text goes through deUtf8 before
    // the program gets it.
    return resposta ? deUtf8(*resposta) : std::string(padrao);
}

std::optional<std::filesystem::path>
PlataformaRoteirizada::escolheArquivo(std::string_view titulo, std::string_view filtros,
                                      const std::filesystem::path& pasta) {
    // One record per dialog, e.g. title "Abrir" and filters "*.txt" give "Abrir|*.txt".
    dialogosArquivo.push_back(paraUtf8(titulo) + "|" + paraUtf8(filtros));
    pastasArquivo.push_back(pasta);
    if (m_arquivos.empty()) {
        ADD_FAILURE() << "file dialog nobody scripted: \"" << paraUtf8(titulo) << "\"";
        return std::nullopt;
    }
    auto arquivo = std::move(m_arquivos.front());
    m_arquivos.pop_front();
    return arquivo;
}

std::optional<std::filesystem::path>
PlataformaRoteirizada::escolheArquivoParaGravar(std::string_view titulo, std::string_view filtro,
                                                const std::filesystem::path& sugerido) {
    // Three fields joined by "|", the suggested file as its native string.
    dialogosGravar.push_back(paraUtf8(titulo) + "|" + paraUtf8(filtro) + "|" + sugerido.string());
    if (m_arquivosGravar.empty()) {
        ADD_FAILURE() << "save-file dialog nobody scripted: \"" << paraUtf8(titulo) << "\"";
        return std::nullopt;
    }
    auto arquivo = std::move(m_arquivosGravar.front());
    m_arquivosGravar.pop_front();
    return arquivo;
}

void PlataformaRoteirizada::abrePagina(const std::filesystem::path& arquivo, std::string_view titulo) {
    paginas.push_back(arquivo);
    titulosPaginas.push_back(paraUtf8(titulo));
    const auto abertura = numeraAbertura();
    if (paginasNaoAbrem) {
        // m_contexto is the timer's context, so destroying the platform drops the pending call and
        // `this` is never used after; titulo is copied because the view may not outlive this call.
        QTimer::singleShot(msAteNaoAbrir, m_contexto.get(),
                           [this, abertura, arquivo, titulo = std::string(titulo)] {
                               paginaNaoAberta(abertura, arquivo, titulo);
                           });
    }
}

namespace {

// Calls `acao` once `janela` holds the focus, polling every 10 ms; after 5 s the test fails
// and the action runs anyway, so that a modal loop never hangs.
void quandoTiverFoco(QWidget& janela, std::function<void()> acao, int tentativas = 500) {
    // 500 tries of 10 ms is about 5 s; the timer is tied to janela, and acao is moved into each
    // new try, hence the mutable lambda.
    QTimer::singleShot(10, &janela, [&janela, acao = std::move(acao), tentativas]() mutable {
        // Flushes to the window system and delivers posted events, so focusWindow reflects an
        // activation that already happened.
        QGuiApplication::sync();
        QCoreApplication::sendPostedEvents();
        // At zero tries the action runs anyway, so the modal window is not left waiting for input
        // that never comes.
        if (QGuiApplication::focusWindow() == janela.windowHandle() || tentativas == 0) {
            if (tentativas == 0) {
                ADD_FAILURE() << janela.objectName().toStdString() << " never got the focus";
            }
            acao();
            return;
        }
        quandoTiverFoco(janela, std::move(acao), tentativas - 1);
    });
}

} // namespace

void PlataformaRoteirizada::exibeModal(QWidget& janela) {
    // Recorded before the check, so unscripted windows appear in modais too.
    modais.push_back(janela.objectName().toStdString());
    if (m_acoes.empty()) {
        ADD_FAILURE() << "modal window nobody scripted: " << janela.objectName().toStdString();
        // The window is never run, so no modal loop waits without a script.
        return;
    }
    auto acao = std::move(m_acoes.front());
    m_acoes.pop_front();
    // The action runs once the window has the focus, so after the work it queues when it is
    // shown (its activation steps) and after the window system made it active.
    quandoTiverFoco(janela, [&janela, acao = std::move(acao)] {
        acao(janela);
        // A scripted action must close the window; one that did not fails the test, and the window
        // is closed so the test is not stuck behind it.
        if (janela.isVisible()) {
            ADD_FAILURE() << "the scripted action left " << janela.objectName().toStdString() << " open";
            janela.close();
        }
    });
    // The timer is armed first, so it can fire while executaModal runs the window.
    executaModal(janela);
}

bool PlataformaRoteirizada::trazOutraInstancia() {
    // Counts a raised window only when another instance is scripted as present.
    if (outraInstancia) {
        ++janelasTrazidas;
    }
    return outraInstancia;
}

} // namespace veldra::testes
