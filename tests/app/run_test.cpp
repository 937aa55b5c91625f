/*
 * Drives whole generation runs through the RunFixture against a SQLite dictionary seeded by a SQL
 * script. Each test queues answers on the scripted UI: files for the save dialog, confirmations
 * for the overwrite question, and a selection or a cancel. It then calls Run() and checks four
 * things: the TRunEnd it returns, the exact sequence of recorded UI calls, the bytes of the
 * written script, and what reached Fendrake.ini. The cursor history must show the hourglass being
 * reset to the default cursor, including on failures.
 */
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;

// Holds one table EMP with a single NOT NULL NUMBER column, one sequence whose maximum is the
// 27-digit value, and one PUBLIC synonym owned by DEMO. The tests below expect NOMAXVALUE for that
// sequence and DEMO.EMP for the synonym.
const char* kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('EMP','ID',1,'NUMBER',22,'N');
INSERT INTO USER_SEQUENCES VALUES ('SEQ_EMP',1,'999999999999999999999999999',1,'N','N',20,21);
INSERT INTO ALL_SYNONYMS VALUES ('PUBLIC','EMP','DEMO','EMP',NULL);
)sql";

class RunTest : public test::RunFixture {
  protected:
    // Defaults to kDictionary; UnhandledTypeRunTest passes this script with one more row appended.
    explicit RunTest(const std::string& sql = kDictionary) : RunFixture(sql) {}
};

// No selection dialog appears because wantsSelection is false. So the call list is exactly the
// save dialog, the finished message and the release.
TEST_F(RunTest, CompleteRunWritesEverySectionAndRemembersTheSettings) {
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"save", Message("info", "終了しました。"), "release"}));
    EXPECT_EQ(Setting("DBNAME"), snapshot_.Service());
    EXPECT_EQ(Setting("USERNAME"), "demo");
    EXPECT_EQ(session_.FUserName, "demo");
    const std::string script = test::ReadFileBytes(dir_ / "out.sql");
    size_t last = 0;
    // A banner must match a whole line because it is searched together with its CRLF. Offsets must
    // rise strictly from 0, so the sections appear in Sections() order and none sits at the very
    // start, where the header goes. Extra sections are left out of a run that shows no dialog, so
    // their banners must not appear at all.
    for (const TSectionInfo& info : Sections()) {
        if (info.IsExtra()) {
            EXPECT_EQ(script.find(info.banner), std::string::npos) << info.banner;
            continue;
        }
        const size_t at = script.find(std::string(info.banner) + "\r\n");
        ASSERT_NE(at, std::string::npos) << info.banner;
        EXPECT_GT(at, last) << info.banner;
        last = at;
    }
    // The double space between NOMAXVALUE and NOCYCLE is part of the expected text.
    EXPECT_NE(script.find("CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE "
                          "NOORDER CACHE 20;"),
              std::string::npos);
    // The lower-case user name finds DEMO's synonym.
    EXPECT_NE(script.find("CREATE PUBLIC SYNONYM EMP FOR DEMO.EMP;"), std::string::npos);
    // Exactly two changes are recorded: the hourglass for the run, then the default cursor when it
    // ends.
    EXPECT_EQ(cursor.history, (std::vector<TCursor>{crHourGlass, crDefault}));
}

