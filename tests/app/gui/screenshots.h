#pragma once

#include <QString>

namespace fendrake {

class TMainForm;

// Saves main-window.png, selection-dialog.png (as a first run shows it),
// selection-dialog-every-section.png (every box ticked), progress-display.png,
// save-dialog.png and about-box.png of the main window into the directory, making the
// directory if needed; for the documentation.
// Returns the exit code.
int TakeScreenshots(TMainForm& form, const QString& directory);

}  // namespace fendrake
