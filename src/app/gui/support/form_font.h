#pragma once

#include <QFont>

namespace fendrake {

// The font every window of the program is designed in: "ＭＳ Ｐゴシック", 12 pixels.
inline QFont FormFont() {
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    return font;
}

}  // namespace fendrake
