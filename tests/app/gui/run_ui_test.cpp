/*
 * Tests the Qt adapter through which a run asks its questions. It covers choosing the output file,
 * confirming, reporting errors and information, reading whether sections are to be picked, and
 * showing the section-selection dialog. Fixture wires the adapter to scripted save-dialog and
 * message doubles, which replay queued answers and record what was shown, and to a real check box
 * under a real owner widget. The selection test checks the dialog's lifetime: SelectSections makes
 * a fresh dialog under the owner on each run, and Selection exposes it until ReleaseSelection
 * deletes it.
 */
#include "run_ui.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "SelectObject.h"
#include "codepage.h"
#include "exception.h"
#include "gui_test_support.h"

namespace fendrake {
namespace {

using Message = test::TScriptedDialogs::Message;

// Members are in dependency order. The owner comes before the check box it parents, and every
// double comes before ui, which is constructed from them and destroyed first.
struct Fixture {
    QWidget owner;
    QCheckBox ckbSelect{&owner};
    test::TScriptedSaveDialog svd;
    test::TScriptedDialogs dialogs;
    TQtRunUi ui{owner, svd, dialogs, ckbSelect};
};

TEST(RunUi, SaveDialogAnswers) {
    Fixture f;
    // Answers are used in order: the first call gets the non-ASCII path, and the second gets a
    // cancelled dialog, which ChooseOutputFile passes on as nullopt.
    f.svd.answers = {QStringLiteral("/tmp/出力.sql"), std::nullopt};
    EXPECT_EQ(f.ui.ChooseOutputFile(), std::filesystem::path("/tmp/出力.sql"));
    EXPECT_EQ(f.ui.ChooseOutputFile(), std::nullopt);
}

TEST(RunUi, MessagesAreConvertedFromTheCodePage) {
    Fixture f;
    // Confirm returns the queued answers in turn, true and then false.
    f.dialogs.confirmAnswers = {true, false};
    // Texts arrive as code-page bytes with CRLF line ends. The recorded messages show each one
    // decoded to Unicode with CRLF turned into LF, so the \r\n\r\n before X becomes two newlines,
    // while plain ASCII such as again passes through unchanged.
    EXPECT_TRUE(
        f.ui.Confirm(Ansi("\"/tmp/a.sql\" は、既に存在します。\r\n上書きしてよろしいですか？")));
    EXPECT_FALSE(f.ui.Confirm("again"));
    f.ui.ShowError(Ansi("出力中にエラーが発生しました。\r\n\r\nX"));
    f.ui.ShowInformation(Ansi("終了しました。"));
    EXPECT_EQ(
        f.dialogs.messages,
        std::vector<Message>({
            {TMessageKind::Confirmation,
             QStringLiteral("\"/tmp/a.sql\" は、既に存在します。\n上書きしてよろしいですか？")},
            {TMessageKind::Confirmation, QStringLiteral("again")},
            {TMessageKind::Error, QStringLiteral("出力中にエラーが発生しました。\n\nX")},
            {TMessageKind::Information, QStringLiteral("終了しました。")},
        }));
}

// WantsSelection reads the box each time it is asked, so a later tick is seen.
TEST(RunUi, WantsSelectionFollowsTheCheckBox) {
    Fixture f;
    EXPECT_FALSE(f.ui.WantsSelection());
    f.ckbSelect.setChecked(true);
    EXPECT_TRUE(f.ui.WantsSelection());
}

TEST(RunUi, SelectionDialogPerRunOwnedByTheWindow) {
    struct Case {
        const char* what;
        std::function<int(TfrmSelect&)> answer;
        std::optional<TSectionSet> result;
    };
    // The run offers the sixteen and the extra sections it remembers as ticked.
    TSectionSet offered = DefaultSections();
    // Views is an extra section, so offered differs from the defaults; startsAsOffered then shows
    // that the dialog starts from the set it is given, not from its own defaults.
    offered.set(SectionIndex(TSection::Views));
    TSectionSet withoutIndexes = offered;
    withoutIndexes.reset(SectionIndex(TSection::Indexes));
    const Case cases[] = {
        {"OK with a box cleared",
         [](TfrmSelect& d) {
             d.ckbIndex->setChecked(false);
             d.btnCreateSQL->click();
             return d.result();
         },
         withoutIndexes},
        {"OK untouched",
         [](TfrmSelect& d) {
             d.btnCreateSQL->click();
             return d.result();
         },
         offered},
        {"Cancel",
         [](TfrmSelect& d) {
             d.ckbIndex->setChecked(false);
             d.btnExit->click();
             return d.result();
         },
         std::nullopt},
        {"closed",
         [](TfrmSelect& d) {
             d.close();
             return d.result();
         },
         std::nullopt},
    };
    Fixture f;
    for (const Case& c : cases) {
        TfrmSelect* seen = nullptr;
        bool startsAsOffered = false;
        // Stands in for running the dialog modally. It rejects anything that is not a TfrmSelect
        // with mrNone, records whether the boxes start as offered, lets the case act, and returns
        // the dialog's result.
        f.dialogs.modal = [&](QDialog& dialog) {
            seen = qobject_cast<TfrmSelect*>(&dialog);
            if (seen == nullptr) return int{mrNone};
            startsAsOffered = seen->CheckedSections() == offered;
            return c.answer(*seen);
        };
        // OK yields the ticked set, while Cancel and the close box yield nullopt; either way the
        // dialog still exists afterwards, and Selection points at it.
        EXPECT_EQ(f.ui.SelectSections(offered), c.result) << c.what;
        ASSERT_NE(seen, nullptr) << c.what;
        EXPECT_EQ(seen, f.ui.Selection()) << c.what;
        EXPECT_EQ(seen->parent(), &f.owner) << c.what;
        EXPECT_TRUE(startsAsOffered) << c.what;  // a new dialog every run
        // QPointer turns null when its object is deleted, which shows that ReleaseSelection
        // destroys the dialog rather than only forgetting it.
        const QPointer<TfrmSelect> watch(seen);
        f.ui.ReleaseSelection();
        EXPECT_TRUE(watch.isNull()) << c.what;
        EXPECT_EQ(f.ui.Selection(), nullptr) << c.what;
    }
    // A release with no dialog held must do nothing, and no TfrmSelect may be left among the
    // owner's children.
    f.ui.ReleaseSelection();  // nothing made: nothing to do
    EXPECT_TRUE(f.owner.findChildren<TfrmSelect*>().isEmpty());
}

}  // namespace
}  // namespace fendrake
