// fendrake_screenshots DIRECTORY: pictures of the desktop program's windows for the
// documentation. The program itself takes no such switch; this sets up the
// application as its main() does, so the windows look the same, settings file
// beside this executable included.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "MainUnit.h"
#include "app_setup.h"
#include "codepage.h"
#include "messages.h"
#include "screenshots.h"

namespace {

// Errors carry ANSI text; the terminal wants UTF-8.
void Report(const char* ansi) {
    try {
        std::fprintf(stderr, "fendrake_screenshots: %s\n", fendrake::AnsiToUtf8(ansi).c_str());
    } catch (...) {
        std::fprintf(stderr, "fendrake_screenshots: %s\n", ansi);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const fendrake::TCommonLibrary library;
        QApplication app(argc, argv);
        // Qt has taken its own options (-platform and the like) out by now.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() != 2) {
            std::fprintf(stderr, "usage: fendrake_screenshots DIRECTORY\n");
            return 2;
        }
        const fendrake::TApplicationSetup setup;
        fendrake::TMainForm form;
        return fendrake::TakeScreenshots(form, arguments.at(1));
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown error");
    }
    return 1;
}
