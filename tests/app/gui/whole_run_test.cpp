// One generation run clicked through the main window, on a dictionary snapshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MainUnit.h"
#include "SelectObject.h"
#include "codepage.h"
#include "gui_test_support.h"
#include "inifile.h"
#include "snapshot.h"

namespace fendrake {
namespace {

using Message = test::TScriptedDialogs::Message;

// A dictionary snapshot with one instance row, one table EMP with a single NUMBER column ID, and
// one sequence EMP_SEQ. That is enough for the table and sequence sections to write something.
const char* kDictionary =
    "INSERT INTO \"V$INSTANCE\" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES "
    "('orcl','dbhost01','19.0.0.0.0');"
    "INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INITIAL_EXTENT, "
    "NEXT_EXTENT, "
    "MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES ('EMP','USERS',10,40,65536,65536,1,100,0);"
    "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, "
    "DATA_PRECISION, "
    "DATA_SCALE, NULLABLE, DATA_DEFAULT) VALUES ('EMP','ID',1,'NUMBER',22,10,0,'N',NULL);"
    "INSERT INTO USER_SEQUENCES (SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY, CYCLE_FLAG, "
    "ORDER_FLAG, "
    "CACHE_SIZE, LAST_NUMBER) VALUES ('EMP_SEQ',1,999999,1,'N','N',20,1);";

// Each section's banner heads its part of the script, so finding it or not shows whether the
// section was written.
std::string Banner(TSection section) { return std::string(SectionInfo(section).banner); }

// The snapshot is declared before window because window's constructor callback reads it. That
// callback writes the snapshot's service and SCOTT into the ini's USED section, and the reference
// members below then alias parts of window.
struct Session {
    Session()
        : snapshot(kDictionary), window([this](TIniFile& ini) {
              ini.WriteString("USED", "DBNAME", Utf8ToAnsi(snapshot.Service()));
              ini.WriteString("USED", "USERNAME", "SCOTT");
          }) {
        window.Show();
    }
    // Builds paths inside the window's temporary folder, the same folder that holds Fendrake.ini.
    QString Path(const char* name) const { return QString::fromStdString((dir / name).string()); }

