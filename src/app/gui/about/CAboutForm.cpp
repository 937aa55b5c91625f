/*
 * Keeps the about box settings and, on Execute, copies them into a fresh dialog that is shown
 * modally.
 */
#include "CAboutForm.h"

#include <memory>

#include "BLHGUICommonAboutForm.h"

namespace fendrake {

TCAboutForm::TCAboutForm(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("TCAboutForm"));
}

void TCAboutForm::SetAppendix(const TStrings& lines) {
    // Copying a list into itself would otherwise clear it before the copy.
    if (&lines == &FAppendix) return;
    FAppendix.Clear();
    for (int i = 0; i < lines.Count(); ++i) FAppendix.AddObject(lines.Strings(i), lines.Objects(i));
}

void TCAboutForm::Execute() {
    // Owned by no window, like every top-level dialog of the application; freed on every path.
    const auto dialog = std::make_unique<T_BLHGUICommonAboutForm>();
    dialog->SetUseVersionInfo(FUseVersionInfoFromFile);
    dialog->SetInquiryURL(FInquiryURL);
    dialog->SetRegisterURL(FRegisterURL);
    dialog->SetAppIconPicture(FPicture);
    // Comes after SetRegisterURL, because SetEnableRegSite does nothing while the register URL is
    // empty.
    dialog->SetEnableRegSite(FEnableRegSite);
    dialog->AddAppendix(FAppendix.Text("\r\n"));
    // In version mode the dialog reads the product texts from the file, so the stored ones are not
    // passed.
    if (!FUseVersionInfoFromFile) {
        dialog->SetProductName(FProductName);
        dialog->SetProductVersion(FProductVersion);
        dialog->SetCompanyName(FCompanyName);
        dialog->SetCopyright(FCopyright);
    }
    dialog->exec();
}

}  // namespace fendrake
