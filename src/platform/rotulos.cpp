/*
 * Creates plain-text QLabels at fixed points and keeps them sized to their text through
 * adjustSize. Also paints any widget with a background and text colour through its palette.
 */
#include "platform/rotulos.h"

#include <QLabel>
#include <QPalette>

namespace veldra {

QLabel* criaRotulo(QWidget& pai, const char* nome, const QString& texto, int esquerda, int topo) {
    auto* rotulo = new QLabel(&pai);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(texto);
    rotulo->setObjectName(nome);
    rotulo->move(esquerda, topo);
    // Fits the label to its text, so a text longer than the default size is not clipped.
    rotulo->adjustSize();
    return rotulo;
}

QLabel* criaRotulo(QWidget& pai, const char* nome, const QString& texto, int esquerda, int topo,
                   const QFont& fonte, const QColor& cor) {
    QLabel* rotulo = criaRotulo(pai, nome, texto, esquerda, topo);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    // Sized again, because the font just set changes the text's extent.
    rotulo->adjustSize();
    return rotulo;
}

void defineTexto(QLabel& rotulo, const QString& texto) {
    rotulo.setText(texto);
    // Every text change needs adjustSize, or a longer text is clipped to the old size.
    rotulo.adjustSize();
}

void defineCores(QWidget& componente, const QColor& fundo, const QColor& texto) {
    QPalette paleta = componente.palette();
    paleta.setColor(QPalette::Window, fundo);
    // WindowText, Text and ButtonText all take the colour, so labels, input fields and buttons
    // inside the widget show it.
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        paleta.setColor(papel, texto);
    }
    componente.setPalette(paleta);
    // Without autoFillBackground, the Window colour is not painted behind a child widget.
    componente.setAutoFillBackground(true);
}

} // namespace veldra
