/*
 * Drives the widget that holds the keyboard focus with simulated keys, and closes a window the way
 * the window manager's close button does. Each key helper looks the focus up through foco, which
 * throws when no widget has it, and calls processaEventos afterwards so what the keys queued has
 * run before the test checks anything. fechaPelaBarraDeTitulo opens its own X connection, sends
 * the window a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, waits for the server to
 * confirm the request, then waits until the window is hidden.
 */
#include "dialogos_teste.h"

#include "ambiente.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>
#include <xcb/xcb.h>

namespace veldra::testes {

// Throws instead of handing back a null reference, so a test that types while nothing has the
// focus stops at once.
QWidget& foco() {
    QWidget* widget = QApplication::focusWidget();
    if (widget == nullptr) {
        throw std::runtime_error("nothing has the focus");
    }
    return *widget;
}

QString nomeDoFoco() {
    const QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName() : QString();
}

void tecla(Qt::Key qual, Qt::KeyboardModifiers modificadores) {
    QTest::keyClick(&foco(), qual, modificadores);
    processaEventos();
}

void digitaSobreTudo(const QString& texto) {
    // Home then Shift+End selects the whole text of a one-line field, so what follows replaces it.
    QTest::keyClick(&foco(), Qt::Key_Home);
    QTest::keyClick(&foco(), Qt::Key_End, Qt::ShiftModifier);
    if (texto.isEmpty()) {
        // An empty text cannot be typed, so Delete clears the selection instead.
        QTest::keyClick(&foco(), Qt::Key_Delete);
    } else {
        QTest::keyClicks(&foco(), texto);
    }
    processaEventos();
}

namespace {

xcb_atom_t atomo(xcb_connection_t* conexao, std::string_view nome) {
    // With only_if_exists 0 the server creates the atom when it does not exist yet.
    const auto pedido = xcb_intern_atom(conexao, 0, static_cast<uint16_t>(nome.size()), nome.data());
    xcb_intern_atom_reply_t* resposta = xcb_intern_atom_reply(conexao, pedido, nullptr);
    // A failed request gives no reply and yields XCB_ATOM_NONE; the reply is malloc'd by xcb,
    // hence free, which accepts null.
    const xcb_atom_t valor = resposta != nullptr ? resposta->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(resposta);
    return valor;
}

} // namespace

void fechaPelaBarraDeTitulo(QWidget& janela) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the window manager's close needs X11";
    // A connection of its own, to the display named by DISPLAY, apart from the one Qt uses.
    xcb_connection_t* conexao = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(conexao), 0);
    xcb_client_message_event_t mensagem;
    std::memset(&mensagem, 0, sizeof mensagem);
    mensagem.response_type = XCB_CLIENT_MESSAGE;
    mensagem.format = 32;
    // On the xcb platform, which the assertion above requires, winId is the native X window id.
    mensagem.window = static_cast<xcb_window_t>(janela.winId());
    mensagem.type = atomo(conexao, "WM_PROTOCOLS");
    mensagem.data.data32[0] = atomo(conexao, "WM_DELETE_WINDOW");
    mensagem.data.data32[1] = XCB_CURRENT_TIME;
    // With no event mask the event goes to the client that created the window.
    // The reply to a checked request says the server has handled it: a connection closed
    // right after a mere flush may lose what it sent.
    const auto envio = xcb_send_event_checked(conexao, 0, mensagem.window, XCB_EVENT_MASK_NO_EVENT,
                                              reinterpret_cast<const char*>(&mensagem));
    xcb_generic_error_t* erro = xcb_request_check(conexao, envio);
    // Prints 0 as the code when no error came back.
    EXPECT_EQ(erro, nullptr) << "X error " << (erro != nullptr ? erro->error_code : 0);
    std::free(erro);
    xcb_disconnect(conexao);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isVisible(); })) << janela.objectName().toStdString();
}

} // namespace veldra::testes
