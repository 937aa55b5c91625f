#include <QApplication>
#include <cstdio>
#include <exception>

#include "MainUnit.h"
#include "app_setup.h"
#include "codepage.h"
#include "file_size_signal.h"
#include "messages.h"
#include "nls_lang.h"

namespace {

// Errors carry ANSI text; the terminal wants UTF-8.
void Report(const char* ansi) {
    try {
        std::fprintf(stderr, "fendrake: %s\n", fendrake::AnsiToUtf8(ansi).c_str());
    } catch (...) {
        std::fprintf(stderr, "fendrake: %s\n", ansi);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        fendrake::IgnoreFileSizeSignal();
        // Before Qt starts its threads and before any ODBC environment; the window says nothing.
        fendrake::UseClientCharacterSet();
        // The common library starts before the application and shuts down after
        // the main window is gone.
        const fendrake::TCommonLibrary library;
        QApplication app(argc, argv);
        const fendrake::TApplicationSetup setup;
        fendrake::TMainForm form;
        form.show();
        return app.exec();
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown error");
    }
    return 1;
}