// A writer commits between two sections: the script shows the dictionary as it was when
// the run began reading, every section of it.
TEST_F(RunTest, ReadsTheDictionaryAtOnePointInTime) {
    // In WAL mode the writer's commit goes through while the run reads.
    test::RunSqlOnFile(snapshot_.File(), "PRAGMA journal_mode = WAL;");
    // Each row would surface in a section at or after TableComments. The rows cover the comment
    // itself, a sequence and a procedure with its source. So a run that re-read the dictionary per
    // section would show at least one of them.
    const std::string later =
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_LATER',1,9,1,'N','N',0,1);"
        "INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE','later');"
        "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_LATER');"
        "INSERT INTO USER_SOURCE VALUES ('P_LATER','PROCEDURE',1,'PROCEDURE P_LATER IS BEGIN NULL; "
        "END;');";
    bool wrote = false;
    // The hook fires from SectionStarted and commits through a separate connection to the same
    // file. It does this only when the TableComments section starts.
    ui.whenSectionStarts = [&](TSection section) {
        if (section != TSection::TableComments) return;
        test::RunSqlOnFile(snapshot_.File(), later);
        wrote = true;
    };
    // Two answers are queued: the first run takes out.sql and the second takes again.sql.
    ui.files = {dir_ / "out.sql", dir_ / "again.sql"};
    ASSERT_EQ(Run(), TRunEnd::Completed);
    // This guards the absence checks below: if the hook never fired, the missing rows would prove
    // nothing.
    ASSERT_TRUE(wrote);
    const std::string script = test::ReadFileBytes(dir_ / "out.sql");
    // SEQ_EMP being present shows the sequences section was written. So SEQ_LATER is missing
    // because of when the data was read, not because the section was skipped.
    EXPECT_NE(script.find("SEQ_EMP"), std::string::npos);
    for (const char* after : {"SEQ_LATER", "later", "P_LATER"})
        EXPECT_EQ(script.find(after), std::string::npos) << after;

    // The next run reads what was committed.
    ui.whenSectionStarts = nullptr;
    ASSERT_EQ(Run(), TRunEnd::Completed);
    const std::string again = test::ReadFileBytes(dir_ / "again.sql");
    for (const char* after : {"SEQ_LATER", "later", "P_LATER"})
        EXPECT_NE(again.find(after), std::string::npos) << after;
}

TEST_F(RunTest, LogonFailureShowsTheProviderTextAndTouchesNothing) {
    // No database exists at this path, so logon through the "sqlite:" connection string fails.
    const std::string missing = (dir_ / "missing.db").string();
    EXPECT_EQ(Run("sqlite:" + missing), TRunEnd::LogonFailed);
    // Only the error is shown: no save dialog, no settings file, no output.
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_TRUE(ui.calls[0].starts_with(
        Message("error", "パスワードが間違っているか、データベースの設定に異常があります\r\n")));
    EXPECT_NE(ui.calls[0].find(missing), std::string::npos);
    EXPECT_EQ(ui.saveDialogs, 0);
    // No settings file appears, so settings are only written once logon has succeeded.
    EXPECT_FALSE(fs::exists(dir_ / "Fendrake.ini"));
    EXPECT_EQ(cursor.history, (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST_F(RunTest, CancelledSaveDialogEndsSilently) {
    // A nullopt answer is the save dialog being cancelled.
    ui.files = {std::nullopt};
    EXPECT_EQ(Run(), TRunEnd::SaveCancelled);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"save"});
    // Settings are not written when no output file has been chosen.
    EXPECT_FALSE(fs::exists(dir_ / "Fendrake.ini"));
    EXPECT_EQ(cursor.history.back(), crDefault);
}

// The confirmation says no, so the save dialog opens again and the second queued file is used. The
// old file keeps its bytes.
TEST_F(RunTest, RefusedOverwriteAsksForAnotherFile) {
    test::WriteFileBytes(dir_ / "old.sql", "keep me");
    ui.files = {dir_ / "old.sql", dir_ / "new.sql"};
    ui.confirmations = {false};
    EXPECT_EQ(Run(), TRunEnd::Completed);
    const std::string question =
        Message("confirm", "\"" + (dir_ / "old.sql").string() +
                               "\" は、既に存在します。\r\n上書きしてよろしいですか？");
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", question, "save",
                                                  Message("info", "終了しました。"), "release"}));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "old.sql"), "keep me");
    EXPECT_TRUE(fs::exists(dir_ / "new.sql"));
}

TEST_F(RunTest, AcceptedOverwriteReplacesTheFile) {
    test::WriteFileBytes(dir_ / "old.sql", "old content that is longer than nothing");
    ui.files = {dir_ / "old.sql"};
    ui.confirmations = {true};
    EXPECT_EQ(Run(), TRunEnd::Completed);
    // The replaced file begins with the script header, so the old content was not kept in front of
    // it.
    EXPECT_TRUE(test::ReadFileBytes(dir_ / "old.sql")
                    .starts_with("-- Script To Create Database Objects\r\n"));
}

