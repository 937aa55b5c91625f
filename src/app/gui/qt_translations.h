#pragma once

#include <QString>

namespace fendrake {

// Puts Qt's own texts (the file dialog, the edit boxes' context menus) into Japanese,
// whatever the locale, from the Japanese catalogue in the directory; Qt's
// translations path when empty. False, and no change, when it is not there: the
// program then shows Qt's English texts.
bool InstallQtTranslations(const QString& directory = {});

}  // namespace fendrake
