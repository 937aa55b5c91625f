/*
 * Lays out the about dialog: an icon, four product labels, a read-only appendix, and buttons to
 * close and to open the register and inquiry pages. Callers set the URLs, icon and appendix before
 * showing it. Each show the program asks for runs FormShow, which subclasses extend; it drops the
 * appendix or icon when they are empty, and the dialog is then centred. Texts arrive as ANSI bytes
 * and are converted for Qt, and pages open through a replaceable opener.
 */
#include "BLHBaseCommonAboutForm.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "error_display.h"
#include "form_font.h"
#include "qt_ansi.h"
#include "utils.h"

namespace fendrake {
namespace {

QFont BoldFormFont() {
    QFont font = FormFont();
    font.setBold(true);
    return font;
}

// The label shows its own name until SetLabelText replaces it. Plain-text format keeps product
// strings from being read as rich text.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, bool bold = false) {
    auto* label = new QLabel(QString::fromLatin1(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    if (bold) label->setFont(BoldFormFont());
    label->move(left, top);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(334, top, 147, 25);
    return button;
}

}  // namespace

T_BLHBaseCommonAboutForm::T_BLHBaseCommonAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      FUrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("_BLHBaseCommonAboutForm"));
    setWindowTitle(QStringLiteral("ProgramName のバージョン情報"));
    setFont(FormFont());
    setFixedSize(494, 224);

    imgAppIcon = new QLabel(this);
    imgAppIcon->setObjectName(QStringLiteral("imgAppIcon"));
    imgAppIcon->setGeometry(12, 12, 48, 48);
    imgAppIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblProductName = MakeLabel(this, "lblProductName", 72, 12, true);
    lblProductVersion = MakeLabel(this, "lblProductVersion", 72, 32);
    lblCompanyName = MakeLabel(this, "lblCompanyName", 72, 52);
    lblCopyright = MakeLabel(this, "lblCopyright", 72, 72);

    memAppendix = new QPlainTextEdit(this);
    memAppendix->setObjectName(QStringLiteral("memAppendix"));
    memAppendix->setGeometry(12, 108, 469, 103);
    memAppendix->setReadOnly(true);
    memAppendix->setLineWrapMode(QPlainTextEdit::NoWrap);
    memAppendix->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAppendix->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memAppendix->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    // The appendix takes the button colour as its base, so it looks like part of the dialog face
    // rather than an input box.
    QPalette face = memAppendix->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    memAppendix->setPalette(face);

    btnClose = MakeButton(this, "btnClose", QStringLiteral("閉じる(&C)"), 8);
    btnJumpToUserRegSite =
        MakeButton(this, "btnJumpToUserRegSite", QStringLiteral("ユーザー登録ページへ(&R)"), 40);
    btnContactSite =
        MakeButton(this, "btnContactSite", QStringLiteral("お問い合せフォームへ(&T)"), 72);
    setTabOrder(btnClose, btnJumpToUserRegSite);
    setTabOrder(btnJumpToUserRegSite, btnContactSite);

    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnJumpToUserRegSite, &QPushButton::clicked, this,
            [this] { btnJumpToUserRegSiteClick(); });
    connect(btnContactSite, &QPushButton::clicked, this, [this] { btnContactSiteClick(); });
}

void T_BLHBaseCommonAboutForm::SetEnableRegSite(bool value) {
    // Ignored while there is no register URL, so SetRegisterURL must come first. FormShow disables
    // the button again if the URL is still empty.
    if (!FRegisterURL.empty()) btnJumpToUserRegSite->setEnabled(value);
}

void T_BLHBaseCommonAboutForm::AddAppendix(const std::string& text) {
    QString lines = AnsiToQString(TrimBlanks(text));
    // CRLF becomes LF before lone CRs are replaced; otherwise "a\r\nb" would turn into "a\n\nb",
    // with an extra blank line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memAppendix->appendPlainText(lines);
}

void T_BLHBaseCommonAboutForm::OpenURL(const std::string& url) {
    // As with the shell, a page that does not open is not reported.
    try {
        // With no opener set, the call does nothing.
        if (FUrlOpener) FUrlOpener(QUrl(AnsiToQString(url)));
    } catch (...) {
    }
}

void T_BLHBaseCommonAboutForm::SetAppIconPicture(const QPixmap& picture) {
    if (picture.isNull()) {
        // A null pixmap clears the label, which FormShow then treats as having no icon.
        imgAppIcon->clear();
    } else {
        imgAppIcon->setPixmap(picture);
    }
}

void T_BLHBaseCommonAboutForm::SetLabelText(QLabel* label, const std::string& text) {
    label->setText(AnsiToQString(text));
    // Resized to fit the new text, since labels are placed by position and not by a layout.
    label->adjustSize();
}

void T_BLHBaseCommonAboutForm::DoShow() {
    try {
        FormShow();
    } catch (const std::exception& error) {
        ShowApplicationException(this, error);
    } catch (...) {
        ShowApplicationException(this);
    }
}

void T_BLHBaseCommonAboutForm::FormShow() {
    if (FRegisterURL.empty()) btnJumpToUserRegSite->setEnabled(false);
    if (TrimBlanks(QStringToAnsi(memAppendix->toPlainText())).empty()) {
        // With no appendix, the dialog is cut off just above it, at 108 − 1 = 107 pixels high
        // instead of 224.
        setFixedHeight(memAppendix->y() - 1);
        memAppendix->hide();
    }
    if (imgAppIcon->pixmap().isNull()) {
        imgAppIcon->hide();
        // Without an icon, the labels move left to x = 12, the icon's own left edge, and keep
        // their tops.
        for (QLabel* label : {lblProductName, lblProductVersion, lblCompanyName, lblCopyright}) {
            label->move(12, label->y());
        }
    }
}

void T_BLHBaseCommonAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, e.g. when a minimised window is
    // restored. Only shows the program asks for rerun the handler and recentre the dialog.
    if (event->spontaneous()) return;
    DoShow();
    // Centred after the show handler, which may have made the dialog shorter.
    if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

// Closing gives the reject result, the same as Esc.
void T_BLHBaseCommonAboutForm::btnCloseClick() { reject(); }

void T_BLHBaseCommonAboutForm::btnJumpToUserRegSiteClick() { OpenURL(FRegisterURL); }

void T_BLHBaseCommonAboutForm::btnContactSiteClick() { OpenURL(FInquiryURL); }

}  // namespace fendrake
