/*
 * The main window collects a user name, password and service name, runs the script generation in
 * the background, and offers the about box and exit. The constructor builds the controls first,
 * then reads the settings file to refill the service and user names. FSession owns the connection
 * and queries that the public references point into. While a generation runs, FRunning points at
 * the running background object and the inputs are disabled. closeEvent and keyPressEvent read
 * that state, and a close asked for during a run is put off through FCloseAfterRun until the run
 * returns.
 */
#include "MainUnit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

#include "CAboutForm.h"
#include "background_run.h"
#include "connection.h"
#include "dialogs.h"
#include "dictionary_session.h"
#include "error_display.h"
#include "form_font.h"
#include "generation_run.h"
#include "ini_file_object.h"
#include "qt_ansi.h"
#include "query.h"
#include "run_ui.h"
#include "save_dialog.h"
#include "settings_location.h"
#include "utils.h"

namespace fendrake {
namespace {

// Section of the settings file that holds the last service name (DBNAME) and user name (USERNAME).
const char kSettingsSection[] = "USED";

// Shows each character of the password as "*", as the original edit does.
class TPasswordStyle : public QProxyStyle {
  public:
    // A proxy made with no base style passes every other hint on to the application's style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every edit has the same left edge and size and only the top differs, so the three stack at tops
// 8, 32 and 56.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int top) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(96, top, 154, 20);
    return edit;
}

// Labels sit 4 pixels below their edit's top, e.g. 12 for the user name edit at 8.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int top, int width,
                  QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(16, top, width, 12);
    label->setBuddy(buddy);  // without a buddy the label shows "&" literally
    return label;
}

// All buttons share the row at top 109, and the lefts 16, 96 and 176 space them 80 pixels apart.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 109, 75, 25);
    button->setAutoDefault(true);  // a focused button takes Enter
    return button;
}

}  // namespace

