// Build tool: writes the program's icon into an icon theme's folders,
// DIRECTORY/hicolor/<size>x<size>/apps/fendrake.png, for installation.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fendrake_icon_files DIRECTORY\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // drawing needs no display
    QGuiApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = dir + QStringLiteral("/fendrake.png");
        if (!QDir().mkpath(dir) || !fendrake::DrawFendrakeIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "fendrake_icon_files: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
