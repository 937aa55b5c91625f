/*
 * Checks the main window as the user meets it: layout, controls, tab order, accelerators, loading
 * settings, the components the run uses, Enter starting a run, closing, and the About box. Each
 * test builds a test::TTestMainForm, whose settings file lives in a temporary directory and whose
 * dialogs and save dialog are scripted. Show() is called where focus, keys or activation matter,
 * because those need an active window. Cases share a loop but build a fresh window each time, so
 * no state carries over between them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include "BLHGUICommonAboutForm.h"
#include "CAboutForm.h"
#include "MainUnit.h"
#include "codepage.h"
#include "connection.h"
#include "exception.h"
#include "gui_test_support.h"
#include "ini_file_object.h"
#include "query.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::TempDir;
using test::TScriptedDialogs;

using Window = test::TTestMainForm;

// Returns a fixed marker for widgets without text, so a wrong class shows up as a text mismatch
// too.
QString TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return QStringLiteral("<no text>");
}

// Minimum size equal to maximum size, plus no minimize or maximize buttons, keeps the window at a
// fixed 268×139. It is placed so its center is the primary screen's center.
TEST(MainForm, WindowAsDesigned) {
    Window w;
    const TMainForm& form = *w.form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("BRAMLOCH Fendrake"));
    EXPECT_EQ(form.size(), QSize(268, 139));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(form.font().pixelSize(), 12);
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("BRAMLOCH Fendrake"));
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

// Geometry is in pixels relative to the form. The buddies tie each label's & accelerator to its
// edit.
TEST(MainForm, ControlsAsDesigned) {
    struct Case {
        const char* name;
        const char* metaClass;
        QString text;
        QRect geometry;
    };
    const Case cases[] = {
        {"lblUserName", "QLabel", QStringLiteral("ユーザー名(&U):"), QRect(16, 12, 78, 12)},
        {"lblPassword", "QLabel", QStringLiteral("パスワード(&P):"), QRect(16, 36, 71, 12)},
        {"lblServiceName", "QLabel", QStringLiteral("サービス名(&N):"), QRect(16, 60, 75, 12)},
        {"edtUserName", "QLineEdit", QString(), QRect(96, 8, 154, 20)},
        {"edtPassword", "QLineEdit", QString(), QRect(96, 32, 154, 20)},
        {"edtServiceName", "QLineEdit", QString(), QRect(96, 56, 154, 20)},
        {"btnCreateSQL", "QPushButton", QStringLiteral("作成(&C)"), QRect(16, 109, 75, 25)},
        {"btnAbout", "QPushButton", QStringLiteral("&About ..."), QRect(96, 109, 75, 25)},
        {"btnExit", "QPushButton", QStringLiteral("終了(&X)"), QRect(176, 109, 75, 25)},
        {"ckbSelect", "QCheckBox", QStringLiteral("出力対象を選択"), QRect(96, 84, 113, 17)},
    };
    Window w;
    for (const Case& c : cases) {
        const QWidget* widget = w.form->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_STREQ(widget->metaObject()->className(), c.metaClass) << c.name;
        EXPECT_EQ(TextOf(widget), c.text) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    EXPECT_FALSE(w.form->ckbSelect->isChecked());
    EXPECT_TRUE(w.form->btnCreateSQL->isDefault());
    EXPECT_EQ(w.form->lblUserName->buddy(), w.form->edtUserName);
    EXPECT_EQ(w.form->lblPassword->buddy(), w.form->edtPassword);
    EXPECT_EQ(w.form->lblServiceName->buddy(), w.form->edtServiceName);
}

// Follows nextInFocusChain from the user name edit and keeps only widgets that take Tab focus. The
// 20-entry limit stops the loop if the chain never returns to the start.
TEST(MainForm, TabOrder) {
    Window w;
    QStringList order;
    QWidget* widget = w.form->edtUserName;
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != w.form->edtUserName && order.size() < 20);
    EXPECT_EQ(order, QStringList({"edtUserName", "edtPassword", "edtServiceName", "btnCreateSQL",
                                  "btnAbout", "btnExit", "ckbSelect"}));
}

TEST(MainForm, PasswordShowsStars) {
    Window w;
    QLineEdit& edit = *w.form->edtPassword;
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    // The style's password character must be '*', so the five letters of "tiger" show as five
    // stars, while text() keeps the real value.
    EXPECT_EQ(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit), '*');
    edit.setText(QStringLiteral("tiger"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("*****"));
    EXPECT_EQ(edit.text(), QStringLiteral("tiger"));
}

// Each Alt key press goes to whichever widget has focus now. The order P, N, U moves focus away
// from the previous target every time, so no step passes without focus moving.
TEST(MainForm, AcceleratorsFocusTheirEdits) {
    Window w;
    w.Show();
    const std::pair<Qt::Key, QWidget*> cases[] = {
        {Qt::Key_P, w.form->edtPassword},
        {Qt::Key_N, w.form->edtServiceName},
        {Qt::Key_U, w.form->edtUserName},
    };
    for (const auto& [key, target] : cases) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), target) << target->objectName().toStdString();
    }
}

// The service name comes only from DBNAME in the USED section. The user name is filled only when
// that service name is non-empty. Focus goes to the password when a service is known, otherwise to
// the user name. For example, "user name without service name" writes SCOTT yet shows an empty
// user.
TEST(MainForm, FormCreateFillsFromTheSettings) {
    struct Case {
        const char* what;
        std::function<void(TIniFile&)> settings;
        QString service;
        QString user;
        const char* focus;
    };
    const Case cases[] = {
        {"no settings file", {}, QString(), QString(), "edtUserName"},
        {"user name without service name",
         [](TIniFile& ini) { ini.WriteString("USED", "USERNAME", "SCOTT"); }, QString(), QString(),
         "edtUserName"},
        {"empty service name",
         [](TIniFile& ini) {
             ini.WriteString("USED", "DBNAME", "");
             ini.WriteString("USED", "USERNAME", "SCOTT");
         },
         QString(), QString(), "edtUserName"},
        {"service name in another section",
         [](TIniFile& ini) { ini.WriteString("OTHER", "DBNAME", "ORCL"); }, QString(), QString(),
         "edtUserName"},
        {"both keys",
         [](TIniFile& ini) {
             ini.WriteString("USED", "DBNAME", "ORCL");
             // Written through Ansi and expected back as 山田, so the form must decode the file's
             // code page when reading.
             ini.WriteString("USED", "USERNAME", Ansi("山田"));
         },
         QStringLiteral("ORCL"), QStringLiteral("山田"), "edtPassword"},
        {"service name alone", [](TIniFile& ini) { ini.WriteString("USED", "DBNAME", "ORCL"); },
         QStringLiteral("ORCL"), QString(), "edtPassword"},
    };
    for (const Case& c : cases) {
        Window w(c.settings);
        w.Show();
        EXPECT_EQ(w.form->edtServiceName->text(), c.service) << c.what;
        EXPECT_EQ(w.form->edtUserName->text(), c.user) << c.what;
        EXPECT_EQ(w.form->edtPassword->text(), QString()) << c.what;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.what;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus))
            << c.what;
        EXPECT_EQ(w.form->IniFile()->FileName(), w.dir / "Fendrake.ini") << c.what;
    }
}

// Without a settingsDir option, the settings file is Fendrake.ini in the executable's directory.
TEST(MainForm, SettingsFileSitsBesideTheProgram) {
    TMainFormOptions options;
    TScriptedDialogs dialogs;
    options.dialogs = &dialogs;
    TMainForm form(std::move(options));
    EXPECT_EQ(QString::fromStdString(form.IniFile()->FileName().string()),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Fendrake.ini"));
}

TEST(MainForm, ComponentsAsTheRunNeedsThem) {
    Window w;
    const TMainForm& form = *w.form;
    EXPECT_EQ(form.Svd->DefaultExt(), QStringLiteral("sql"));
    EXPECT_EQ(form.Svd->Filter(), QStringList({QStringLiteral("SQLスクリプト(*.sql)"),
                                               QStringLiteral("テキストファイル(*.txt)"),
                                               QStringLiteral("すべてのファイル(*.*)")}));
    EXPECT_EQ(form.Svd->FilterIndex(), 1);
    EXPECT_FALSE(form.Svd->OverwritePrompt());

    // The query's lines joined with CRLF must equal the catalogue's Oracle text for primary keys
    // exactly.
    EXPECT_EQ(form.Qry2.SQL.Join("\r\n"),
              CatalogueStatement(TStatementId::PrimaryKeys).Text(TSqlDialect::Oracle));
    EXPECT_FALSE(form.ADOConnection.Connected());

    EXPECT_TRUE(form.frmAbout->UseVersionInfoFromFile());
    EXPECT_TRUE(form.frmAbout->EnableRegSite());
    EXPECT_EQ(form.frmAbout->InquiryURL(), TMainForm::kInquiryURL);
    EXPECT_EQ(form.frmAbout->RegisterURL(), TMainForm::kRegisterURL);
    EXPECT_EQ(form.frmAbout->parent(), &form);
}

TEST(MainForm, EnterStartsTheRun) {
    // A good logon goes on to the save dialog, which the script cancels; a bad one
    // shows the logon error and never reaches it.
    test::TestSnapshot snapshot("");
    struct Case {
        const char* what;
        std::string service;
        const char* focus;
        int saveDialogs;
        size_t messages;
    };
    const Case cases[] = {
        {"from the password", snapshot.Service(), "edtPassword", 1, 0},
        {"from the user name", snapshot.Service(), "edtUserName", 1, 0},
        {"from the check box", snapshot.Service(), "ckbSelect", 1, 0},
        {"on the create button", snapshot.Service(), "btnCreateSQL", 1, 0},
        {"no such database", "sqlite:" + (TempDir().Path() / "none" / "x.db").string(),
         "edtPassword", 0, 1},
    };
    for (const Case& c : cases) {
        Window w([&](TIniFile& ini) {
            ini.WriteString("USED", "DBNAME", Utf8ToAnsi(c.service));
            ini.WriteString("USED", "USERNAME", "SCOTT");
        });
        w.Show();
        QWidget* focus = w.form->findChild<QWidget*>(QString::fromLatin1(c.focus));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        // One save dialog showing means the logon worked and the run began; the script then
        // cancels it.
        EXPECT_EQ(w.svd->startedFrom.size(), static_cast<size_t>(c.saveDialogs)) << c.what;
        ASSERT_EQ(w.dialogs.messages.size(), c.messages) << c.what;
        if (c.messages > 0) {
            EXPECT_EQ(w.dialogs.messages[0].kind, TMessageKind::Error);
            EXPECT_TRUE(w.dialogs.messages[0].text.startsWith(
                QStringLiteral("パスワードが間違っているか、データベースの設定に異常があります\n")))
                << w.dialogs.messages[0].text.toStdString();
        }
        // The hourglass must be gone after both the cancelled run and the failed logon.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
    }
}

TEST(MainForm, ExitButtonAndCloseBoxCloseTheWindow) {
    const std::pair<const char*, std::function<void(TMainForm&)>> cases[] = {
        {"btnExit", [](TMainForm& form) { QTest::mouseClick(form.btnExit, Qt::LeftButton); }},
        {"close box", [](TMainForm& form) { EXPECT_TRUE(form.close()); }},
    };
    for (const auto& [what, action] : cases) {
        Window w;
        w.Show();
        // WA_QuitOnClose means closing this window can end the application's event loop.
        EXPECT_TRUE(w.form->testAttribute(Qt::WA_QuitOnClose)) << what;
        action(*w.form);
        EXPECT_FALSE(w.form->isVisible()) << what;
    }
}

// The hook reads the About form while it is modal and closes it with its own button. The QPointer
// turns null once that widget is deleted, which shows the form did not outlive the click.
TEST(MainForm, AboutButtonShowsTheProgramsVersion) {
    Window w;
    w.Show();
    QString title;
    QString version;
    bool registration = false;
    QPointer<QWidget> shown;
    test::OnNextModal([&](QWidget& modal) {
        shown = &modal;
        auto* about = qobject_cast<T_BLHGUICommonAboutForm*>(&modal);
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        version = about->lblProductVersion->text();
        registration = about->btnJumpToUserRegSite->isEnabled();
        about->btnClose->click();
    });
    QTest::mouseClick(w.form->btnAbout, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Fendrake のバージョン情報"));
    // Compared with FENDRAKE_TEST_FILE_VERSION, so the label shows the version taken from the file
    // and not a fixed text.
    EXPECT_EQ(version, QStringLiteral(FENDRAKE_TEST_FILE_VERSION));
    EXPECT_TRUE(registration);
    EXPECT_TRUE(shown.isNull()) << "the about box outlived Execute";
}

}  // namespace
}  // namespace fendrake
