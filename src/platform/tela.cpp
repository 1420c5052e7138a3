#include "platform/tela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace veldra {

namespace {

QScreen* telaDe(const QWidget& janela) {
    QScreen* tela = janela.screen();
    return tela != nullptr ? tela : QGuiApplication::primaryScreen();
}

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

} // namespace veldra