// The settings are written before the failure on the chosen file. That is why DBNAME is set even
// though the run returns FileFailed.
TEST_F(RunTest, UndeletableFileShowsTheFileErrorAfterTheSettingsAreWritten) {
    // A directory that holds a file cannot be removed like a file.
    fs::create_directory(dir_ / "busy.sql");
    test::WriteFileBytes(dir_ / "busy.sql" / "inner", "x");
    ui.files = {dir_ / "busy.sql"};
    ui.confirmations = {true};
    EXPECT_EQ(Run(), TRunEnd::FileFailed);
    const std::string expected = Message(
        "error", "選択されたファイルは使用できません\r\n\r\n\"" + (dir_ / "busy.sql").string() +
                     "\"を削除できませんでした。\r\nファイルを使用しているアプリケーションが無いか"
                     "確認し、再度実行して下さい。");
    // The third call follows "save" and the confirmation of the overwrite.
    EXPECT_EQ(ui.calls.at(2), expected);
    EXPECT_EQ(Setting("DBNAME"), snapshot_.Service());
    EXPECT_TRUE(fs::exists(dir_ / "busy.sql" / "inner"));
    EXPECT_EQ(cursor.history.back(), crDefault);
}

TEST_F(RunTest, UncreatableFileShowsTheSystemReason) {
    // The parent directory does not exist, so creating the file fails. The error comes second,
    // after "save", and carries the reason as the run formats it.
    ui.files = {dir_ / "no-such-dir" / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::FileFailed);
    ASSERT_EQ(ui.calls.size(), 3u);
    EXPECT_TRUE(ui.calls[1].starts_with(
        Message("error", "選択されたファイルは使用できません\r\n\r\nI/O エラー (2)")))
        << ui.calls[1];
}

// The output file is created before the selection dialog opens, so cancelling leaves it empty. The
// release still follows "select", and USERNAME is already saved.
TEST_F(RunTest, CancelledSelectionLeavesAnEmptyFile) {
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = std::nullopt;
    EXPECT_EQ(Run(), TRunEnd::SelectionCancelled);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", "select", "release"}));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "out.sql"), "");
    EXPECT_EQ(Setting("USERNAME"), "demo");
    // A later run on the same file deletes and rewrites it.
    ui.calls.clear();
    // The empty file now exists, so this run asks to overwrite it. The queued true lets it delete
    // and rewrite the file.
    ui.files = {dir_ / "out.sql"};
    ui.confirmations = {true};
    ui.selection = DefaultSections();
    EXPECT_EQ(Run(), TRunEnd::Completed);
    EXPECT_NE(test::ReadFileBytes(dir_ / "out.sql"), "");
}

// An empty selection still completes the run. SkipLines drops the three opening header lines,
// leaving just the six-line target database block.
TEST_F(RunTest, ClearedSelectionWritesTheHeaderAlone) {
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = TSectionSet();
    EXPECT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(SkipLines(test::ReadFileBytes(dir_ / "out.sql"), 3),
              test::ScriptLines(
                  {" ", "-- Target Database Info. --------------------------------------------",
                   "--   Instance Name  : orcl", "--   Host Name      : dbhost01",
                   "--   Oracle Version : 19.0.0.0.0",
                   "-- ------------------------------------------------------------------"}));
    EXPECT_EQ(ui.calls.back(), "release");
}

// Nine lines are skipped: the three header lines plus the six-line target block. What remains must
// equal exactly the Tables opening and table, then the Sequences opening and sequence. So nothing
// else is written after them.
TEST_F(RunTest, EachGateStandsAlone) {
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection =
        TSectionSet().set(SectionIndex(TSection::Tables)).set(SectionIndex(TSection::Sequences));
    EXPECT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(
        SkipLines(test::ReadFileBytes(dir_ / "out.sql"), 9),
        test::OpeningOf(TSection::Tables) +
            test::ScriptLines({"CREATE TABLE EMP (", "  ID NUMBER NOT NULL", ")TABLESPACE USERS ",
                               "  PCTFREE 10;"}) +
            test::OpeningOf(TSection::Sequences) +
            test::ScriptLines(
                {"CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER "
                 "CACHE 20;"}));
}

