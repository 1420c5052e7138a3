// A top-level window with a given WM_CLASS class and title, for the single-instance test:
//   janela_tenvoral CLASSE TITULO
// Prints the window's id once it is mapped and stays until it is killed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

// Exit code 2 means a wrong argument count and 1 means no X display; 0 comes only when the event
// loop ends.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: janela_tenvoral CLASSE TITULO\n");
        return 2;
    }
    const std::string classe = argv[1];
    const std::string titulo = argv[2];
    int tela = 0;
    // A null display name makes xcb_connect use DISPLAY, and tela receives the preferred screen
    // number that picks the root below.
    xcb_connection_t* c = xcb_connect(nullptr, &tela);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "sem display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Advances the iterator tela times, so screen 0 keeps the first root.
    for (int i = 0; i < tela; ++i) {
        xcb_screen_next(&it);
    }
    const xcb_screen_t* raiz = it.data;
    const xcb_window_t janela = xcb_generate_id(c);
    // The values follow the mask bits in ascending order: XCB_CW_BACK_PIXEL, then
    // XCB_CW_EVENT_MASK.
    const std::uint32_t valores[] = {raiz->white_pixel,
                                     XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, janela, raiz->root, 50, 50, 300, 200, 1,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, raiz->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      valores);
    // WM_CLASS: instance name, NUL, class name, NUL.
    const std::string wmClass = "tenvoral" + std::string(1, '\0') + classe + std::string(1, '\0');
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, janela, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(wmClass.size()), wmClass.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, janela, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(titulo.size()), titulo.data());
    xcb_map_window(c, janela);
    xcb_flush(c);

    bool anunciada = false;
    // xcb_wait_for_event returns null once the connection fails, which ends the loop.
    while (xcb_generic_event_t* evento = xcb_wait_for_event(c)) {
        // Masking with 0x7F drops the bit set on events sent by other clients; anunciada keeps the
        // id printed once.
        if (!anunciada && (evento->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            std::printf("%u\n", janela);
            // Flushes so that a reader on a pipe gets the id at once.
            std::fflush(stdout);
            anunciada = true;
        }
        std::free(evento);
    }
    return 0;
}