    test::TestSnapshot snapshot;
    test::TTestMainForm window;
    test::TempDir& dir = window.dir;
    test::TScriptedDialogs& dialogs = window.dialogs;
    test::TScriptedSaveDialog*& svd = window.svd;
    std::unique_ptr<TMainForm>& form = window.form;
};

TEST(WholeRun, ClickedThroughWithSelection) {
    Session run;
    test::WriteFileBytes(run.dir / "old.sql", "old");
    // The existing file is refused, so the save dialog comes back; the new name needs no question.
    run.svd->answers = {run.Path("old.sql"), run.Path("new.sql")};
    // Only the question about old.sql is expected, and it is answered no.
    run.dialogs.confirmAnswers = {false};
    bool hourglassDuringRun = false;
    bool ownedByWindow = false;
    // Inspects the selection dialog while it is open, checking its owner and whether the wait
    // cursor is shown. It then unticks Sequences and presses OK.
    run.dialogs.modal = [&](QDialog& dialog) {
        auto* select = qobject_cast<TfrmSelect*>(&dialog);
        if (select == nullptr) return int{mrNone};
        ownedByWindow = select->parent() == run.form.get();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        hourglassDuringRun = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        test::ClickCheckBox(select->ckbSequence);
        QTest::mouseClick(select->btnCreateSQL, Qt::LeftButton);
        return select->result();
    };

    // Ticking the main window's selection box makes the run show the selection dialog; Return in
    // the password field starts the run.
    test::ClickCheckBox(run.form->ckbSelect);
    QTest::keyClicks(run.form->edtPassword, QStringLiteral("tiger"));
    QTest::keyClick(run.form->edtPassword, Qt::Key_Return);

    // Two save dialogs opened, one for each answer, because the first file was refused.
    EXPECT_EQ(run.svd->startedFrom.size(), 2u);
    EXPECT_EQ(run.dialogs.modalCount, 1);
    EXPECT_TRUE(ownedByWindow);
    EXPECT_TRUE(hourglassDuringRun);
    EXPECT_EQ(run.dialogs.messages,
              std::vector<Message>({
                  {TMessageKind::Confirmation,
                   QStringLiteral("\"") + run.Path("old.sql") +
                       QStringLiteral("\" は、既に存在します。\n上書きしてよろしいですか？")},
                  {TMessageKind::Information, QStringLiteral("終了しました。")},
              }));

    // old.sql keeps its content because overwriting was declined.
    EXPECT_EQ(test::ReadFileBytes(run.dir / "old.sql"), "old");
    const std::string script = test::ReadFileBytes(run.dir / "new.sql");
    // rfind from position 0 finds a match only at the very start, so this checks the script begins
    // with the header.
    EXPECT_EQ(script.rfind("-- Script To Create Database Objects\r\n", 0), 0u);
    EXPECT_NE(script.find(Banner(TSection::Tables)), std::string::npos);
    EXPECT_NE(script.find("CREATE TABLE EMP ("), std::string::npos);
    // Sequences was unticked in the dialog, so neither its banner nor EMP_SEQ appears. Privileges
    // was left ticked and still gets its banner, though the snapshot has no privileges.
    EXPECT_EQ(script.find(Banner(TSection::Sequences)), std::string::npos);
    EXPECT_EQ(script.find("EMP_SEQ"), std::string::npos);
    EXPECT_NE(script.find(Banner(TSection::Privileges)), std::string::npos);

    // The run writes the logon back: the service in the code page and the user name.
    const TIniFile ini(run.dir / "Fendrake.ini");
    EXPECT_EQ(ini.ReadString("USED", "DBNAME", ""), Utf8ToAnsi(run.snapshot.Service()));
    EXPECT_EQ(ini.ReadString("USED", "USERNAME", ""), "SCOTT");
    EXPECT_EQ(run.form->UserName(), "SCOTT");
    // Once the run ends, no selection dialog is left and the override cursor is removed.
    EXPECT_TRUE(run.form->findChildren<TfrmSelect*>().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WholeRun, WithoutSelectionEverySectionAndTheNextRunAgain) {
    Session run;
    // The same name twice, so the second run finds the first run's file and must ask before
    // overwriting.
    run.svd->answers = {run.Path("all.sql"), run.Path("all.sql")};
    // The single yes is for the second run; the first run's file does not exist yet, so that run
    // asks nothing.
    run.dialogs.confirmAnswers = {true};
    QTest::mouseClick(run.form->btnCreateSQL, Qt::LeftButton);
    const std::string first = test::ReadFileBytes(run.dir / "all.sql");
    for (const TSectionInfo& info : Sections()) {
        // The sixteen, and nothing of the sections written only when asked for.
        EXPECT_EQ(first.find(info.banner) != std::string::npos, !info.IsExtra()) << info.banner;
    }
    EXPECT_NE(first.find("EMP_SEQ"), std::string::npos);
    // With the selection box unticked, no selection dialog opens.
    EXPECT_EQ(run.dialogs.modalCount, 0);

    // The connection stays open between runs; the second run overwrites after the question.
    QTest::mouseClick(run.form->btnCreateSQL, Qt::LeftButton);
    // The three messages are finished, the overwrite question, and finished again.
    ASSERT_EQ(run.dialogs.messages.size(), 3u);
    EXPECT_EQ(run.dialogs.messages[1].kind, TMessageKind::Confirmation);
    EXPECT_EQ(run.dialogs.messages[2],
              (Message{TMessageKind::Information, QStringLiteral("終了しました。")}));
    // Both runs write from the same dictionary, so an equal size shows the file was replaced;
    // appending would have doubled it.
    EXPECT_EQ(test::ReadFileBytes(run.dir / "all.sql").size(), first.size());
}

TEST(WholeRun, SelectionCancelledLeavesAnEmptyFile) {
    Session run;
    run.svd->answers = {run.Path("cancelled.sql")};
    run.dialogs.modal = [](QDialog& dialog) {
        // Closing the dialog rejects it, as the close box would.
        dialog.close();
        return dialog.result();
    };
    run.form->ckbSelect->setChecked(true);
    QTest::mouseClick(run.form->btnCreateSQL, Qt::LeftButton);
    EXPECT_EQ(run.dialogs.modalCount, 1);
    EXPECT_TRUE(run.dialogs.messages.empty());
    // Cancelling the selection leaves the chosen file existing but empty, and shows no message at
    // all.
    EXPECT_EQ(test::ReadFileBytes(run.dir / "cancelled.sql"), "");
    EXPECT_TRUE(run.form->findChildren<TfrmSelect*>().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace fendrake
