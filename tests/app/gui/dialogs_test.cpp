/*
 * Tests the Qt-backed dialog pieces: message boxes made by MakeMessageBox and answered through
 * TQtDialogs, the screen cursor helpers, and the save dialog. A blocking call opens a modal
 * dialog, so each test queues its user action with test::OnNextModal beforehand. That action runs
 * inside the dialog's own event loop and lets the call return. Tests that push override cursors
 * restore or clear them before they end, so later tests start with none.
 */
#include "dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "gui_test_support.h"
#include "save_dialog.h"
#include "screen_cursor.h"
#include "snapshot.h"
#include "utils.h"

namespace fendrake {
namespace {

// Collects texts in the order box.buttons() gives them; callers sort them, so only the set of
// texts is compared.
QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) texts << button->text();
    return texts;
}

// For each message kind, checks the caption, icon, text format, button texts and which buttons
// Enter and Esc pick. Only the confirmation box has two buttons, with yes as the default and no as
// the escape.
TEST(MessageBoxes, KindsAsTheRunShowsThem) {
    struct Case {
        TMessageKind kind;
        QString caption;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
        QString escapeButton;
    };
    const Case cases[] = {
        {TMessageKind::Error, QStringLiteral("エラー"), QMessageBox::Critical, {"OK"}, "OK", "OK"},
        {TMessageKind::Confirmation,
         QStringLiteral("確認"),
         QMessageBox::Question,
         {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")},
         QStringLiteral("はい(&Y)"),
         QStringLiteral("いいえ(&N)")},
        {TMessageKind::Information,
         QStringLiteral("情報"),
         QMessageBox::Information,
         {"OK"},
         "OK",
         "OK"},
    };
    for (const Case& c : cases) {
        const auto box = MakeMessageBox(c.kind, QStringLiteral("line 1\nline 2"), nullptr);
        const std::string what = c.caption.toStdString();
        EXPECT_EQ(box->windowTitle(), c.caption) << what;
        EXPECT_EQ(box->icon(), c.icon) << what;
        EXPECT_EQ(box->text(), QStringLiteral("line 1\nline 2")) << what;
        // Plain text, so the newline in the message is shown as a line break and the text is never
        // read as markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << what;
        QStringList buttons = ButtonTexts(*box);
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected) << what;
        // ASSERT ends this test before a null button would be dereferenced below.
        ASSERT_NE(box->defaultButton(), nullptr) << what;
        EXPECT_EQ(box->defaultButton()->text(), c.defaultButton) << what;
        ASSERT_NE(box->escapeButton(), nullptr) << what;
        EXPECT_EQ(box->escapeButton()->text(), c.escapeButton) << what;
    }
}

TEST(MessageBoxes, ConfirmationAnswers) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool yes;
    };
    // Builds an answer that clicks every button whose text matches, including its accelerator
    // marker.
    auto click = [](const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == text) QTest::mouseClick(button, Qt::LeftButton);
            }
        };
    };
    // Enter picks the default button (yes). Esc and the close box both count as no, like the
    // escape button.
    const Case cases[] = {
        {"yes", click(QStringLiteral("はい(&Y)")), true},
        {"no", click(QStringLiteral("いいえ(&N)")), false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"close box", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const Case& c : cases) {
        // Set by the hook, so a case cannot pass because Confirm returned without ever showing a
        // box.
        bool answered = false;
        test::OnNextModal([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            answered = true;
            c.answer(*box);
        });
        TQtDialogs dialogs;
        EXPECT_EQ(dialogs.Confirm(nullptr, QStringLiteral("?")), c.yes) << c.what;
        EXPECT_TRUE(answered) << c.what;
    }
}

// While an information box is open, no override cursor may show, even if the run had set the
// hourglass. When the box closes, the wait cursor must come back unchanged.
TEST(MessageBoxes, TheOrdinaryCursorWhileOpen) {
    SetHourGlassCursor();  // the program's screen cursor, as the run sets it
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // Left empty if the hook never ran, which makes it differ from false.
    std::optional<bool> overriddenDuring;
    test::OnNextModal([&](QWidget& modal) {
        overriddenDuring = QGuiApplication::overrideCursor() != nullptr;
        modal.close();
    });
    TQtDialogs().ShowInformation(nullptr, QStringLiteral("done"));
    EXPECT_EQ(overriddenDuring, std::optional<bool>(false));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Clears the hourglass so later tests start with no override cursor.
    SetDefaultCursor();
}

// Setting the hourglass twice pushes only one entry, because a single restore leaves no override
// cursor. crDefault removes every entry, including cursors pushed by other code.
TEST(ScreenCursor, HourglassDoesNotStackAndDefaultClearsEverything) {
    TQtScreenCursor screen;
    screen.SetCursor(crHourGlass);
    screen.SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Another cursor set first is replaced, and the default removes all of them.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    screen.SetCursor(crHourGlass);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// While the scope lives, no override cursor shows. When it ends, the stack is back exactly as
// before: first WaitCursor, then CrossCursor after one restore, then none after a second.
TEST(ScreenCursor, ModalScopeShowsTheDefaultAndRestores) {
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const TModalCursorScope scope;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Configures the dialog as the main form configures its component. The filter index is 1-based: 1
// selects the .sql filter, and the .txt filter reads back as 2.
TQtSaveDialog ConfiguredSaveDialog() {
    TQtSaveDialog svd;
    svd.SetDefaultExt(QStringLiteral("sql"));
    svd.SetFilter({QStringLiteral("SQLスクリプト(*.sql)"),
                   QStringLiteral("テキストファイル(*.txt)"),
                   QStringLiteral("すべてのファイル(*.*)")});
    svd.SetFilterIndex(1);
    return svd;
}

TEST(SaveDialog, ConfiguredFromTheComponent) {
    const TQtSaveDialog svd = ConfiguredSaveDialog();
    const auto dialog = svd.MakeDialog(nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("sql"));
    EXPECT_EQ(dialog->nameFilters(), svd.Filter());
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("SQLスクリプト(*.sql)"));
    // Overwrite confirmation is off, matching the form's OverwritePrompt of false.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

// After a file is accepted under the .txt filter, FilterIndex reads 2. The next showing opens in
// that file's directory with the same filter.
TEST(SaveDialog, ChosenFileIsRememberedForTheNextShowing) {
    test::TempDir dir;
    const QString chosen = QString::fromStdString((dir / "script.sql").string());
    TQtSaveDialog svd = ConfiguredSaveDialog();

    test::OnNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(QStringLiteral("テキストファイル(*.txt)"));
        dialog->selectFile(chosen);
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    ASSERT_TRUE(svd.Execute(nullptr));
    EXPECT_EQ(svd.FileName(), chosen);
    EXPECT_EQ(svd.FilterIndex(), 2);

    QString startDirectory;
    QString startFilter;
    test::OnNextModal([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        startDirectory = dialog->directory().absolutePath();
        startFilter = dialog->selectedNameFilter();
        dialog->reject();
    });
    // A rejected dialog makes Execute return false.
    EXPECT_FALSE(svd.Execute(nullptr));
    EXPECT_EQ(startDirectory, QString::fromStdString(dir.Path().string()));
    EXPECT_EQ(startFilter, QStringLiteral("テキストファイル(*.txt)"));
    EXPECT_EQ(svd.FileName(), chosen);  // a cancelled showing keeps the last choice
}

}  // namespace
}  // namespace fendrake
