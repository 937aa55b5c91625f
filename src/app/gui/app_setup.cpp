#include "app_setup.h"

#include <QApplication>
#include <QFont>

#include "app_icon.h"

namespace fendrake {

TApplicationSetup::TApplicationSetup() {
    QApplication::setApplicationName(QStringLiteral("Fendrake"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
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
