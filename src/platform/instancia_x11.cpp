/*
 * Finds another program's top-level window on the X11 display by its WM_CLASS class and title, and
 * brings it forward. ativaJanelaX11 takes Qt's XCB connection, looks the five atoms up once into
 * an Atomos, then walks every screen's root. For each root, janelasDeTopo lists the candidates,
 * combina reads their properties, and the first match goes to trazParaFrente. Each server reply is
 * held by a Resposta, which frees it with std::free as XCB requires.
 */
#include "platform/instancia_x11.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace veldra {

namespace {

// XCB allocates replies with malloc and leaves freeing them to the caller, hence std::free rather
// than delete.
struct LiberaResposta {
    void operator()(void* resposta) const { std::free(resposta); }
};

template <class T>
using Resposta = std::unique_ptr<T, LiberaResposta>;

// The atom of an existing name; XCB_ATOM_NONE when no client ever created it.
xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    // only_if_exists is 1, so looking a name up never creates an atom; a failed request gives a
    // null reply and so XCB_ATOM_NONE.
    const auto pedido = xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(nome)), nome);
    const Resposta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, pedido, nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string propriedade(xcb_connection_t* c, xcb_window_t janela, xcb_atom_t nome, xcb_atom_t tipo) {
    if (nome == XCB_ATOM_NONE) {
        return {};
    }
    // The length counts 32-bit units, so at most 16384 bytes are read; only 8-bit data is taken,
    // and a missing property yields an empty string.
    const auto pedido = xcb_get_property(c, 0, janela, nome, tipo, 0, 4096);
    const Resposta<xcb_get_property_reply_t> r(xcb_get_property_reply(c, pedido, nullptr));
    if (!r || r->format != 8) {
        return {};
    }
    const auto* dados = static_cast<const char*>(xcb_get_property_value(r.get()));
    return std::string(dados, static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

std::vector<xcb_window_t> filhas(xcb_connection_t* c, xcb_window_t janela) {
    // A failed query gives no children rather than an error.
    const Resposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr));
    if (!r) {
        return {};
    }
    const xcb_window_t* inicio = xcb_query_tree_children(r.get());
    return {inicio, inicio + xcb_query_tree_children_length(r.get())};
}

struct Atomos {
    xcb_atom_t listaClientes;
    xcb_atom_t nomeUtf8;
    xcb_atom_t utf8;
    xcb_atom_t janelaAtiva;
    xcb_atom_t gerenciador;
};

// The top-level windows of the programs: the window manager's _NET_CLIENT_LIST when it
// keeps one; otherwise the children of the root and, for a window manager that puts each
// window in a frame, the frames' children.
std::vector<xcb_window_t> janelasDeTopo(xcb_connection_t* c, xcb_window_t raiz, const Atomos& a) {
    if (a.listaClientes != XCB_ATOM_NONE) {
        const auto pedido = xcb_get_property(c, 0, raiz, a.listaClientes, XCB_ATOM_WINDOW, 0, 65536);
        const Resposta<xcb_get_property_reply_t> r(xcb_get_property_reply(c, pedido, nullptr));
        if (r && r->format == 32 && r->type == XCB_ATOM_WINDOW) {
            const auto* inicio = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
            // The value length is in bytes, four per 32-bit window id: 12 bytes give 3 windows.
            return {inicio, inicio + xcb_get_property_value_length(r.get()) / 4};
        }
    }
    std::vector<xcb_window_t> janelas = filhas(c, raiz);
    // Only the root's direct children are expanded: the count is taken before the loop, so
    // grandchildren appended meanwhile are not searched again.
    const std::size_t diretas = janelas.size();
    for (std::size_t i = 0; i < diretas; ++i) {
        const auto netas = filhas(c, janelas[i]);
        janelas.insert(janelas.end(), netas.begin(), netas.end());
    }
    return janelas;
}