// FOwnDialogs is declared before FDialogs, so FDialogs can take the pointer it has just been
// given. When the options supply dialogs, FOwnDialogs stays null and the caller keeps ownership.
// The connection and query references bind to FSession's members, which is why FSession must be
// built first.
TMainForm::TMainForm(TMainFormOptions options)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      FSession(std::make_unique<TDictionarySession>()),
      Svd(options.saveDialog ? std::move(options.saveDialog) : std::make_unique<TQtSaveDialog>()),
      ADOConnection(FSession->ADOConnection),
      Qry(FSession->Qry),
      Qry2(FSession->Qry2),
      Qry3(FSession->Qry3),
      FOwnDialogs(options.dialogs ? nullptr : std::make_unique<TQtDialogs>()),
      FDialogs(options.dialogs ? options.dialogs : FOwnDialogs.get()) {
    // The controls must exist before FormCreate, which writes into the edits and sets the focus.
    CreateControls();
    try {
        FormCreate(options.settingsDir, options.userConfigDir);
    } catch (...) {
        FormDestroy();  // the destructor does not run for a failed construction
        throw;
    }
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::CreateControls() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("BRAMLOCH Fendrake"));
    setFont(FormFont());
    setFixedSize(268, 139);
    // Centred on the primary screen when there is one; with no screen the window keeps its default
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }

    btnCreateSQL = MakeButton(this, "btnCreateSQL", QStringLiteral("作成(&C)"), 16);
    btnCreateSQL->setDefault(true);

    Svd->SetDefaultExt(QStringLiteral("sql"));
    Svd->SetFilter({QStringLiteral("SQLスクリプト(*.sql)"),
                    QStringLiteral("テキストファイル(*.txt)"),
                    QStringLiteral("すべてのファイル(*.*)")});
    Svd->SetFilterIndex(1);

    edtServiceName = MakeEdit(this, "edtServiceName", 56);
    edtUserName = MakeEdit(this, "edtUserName", 8);
    edtPassword = MakeEdit(this, "edtPassword", 32);
    edtPassword->setEchoMode(QLineEdit::Password);
    // setStyle does not take ownership of the style, so the edit is made its parent and deletes
    // it.
    auto* passwordStyle = new TPasswordStyle;
    passwordStyle->setParent(edtPassword);
    edtPassword->setStyle(passwordStyle);

    lblServiceName = MakeLabel(this, "lblServiceName", QStringLiteral("サービス名(&N):"), 60, 75,
                               edtServiceName);
    lblUserName =
        MakeLabel(this, "lblUserName", QStringLiteral("ユーザー名(&U):"), 12, 78, edtUserName);
    lblPassword =
        MakeLabel(this, "lblPassword", QStringLiteral("パスワード(&P):"), 36, 71, edtPassword);

    frmAbout = new TCAboutForm(this);
    frmAbout->setObjectName(QStringLiteral("frmAbout"));
    frmAbout->SetUseVersionInfoFromFile(true);
    frmAbout->SetEnableRegSite(true);
    frmAbout->SetInquiryURL(kInquiryURL);
    frmAbout->SetRegisterURL(kRegisterURL);

    btnAbout = MakeButton(this, "btnAbout", QStringLiteral("&About ..."), 96);
    btnExit = MakeButton(this, "btnExit", QStringLiteral("終了(&X)"), 176);

    ckbSelect = new QCheckBox(QStringLiteral("出力対象を選択"), this);
    ckbSelect->setObjectName(QStringLiteral("ckbSelect"));
    ckbSelect->setGeometry(96, 84, 113, 17);
    ckbSelect->setChecked(false);

    // Tab order follows the screen from top to bottom (user 8, password 32, service 56), not the
    // order in which the edits were created.
    setTabOrder(edtUserName, edtPassword);
    setTabOrder(edtPassword, edtServiceName);
    setTabOrder(edtServiceName, btnCreateSQL);
    setTabOrder(btnCreateSQL, btnAbout);
    setTabOrder(btnAbout, btnExit);
    setTabOrder(btnExit, ckbSelect);

    connect(btnCreateSQL, &QPushButton::clicked, this, [this] { btnCreateSQLClick(); });
    connect(btnAbout, &QPushButton::clicked, this, [this] { btnAboutClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TMainForm::FormCreate(const QString& settingsDir, const QString& userConfigDir) {
    // Empty options fall back to the program's directory and the user config directory, and both
    // feed the settings file path.
    const QString programDir =
        settingsDir.isEmpty() ? QCoreApplication::applicationDirPath() : settingsDir;
    FIniFile = new TIniFileObject(std::filesystem::path(
        SettingsFilePath(programDir, userConfigDir.isEmpty() ? UserConfigDir() : userConfigDir)
            .toStdString()));
    const std::string serviceName = FIniFile->ReadString(kSettingsSection, "DBNAME", "");
    // With no stored service name, the user name is not restored either, and typing starts at the
    // top field.
    if (serviceName.empty()) {
        edtUserName->setFocus();
        return;
    }
    // Shown from their start, as an edit shows a text put into it.
    edtServiceName->setText(AnsiToQString(serviceName));
    edtServiceName->setCursorPosition(0);
    edtUserName->setText(AnsiToQString(FIniFile->ReadString(kSettingsSection, "USERNAME", "")));
    edtUserName->setCursorPosition(0);
    edtPassword->clear();
    edtPassword->setFocus();  // only the password is left to type before Enter
}

void TMainForm::FormDestroy() { FreeAndNilNested(FIniFile); }

const std::string& TMainForm::UserName() const { return FSession->FUserName; }

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Enter in an edit or the check box runs the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        btnCreateSQL->isEnabled()) {
        // Accepted so the key goes no further. During a run the button is disabled, so Enter falls
        // through to the base handler.
        event->accept();
        btnCreateSQL->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMainForm::btnCreateSQLClick() {
    // A click that arrives while a run is active is ignored.
    if (FRunning != nullptr) return;
    // The boxes as they stand when the run starts; they cannot change while it runs.
    const std::string userName = QStringToAnsi(edtUserName->text());
    const std::string password = QStringToAnsi(edtPassword->text());
    const std::string serviceName = QStringToAnsi(edtServiceName->text());
    // Taken before disabling, since disabling the focused control moves focus away; it is restored
    // after the run.
    QWidget* focus = focusWidget();
    SetInputEnabled(false);
    try {
        TQtRunUi ui(*this, *Svd, *FDialogs, *ckbSelect);
        TBackgroundRun background(*this, ui, *FDialogs);
        // FRunning points at an object on the stack and is cleared on every path out of the try.
        // closeEvent reads it while Execute is running.
        FRunning = &background;
        // The lambda takes the three strings by reference; they outlive it because Execute returns
        // before this function does.
        background.Execute([&](TRunUi& runUi, const TRunStop& stop) {
            TGenerationRun run(runUi, TRunContext{*FSession, FIniFile, &stop});
            return run.Execute(userName, password, serviceName);
        });
        FRunning = nullptr;
    } catch (const std::exception& error) {
        FRunning = nullptr;
        // Reset before the error box appears, so the box is not shown under whatever cursor the
        // run set.
        SetDefaultCursor();
        ShowApplicationException(this, error);
    } catch (...) {
        FRunning = nullptr;
        SetDefaultCursor();
        ShowApplicationException(this);
    }
    SetInputEnabled(true);
    if (focus != nullptr) focus->setFocus();
    // A close asked for during the run, and agreed to through AskToStop, is carried out now. With
    // FRunning null, this close goes straight through closeEvent.
    if (FCloseAfterRun) {
        FCloseAfterRun = false;
        close();
    }
}

void TMainForm::SetInputEnabled(bool enabled) {
    // All of them, the exit button too: a focused button would take an impatient Enter.
    // The close box still asks whether to stop.
    for (QWidget* control :
         std::initializer_list<QWidget*>{edtUserName, edtPassword, edtServiceName, btnCreateSQL,
                                         btnAbout, btnExit, ckbSelect}) {
        control->setEnabled(enabled);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (FRunning == nullptr) {
        QWidget::closeEvent(event);
        return;
    }
    // The window stays open while a run is going. If the user chooses to stop, btnCreateSQLClick
    // repeats the close once Execute returns.
    event->ignore();
    if (FRunning->AskToStop()) FCloseAfterRun = true;
}

void TMainForm::btnAboutClick() {
    try {
        // Errors from the about box are reported here instead of leaving the click handler.
        frmAbout->Execute();
    } catch (const std::exception& error) {
        ShowApplicationException(this, error);
    } catch (...) {
        ShowApplicationException(this);
    }
}

void TMainForm::btnExitClick() { close(); }

}  // namespace fendrake
