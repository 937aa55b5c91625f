#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "codepage.h"

namespace fendrake {

// Core texts are bytes in the ANSI code page; widgets hold Unicode.
inline QString AnsiToQString(std::string_view ansi) {
    return QString::fromStdString(AnsiToUtf8(ansi));
}
inline std::string QStringToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString()); }

// A message text with CR LF line breaks, as a widget shows it.
inline QString AnsiToDisplayText(std::string_view ansi) {
    QString text = AnsiToQString(ansi);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

}  // namespace fendrake