bool combina(xcb_connection_t* c, xcb_window_t janela, const Atomos& a, std::string_view classe,
             std::string_view titulo) {
    // WM_CLASS holds the instance name and the class name, each ended by a NUL.
    const std::string wmClass = propriedade(c, janela, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    // For "prog\0Prog\0" the first NUL is at 4; the substring from 5 is "Prog\0", cut at its NUL
    // to "Prog". Without a NUL the property is missing or malformed, and the window does not
    // match.
    const std::size_t fimInstancia = wmClass.find('\0');
    if (fimInstancia == std::string::npos) {
        return false;
    }
    std::string classeDaJanela = wmClass.substr(fimInstancia + 1);
    classeDaJanela.resize(std::strlen(classeDaJanela.c_str()));
    if (classeDaJanela != classe) {
        return false;
    }
    // The UTF-8 title is read first; a window without it is compared by its legacy WM_NAME of any
    // type, as raw bytes.
    std::string nome = propriedade(c, janela, a.nomeUtf8, a.utf8);
    if (nome.empty()) {
        nome = propriedade(c, janela, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
    }
    return nome == titulo;
}

// The window that a running EWMH window manager names on the root; none without one.
xcb_window_t janelaDoGerenciador(xcb_connection_t* c, xcb_window_t raiz, const Atomos& a) {
    if (a.gerenciador == XCB_ATOM_NONE) {
        return XCB_WINDOW_NONE;
    }
    const auto pedido = xcb_get_property(c, 0, raiz, a.gerenciador, XCB_ATOM_WINDOW, 0, 1);
    const Resposta<xcb_get_property_reply_t> r(xcb_get_property_reply(c, pedido, nullptr));
    // One 32-bit value is asked for, so a valid reply is exactly 4 bytes.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 4) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// Only a window on view can take the input focus.
bool estaVisivel(xcb_connection_t* c, xcb_window_t janela) {
    const Resposta<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, janela), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

void trazParaFrente(xcb_connection_t* c, xcb_window_t raiz, xcb_window_t janela, const Atomos& a) {
    const xcb_window_t wm = janelaDoGerenciador(c, raiz, a);
    if (wm != XCB_WINDOW_NONE && a.janelaAtiva != XCB_ATOM_NONE) {
        // Ask the window manager, as a pager does (source 2), so that its focus-stealing
        // prevention lets the request through.
        xcb_client_message_event_t pedido{};
        pedido.response_type = XCB_CLIENT_MESSAGE;
        pedido.format = 32;
        pedido.window = janela;
        pedido.type = a.janelaAtiva;
        pedido.data.data32[0] = 2;
        pedido.data.data32[1] = XCB_CURRENT_TIME;
        // EWMH clients send this message to the root with both substructure masks so that the
        // window manager receives it; propagate is 0.
        xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&pedido));
    } else if (estaVisivel(c, janela)) {
        // Without an EWMH window manager the window is raised and given the focus directly, which
        // X refuses for a window that is not viewable.
        const std::uint32_t acima = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, janela, XCB_CONFIG_WINDOW_STACK_MODE, &acima);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, janela, XCB_CURRENT_TIME);
    }
    // A round trip makes sure the server has the requests before this program ends.
    const Resposta<xcb_get_input_focus_reply_t> r(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace

bool ativaJanelaX11(std::string_view classe, std::string_view titulo) {
    // With no Qt application, or a platform other than XCB, there is no connection and the search
    // returns false.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) {
        return false;
    }
    const Atomos a{atomo(c, "_NET_CLIENT_LIST"), atomo(c, "_NET_WM_NAME"), atomo(c, "UTF8_STRING"),
                   atomo(c, "_NET_ACTIVE_WINDOW"), atomo(c, "_NET_SUPPORTING_WM_CHECK")};
    // Each screen has its own root and window list; the first matching window on any screen ends
    // the search.
    for (auto telas = xcb_setup_roots_iterator(xcb_get_setup(c)); telas.rem > 0; xcb_screen_next(&telas)) {
        const xcb_window_t raiz = telas.data->root;
        for (const xcb_window_t janela : janelasDeTopo(c, raiz, a)) {
            if (combina(c, janela, a, classe, titulo)) {
                trazParaFrente(c, raiz, janela, a);
                return true;
            }
        }
    }
    return false;
}

} // namespace veldra
