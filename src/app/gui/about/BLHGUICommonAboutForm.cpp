/*
 * Fills the base about box's title and labels before each show, either from the version block of
 * FVersionInfoFile or from the strings stored through the setters.
 */
#include "BLHGUICommonAboutForm.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>

#include "embedded_version.h"
#include "exception.h"
#include "qt_ansi.h"
#include "version_api.h"

namespace fendrake {
namespace {

constexpr int kCompanyName = 1;
constexpr int kFileVersion = 3;
constexpr int kLegalCopyright = 5;
constexpr int kProductName = 9;
constexpr int kIconSize = 32;

}  // namespace

T_BLHGUICommonAboutForm::T_BLHGUICommonAboutForm(QWidget* owner)
    : T_BLHBaseCommonAboutForm(owner), FVersionInfoFile(ProgramFileName()) {
    setObjectName(QStringLiteral("_BLHGUICommonAboutForm"));
}

std::string T_BLHGUICommonAboutForm::GetVersionInfoValue(int index) const {
    return fendrake::GetVersionInfoValue(FVersionInfoFile, index);
}

void T_BLHGUICommonAboutForm::FormShow() {
    const std::string captionTail = Ansi(" のバージョン情報");
    if (FUseVersionInfo) {
        // Version mode also takes the application's window icon at 32 by 32. Stored mode leaves
        // the picture as it was already set.
        setWindowTitle(AnsiToQString(GetVersionInfoValue(kProductName) + captionTail));
        SetAppIconPicture(QGuiApplication::windowIcon().pixmap(kIconSize, kIconSize));
        SetLabelText(lblProductName, GetVersionInfoValue(kProductName));
        // The file's version, not the product's: the build is what support asks about.
        SetLabelText(lblProductVersion, GetVersionInfoValue(kFileVersion));
        SetLabelText(lblCompanyName, GetVersionInfoValue(kCompanyName));
        SetLabelText(lblCopyright, GetVersionInfoValue(kLegalCopyright));
    } else {
        setWindowTitle(AnsiToQString(FProductName + captionTail));
        SetLabelText(lblProductName, FProductName);
        SetLabelText(lblProductVersion, FProductVersion);
        SetLabelText(lblCompanyName, FCompanyName);
        SetLabelText(lblCopyright, FCopyright);
    }
    // Runs last, so the base's checks for an empty icon and appendix see what was set here.
    T_BLHBaseCommonAboutForm::FormShow();
}

}  // namespace fendrake
