#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace fendrake {

// The application's standard error display: what is shown for an error that an
// event handler lets through. By default a message box with the application's
// title, the error icon and one OK button.
using TErrorDisplay = std::function<void(QWidget* parent, const QString& message)>;

// Puts another display in (the tests record instead of showing); an empty one
// brings the message box back. Returns the display that was in force.
TErrorDisplay SetApplicationErrorDisplay(TErrorDisplay display);

// Shows the error's message (bytes in the ANSI code page). Never throws.
void ShowApplicationException(QWidget* parent, const std::exception& error);
// For an error that is no std::exception.
void ShowApplicationException(QWidget* parent);

}  // namespace fendrake
