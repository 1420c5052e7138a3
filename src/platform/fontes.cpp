#include "platform/fontes.h"

#include <QStringList>

namespace veldra {

namespace {

QFont fonte(const QStringList& familias, QFont::StyleHint dica, int pixels, bool negrito) {
    QFont f;
    f.setFamilies(familias);
    f.setStyleHint(dica);
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

} // namespace

QFont fonteVerdana(int pixels, bool negrito) {
    return fonte({"Verdana", "DejaVu Sans", "Noto Sans", "Liberation Sans"}, QFont::SansSerif, pixels,
                 negrito);
}

QFont fonteMsSansSerif(int pixels, bool negrito) {
    return fonte({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"},
                 QFont::SansSerif, pixels, negrito);
}

QFont fonteCourierNew(int pixels, bool negrito) {
    return fonte({"Courier New", "Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}, QFont::TypeWriter,
                 pixels, negrito);
}

} // namespace veldra
