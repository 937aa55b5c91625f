#include "app_setup.h"

#include <QApplication>
#include <QFont>

#include "app_icon.h"
#include "qt_translations.h"

namespace fendrake {

TApplicationSetup::TApplicationSetup() {
    // The title as the application's name, not as its display name: Linux platforms
    // append a display name to every window title ("情報 — BRAMLOCH Fendrake").
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("fendrake"));  // Wayland's app id
    qApp->installEventFilter(&FEmptyTitles);
    InstallQtTranslations();  // without them Qt's own dialogs stay in English
    QApplication::setWindowIcon(FendrakeIcon());
    // The forms are laid out for MS P Gothic; IPA P Gothic has its metrics.
    // Without these Qt falls back to a Latin font and the labels clip.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("IPA Pゴシック")});
    SetScreenCursor(&FScreenCursor);
}

TApplicationSetup::~TApplicationSetup() {
    SetScreenCursor(nullptr);
    FScreenCursor.SetCursor(crDefault);
}

}  // namespace fendrake
