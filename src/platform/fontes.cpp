/*
 * Every font comes from one helper that sets a family list, a style hint, a pixel size and the
 * weight, so the three functions differ only in their lists and hint. When no listed family is
 * installed, the hint lets the font system pick a generic sans-serif or monospace face.
 */
#include "platform/fontes.h"

#include <QStringList>

namespace veldra {

using namespace Qt::StringLiterals;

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
    return fonte({u"Verdana"_s, u"DejaVu Sans"_s, u"Noto Sans"_s, u"Liberation Sans"_s}, QFont::SansSerif,
                 pixels, negrito);
}

QFont fonteMsSansSerif(int pixels, bool negrito) {
    return fonte({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"Nimbus Sans"_s,
                  u"DejaVu Sans"_s},
                 QFont::SansSerif, pixels, negrito);
}

QFont fonteCourierNew(int pixels, bool negrito) {
    return fonte({u"Courier New"_s, u"Liberation Mono"_s, u"Nimbus Mono PS"_s, u"DejaVu Sans Mono"_s},
                 QFont::TypeWriter, pixels, negrito);
}

} // namespace veldra
