#include "platform/tela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace veldra {

namespace {

QScreen* telaDe(const QWidget& janela) {
    QScreen* tela = janela.screen();
    return tela != nullptr ? tela : QGuiApplication::primaryScreen();
}

// A window has its close box unless its title-bar buttons were chosen without it.
bool temBotaoFechar(const QWidget& janela) {
    const Qt::WindowFlags f = janela.windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

class FechaComAltF4 final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            QWidget* ativa = QApplication::activeWindow();
            if (tecla->key() == Qt::Key_F4 && tecla->modifiers() == Qt::AltModifier && ativa != nullptr &&
                temBotaoFechar(*ativa)) {
                ativa->close();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

void centralizaNaTela(QWidget& janela) {
    if (const QScreen* tela = telaDe(janela)) {
        QRect area = janela.frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        janela.move(area.topLeft());
    }
}

void ocupaTela(QWidget& janela) {
    if (const QScreen* tela = telaDe(janela)) {
        janela.setGeometry(tela->availableGeometry());
    }
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

bool semBarraDeTitulo() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != "xcb" && !plataforma.startsWith("wayland");
}

void fechaComAltF4SemGerenciador(QApplication& aplicacao) {
    if (semBarraDeTitulo()) {
        aplicacao.installEventFilter(new FechaComAltF4(&aplicacao));
    }
}

} // namespace veldra