// The extra sections' boxes start unticked, then as the last OK left them; a cancelled
// dialog changes nothing.
TEST_F(RunTest, TheDialogRemembersTheExtraSections) {
    const auto Option = [this](const std::string& key) {
        return settings_.ReadString("OPTIONS", key, "<none>");
    };
    TSectionSet withViews = DefaultSections();
    withViews.set(SectionIndex(TSection::Views));
    ui.wantsSelection = true;

    // First run: the dialog offers the defaults. The OK adds Views, so only VIEWS is written.
    ui.files = {dir_ / "first.sql"};
    ui.selection = withViews;
    ASSERT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(ui.offered, DefaultSections());
    EXPECT_EQ(Option("VIEWS"), "1");
    EXPECT_EQ(Option("FOREIGNKEYS"), "<none>");  // unchanged from unticked: not written
    EXPECT_NE(test::ReadFileBytes(dir_ / "first.sql").find(SectionInfo(TSection::Views).banner),
              std::string::npos);

    // The cancelled dialog still starts from the remembered Views box, and no option changes.
    ui.files = {dir_ / "cancelled.sql"};
    ui.selection = std::nullopt;
    ASSERT_EQ(Run(), TRunEnd::SelectionCancelled);
    EXPECT_EQ(ui.offered, withViews);
    EXPECT_EQ(Option("VIEWS"), "1");

    // This OK unticks every default and Views and ticks the two key sections. The dialog still
    // started from the first OK's choice.
    ui.files = {dir_ / "second.sql"};
    ui.selection = TSectionSet()
                       .set(SectionIndex(TSection::ForeignKeys))
                       .set(SectionIndex(TSection::GeneratedChecks));
    ASSERT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(ui.offered, withViews);
    EXPECT_EQ(Option("VIEWS"), "0");
    EXPECT_EQ(Option("FOREIGNKEYS"), "1");
    EXPECT_EQ(Option("GENERATEDCHECKS"), "1");
    EXPECT_EQ(Setting("USERNAME"), "demo");  // the other settings stay

    ui.files = {dir_ / "third.sql"};
    ui.selection = DefaultSections();
    ASSERT_EQ(Run(), TRunEnd::Completed);
    // Third run: the defaults are offered ticked again even though the last OK unticked them. Only
    // the extra boxes carry over.
    TSectionSet withKeys = DefaultSections();
    withKeys.set(SectionIndex(TSection::ForeignKeys)).set(SectionIndex(TSection::GeneratedChecks));
    EXPECT_EQ(ui.offered, withKeys);

    // Without a settings file (the command line) the dialog's stand-in starts from the sixteen.
    runSettings_ = nullptr;
    ui.files = {dir_ / "fourth.sql"};
    ASSERT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(ui.offered, DefaultSections());
}

TEST_F(RunTest, SettingsThatCannotBeWrittenEndTheRunWithTheGeneralError) {
    // The settings are written after the save dialog but before the output file is created. So
    // their failure leaves no out.sql behind.
    fs::create_directory(dir_ / "Fendrake.ini");  // a directory where the file should be
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    EXPECT_EQ(ui.calls.back(),
              Message("error", "出力中にエラーが発生しました。\r\n\r\n" +
                                   (dir_ / "Fendrake.ini").string() + " に書き込めません"));
    EXPECT_FALSE(fs::exists(dir_ / "out.sql"));
}

class UnhandledTypeRunTest : public RunTest {
  protected:
    // Appends an EMP column ADDR whose DATA_TYPE the run cannot map to a script type.
    UnhandledTypeRunTest()
        : RunTest(std::string(kDictionary) +
                  "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, "
                  "DATA_LENGTH) "
                  "VALUES ('EMP','ADDR',2,'ADDRESS_T',1);") {}
};

TEST_F(UnhandledTypeRunTest, FileEndsInsideTheTablesSection) {
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = DefaultSections();
    // The release comes before the error: the selection is released before the failure is shown.
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    EXPECT_EQ(
        ui.calls,
        (std::vector<std::string>{
            "save", "select", "release",
            Message("error", "出力中にエラーが発生しました。\r\n\r\nデータ型が推測できません！")}));
    const std::string script = test::ReadFileBytes(dir_ / "out.sql");
    // The file is cut right after the ID line and its comma. Lines already written stay, and
    // nothing of ADDR follows.
    EXPECT_TRUE(script.ends_with(test::OpeningOf(TSection::Tables) +
                                 "CREATE TABLE EMP (\r\n  ID NUMBER NOT NULL,\r\n"));
    EXPECT_EQ(cursor.history.back(), crDefault);
}

}  // namespace
}  // namespace fendrake
