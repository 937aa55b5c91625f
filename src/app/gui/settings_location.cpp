#include "settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace fendrake {
namespace {

// Tried, not read from the permission bits: root passes every access() check, yet
// cannot create a file on a read-only mount or in /sys.
bool CanCreateFileIn(const QString& dir) {
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".Fendrake-XXXXXX")));
    return probe.open();
}

}  // namespace

QString SettingsFilePath(const QString& programDir, const QString& userConfigDir) {
    const QString besideProgram = QDir(programDir).filePath(QStringLiteral("Fendrake.ini"));
    if (QFileInfo::exists(besideProgram) || CanCreateFileIn(programDir)) {
        return besideProgram;
    }
    QDir().mkpath(userConfigDir);  // a failure shows when the run writes the file
    return QDir(userConfigDir).filePath(QStringLiteral("Fendrake.ini"));
}

QString UserConfigDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/fendrake");
}

}  // namespace fendrake
