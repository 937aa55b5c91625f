#pragma once

#include <QString>

namespace fendrake {

// Where Fendrake.ini lives. Beside the program when it is already there or that
// folder is writable, so a copy carried on a stick keeps its settings; otherwise
// (installed under /usr) in the user's configuration folder, which is made when
// missing so that the run can write it.
QString SettingsFilePath(const QString& programDir, const QString& userConfigDir);

// $XDG_CONFIG_HOME/fendrake (~/.config/fendrake when unset).
QString UserConfigDir();

}  // namespace fendrake
