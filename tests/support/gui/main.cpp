// The GUI tests run on the real X11 platform under Xvfb (./test runs them inside xvfb-run).
// The offscreen platform hides faults a user meets on X11 (a focused field eats Ctrl+E
// there), so the program refuses it unless asked with --offscreen. Listing the tests needs no
// display: the build lists them to register them with ctest.

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

bool soLista(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            return true;
        }
    }
    return false;
}

// Removes --offscreen from the arguments; true when it was there.
bool pedeOffscreen(int& argc, char* argv[]) {
    bool pediu = false;
    int saida = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--offscreen") == 0) {
            pediu = true;
        } else {
            argv[saida++] = argv[i];
        }
    }
    argc = saida;
    argv[argc] = nullptr;
    return pediu;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool lista = soLista(argc, argv); // before InitGoogleTest takes the --gtest flags out
    ::testing::InitGoogleTest(&argc, argv);
    if (lista) {
        return RUN_ALL_TESTS();
    }
    const bool offscreen = pedeOffscreen(argc, argv);
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "gui_tests: no X display. Run under xvfb-run (./test does), or pass "
                                 "--offscreen to run on the offscreen platform.\n");
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication aplicacao(argc, argv);
    const QString plataforma = QGuiApplication::platformName();
    std::printf("gui_tests: Qt platform %s\n", qPrintable(plataforma));
    std::fflush(stdout);
    if (plataforma != "xcb" && !(offscreen && plataforma == "offscreen")) {
        std::fprintf(stderr,
                     "gui_tests: refusing to run on the \"%s\" platform; the tests are meant for X11. "
                     "Pass --offscreen to run them offscreen anyway.\n",
                     qPrintable(plataforma));
        return 2;
    }
    aplicacao.setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return RUN_ALL_TESTS();
}
