/*
 * Declares the component that keeps about box settings between shows. Each setter only stores its
 * value; nothing reaches a dialog until Execute copies them all into a new one.
 */
#pragma once

#include <QObject>
#include <QPixmap>
#include <string>

#include "objects.h"

namespace fendrake {

// The about box as a component a form owns: its properties say what the dialog
// shows, Execute shows it. Texts are bytes in the ANSI code page.
class TCAboutForm : public QObject {
    Q_OBJECT

  public:
    // Starting values of the two URL fields. An empty register URL leaves the register button
    // disabled, whatever EnableRegSite says.
    static constexpr const char* kDefaultInquiryURL = "https://www.example.com/bramloch/inquiry";
    static constexpr const char* kDefaultRegisterURL = "https://www.example.com/bramloch/register";

    explicit TCAboutForm(QObject* owner = nullptr);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& value) { FPicture = value; }
    const std::string& ProductName() const { return FProductName; }
    void SetProductName(const std::string& value) { FProductName = value; }
    const std::string& ProductVersion() const { return FProductVersion; }
    void SetProductVersion(const std::string& value) { FProductVersion = value; }
    const std::string& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const std::string& value) { FCompanyName = value; }
    const std::string& Copyright() const { return FCopyright; }
    void SetCopyright(const std::string& value) { FCopyright = value; }
    bool UseVersionInfoFromFile() const { return FUseVersionInfoFromFile; }
    void SetUseVersionInfoFromFile(bool value) { FUseVersionInfoFromFile = value; }
    TStrings& Appendix() { return FAppendix; }
    const TStrings& Appendix() const { return FAppendix; }
    void SetAppendix(const TStrings& lines);
    bool EnableRegSite() const { return FEnableRegSite; }
    void SetEnableRegSite(bool value) { FEnableRegSite = value; }
    const std::string& InquiryURL() const { return FInquiryURL; }
    void SetInquiryURL(const std::string& value) { FInquiryURL = value; }
    const std::string& RegisterURL() const { return FRegisterURL; }
    void SetRegisterURL(const std::string& value) { FRegisterURL = value; }

    // Shows the about box modally; returns when it has been closed.
    void Execute();

  private:
    std::string FRegisterURL = kDefaultRegisterURL;
    // Takes effect only while FRegisterURL is not empty.
    bool FEnableRegSite = true;
    std::string FInquiryURL = kDefaultInquiryURL;
    // When true, the four product strings below are not passed on, and the program file's version
    // block is read instead.
    bool FUseVersionInfoFromFile = false;
    // Joined with CRLF into one text for the dialog, where line ends become LF.
    TStringList FAppendix;
    std::string FCopyright;
    std::string FCompanyName;
    std::string FProductVersion;
    // A null picture hides the icon and moves the labels to the left edge.
    QPixmap FPicture;
    std::string FProductName;
};

}  // namespace fendrake
