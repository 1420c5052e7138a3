#pragma once

// Labels as the forms' labels behave: placed at a point, sized to their text whenever it
// changes, in a font and colour of their own when the form says so. Their text is plain:
// names from the data files show as they are, "<B>" and every blank included.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace veldra {

QLabel* criaRotulo(QWidget& pai, const char* nome, const QString& texto, int esquerda, int topo);
QLabel* criaRotulo(QWidget& pai, const char* nome, const QString& texto, int esquerda, int topo,
                   const QFont& fonte, const QColor& cor);

void defineTexto(QLabel& rotulo, const QString& texto);

// A form or control painted with a background and a text colour (its children inherit them).
void defineCores(QWidget& componente, const QColor& fundo, const QColor& texto);

} // namespace veldra
