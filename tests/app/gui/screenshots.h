#pragma once

#include <QString>

namespace fendrake {

class TMainForm;

// Saves main-window.png, selection-dialog.png and about-box.png of the shown
// main window into the directory; for the documentation. Returns the exit code.
int TakeScreenshots(TMainForm& form, const QString& directory);

}  // namespace fendrake
