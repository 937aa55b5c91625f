/*
 * Shows an error that reached the application. The message is converted from the ANSI code page,
 * with a Latin-1 fallback, and handed to the display set by SetApplicationErrorDisplay, or to a
 * critical message box titled with the application's display name when none is set.
 */
#include "error_display.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "qt_ansi.h"

namespace fendrake {
namespace {

// Empty until a display is set; an empty one selects the message box.
TErrorDisplay gErrorDisplay;

void ShowMessage(QWidget* parent, const QString& message) {
    try {
        if (gErrorDisplay) {
            gErrorDisplay(parent, message);
            return;
        }
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                        QMessageBox::Ok, parent);
        box.exec();
    } catch (...) {
        // Nothing is left to show it with; the error must not end the program.
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

}  // namespace

TErrorDisplay SetApplicationErrorDisplay(TErrorDisplay display) {
    TErrorDisplay previous = std::move(gErrorDisplay);
    gErrorDisplay = std::move(display);
    return previous;
}

void ShowApplicationException(QWidget* parent, const std::exception& error) {
    QString message;
    try {
        message = AnsiToDisplayText(error.what());
    } catch (...) {
        // If conversion throws, each byte becomes one character.
        message = QString::fromLatin1(error.what());
    }
    ShowMessage(parent, message);
}

void ShowApplicationException(QWidget* parent) {
    ShowMessage(parent, QStringLiteral("Unknown error"));
}

}  // namespace fendrake
