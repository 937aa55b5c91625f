#pragma once

#include <QDialog>
#include <QPixmap>
#include <QUrl>
#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace fendrake {

// The about box's layout: icon, four product labels, the appendix and the
// buttons that open the maker's web pages. Texts are bytes in the ANSI code page.
class T_BLHBaseCommonAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit T_BLHBaseCommonAboutForm(QWidget* owner = nullptr);

    QLabel* imgAppIcon;
    QLabel* lblProductName;
    QLabel* lblProductVersion;
    QLabel* lblCompanyName;
    QLabel* lblCopyright;
    QPlainTextEdit* memAppendix;
    QPushButton* btnClose;
    QPushButton* btnJumpToUserRegSite;
    QPushButton* btnContactSite;

    void SetInquiryURL(const std::string& url) { FInquiryURL = url; }
    void SetRegisterURL(const std::string& url) { FRegisterURL = url; }
    void SetEnableRegSite(bool value);
    void AddAppendix(const std::string& text);
    void OpenURL(const std::string& url);

    // The picture of imgAppIcon; a null pixmap means none.
    void SetAppIconPicture(const QPixmap& picture);

    // Opens an address; the desktop's handler unless the tests put their own in.
    using TUrlOpener = std::function<void(const QUrl&)>;
    void SetUrlOpener(TUrlOpener opener) { FUrlOpener = std::move(opener); }

    // The show handler as the show event runs it: an error is handed to the
    // application's error display and the dialog opens as it stands.
    void DoShow();

  protected:
    virtual void FormShow();
    void showEvent(QShowEvent* event) override;

    void SetLabelText(QLabel* label, const std::string& text);

  private:
    void btnCloseClick();
    void btnJumpToUserRegSiteClick();
    void btnContactSiteClick();

    std::string FRegisterURL;
    std::string FInquiryURL;
    TUrlOpener FUrlOpener;
};

}  // namespace fendrake
