// A run stopped by its user while it writes, and the progress it reports meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "run_fixture.h"

namespace fendrake {
namespace {

// Three one-column tables and one sequence: enough rows to stop between tables, and to count three
// rows for the tables section and one for sequences.
const char* kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('A','USERS',10), ('B','USERS',10), ('C','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('A','ID',1,'NUMBER',22,'N'), ('B','ID',1,'NUMBER',22,'N'), ('C','ID',1,'NUMBER',22,'N');
INSERT INTO USER_SEQUENCES VALUES ('SEQ_A',1,99,1,'N','N',20,21);
)sql";

// Stops once the condition holds; asked from the run as it goes.
struct TestStop : TRunStop {
    // Called on every StopRequested; an empty std::function throws std::bad_function_call, so each
    // test sets it before Run.
    std::function<bool()> when;
    bool StopRequested() const override { return when(); }
};

class RunStopTest : public test::RunFixture {
  protected:
    // The fixture's stop_ starts null; pointing it here makes every Run in these tests ask this
    // condition.
    RunStopTest() : RunFixture(kDictionary) { stop_ = &stop; }
    std::string StoppedMessage() const {
        return Message("info", "中断しました。\r\n\"" + (dir_ / "out.sql").string() +
                                   "\" には中断までに書き出した内容が残っています。");
    }
    TestStop stop;
};

TEST_F(RunStopTest, StoppedBeforeTheFirstLineLeavesTheEmptyFileAndSaysSo) {
    bool asked = false;
    stop.when = [&] { return asked; };
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = DefaultSections();
    // The flag flips while the sections are chosen, so the first check after the dialog stops the
    // run before even the header is written.
    ui.whileSelecting = [&] { asked = true; };
    EXPECT_EQ(Run(), TRunEnd::Stopped);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", "select", "release", StoppedMessage()}));
    EXPECT_EQ(test::ReadFileBytes(dir_ / "out.sql"), "");
    EXPECT_TRUE(ui.progress.empty());
    // The hourglass is put back to the default cursor even when the run is stopped.
    EXPECT_EQ(cursor.history, (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST_F(RunStopTest, StoppedAtARowKeepsTheLinesBeforeIt) {
    // Stopped at the tables section's first step to a next row: table A is begun, B never.
    stop.when = [&] { return ui.progress == std::vector<std::string>{"start:0"}; };
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::Stopped);
    // No "select" call here, since wantsSelection is left unset and no section dialog is shown.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", "release", StoppedMessage()}));
    const std::string script = test::ReadFileBytes(dir_ / "out.sql");
    EXPECT_NE(script.find("CREATE TABLE A ("), std::string::npos);
    EXPECT_EQ(script.find("CREATE TABLE B ("), std::string::npos);
    EXPECT_EQ(script.find("CREATE TABLE C ("), std::string::npos);
    // A's opening line is the last thing written: the stop came before its columns or table B.
    EXPECT_TRUE(script.ends_with("CREATE TABLE A (\r\n")) << script.substr(script.size() - 40);
}

TEST_F(RunStopTest, ProgressNamesEachWrittenSectionAndCountsTheRows) {
    stop.when = [] { return false; };
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection =
        TSectionSet().set(SectionIndex(TSection::Tables)).set(SectionIndex(TSection::Sequences));
    EXPECT_EQ(Run(), TRunEnd::Completed);
    const std::string tables = std::to_string(SectionIndex(TSection::Tables));
    const std::string sequences = std::to_string(SectionIndex(TSection::Sequences));
    // Only the chosen sections report progress, each as a start and then a written count: 3
    // tables, 1 sequence.
    EXPECT_EQ(ui.progress,
              (std::vector<std::string>{"start:" + tables, "written:" + tables + "=3",
                                        "start:" + sequences, "written:" + sequences + "=1"}));
    EXPECT_GE(ui.rows, 3u) << "the three column rows at least";
}

}  // namespace
}  // namespace fendrake
