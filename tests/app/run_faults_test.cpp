// The generation run when things go wrong: a full disk, an output name that is not a
// regular file or cannot be created, settings that cannot be written, a dictionary that
// goes away or lacks a view, hostile typed values, text the code page cannot hold and
// very large values. Each ends with the message and the files the run promises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "case_name.h"
#include "fault_support.h"
#include "odbc_ini.h"
#include "run_fixture.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using test::ReadFileBytes;

[[maybe_unused]] const bool kOdbcIni = test::UseOdbcIni(FENDRAKE_SQLITE_ODBC_DRIVER);

const std::string kHeaderStart = "-- Script To Create Database Objects\r\n";
const std::string kGeneralError = "出力中にエラーが発生しました。\r\n\r\n";
const std::string kFileError = "選択されたファイルは使用できません\r\n\r\n";

// DEMO's objects, a synonym on HR's that DEMO's run must never pick up, and a package
// larger than the script file's 64 KiB buffer, so that a full disk can show in a write.
const std::string kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('EMP','ID',1,'NUMBER',22,'N');
INSERT INTO USER_COL_COMMENTS VALUES ('EMP','ID','key');
INSERT INTO USER_SEQUENCES VALUES ('SEQ_EMP',1,500,1,'N','N',0,1);
INSERT INTO ALL_SYNONYMS VALUES ('PUBLIC','EMP','DEMO','EMP',NULL), ('PUBLIC','JOBS','HR','JOBS',NULL);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800)
INSERT INTO USER_SOURCE SELECT 'PKG_BIG', 'PACKAGE', i, '  -- ' || hex(zeroblob(40)) || char(10) FROM n;
)sql";

class RunFaultsTest : public test::RunFixture {
  protected:
    explicit RunFaultsTest(const std::string& sql = kDictionary) : RunFixture(sql) {}

    void ExpectSettingsWritten() {
        EXPECT_EQ(Setting("DBNAME"), snapshot_.Service());
        EXPECT_EQ(Setting("USERNAME"), "demo");
    }
    bool ShowedCompletion() const {
        for (const std::string& call : ui.calls)
            if (call.starts_with("info:")) return true;
        return false;
    }
};

// --- A full disk ----------------------------------------------------------------------

struct DiskCase {
    const char* name;
    rlim_t limit;
    TSectionSet sections;
};

class FullDiskRunTest : public RunFaultsTest, public ::testing::WithParamInterface<DiskCase> {};

TEST_P(FullDiskRunTest, ShowsTheSystemErrorAndKeepsWhatFitted) {
    const DiskCase& c = GetParam();
    std::optional<test::FileSizeLimit> limit;
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = c.sections;
    // Only the script's own writes meet the limit: the settings are written by now.
    ui.whileSelecting = [&] { limit.emplace(c.limit); };
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    limit.reset();
    EXPECT_EQ(ui.calls, (std::vector<std::string>{
                            "save", "select", "release",
                            Message("error", kGeneralError + test::IoErrorText(EFBIG))}));
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    EXPECT_EQ(script.size(), c.limit);
    EXPECT_TRUE(script.starts_with(kHeaderStart));
    ExpectSettingsWritten();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FullDiskRunTest,
    ::testing::Values(
        // Several kilobytes of script: the failure comes from a write.
        DiskCase{"InAWrite", 1000, DefaultSections()},
        // The header alone stays in the stdio buffer: the failure comes at close.
        DiskCase{"AtClose", 200, TSectionSet()}),
    test::CaseName());

// --- An output name that is not a regular file -----------------------------------------

class SpecialOutputRunTest : public RunFaultsTest,
                             public ::testing::WithParamInterface<test::SpecialEntry> {};

TEST_P(SpecialOutputRunTest, IsRefusedWithoutDeletingAnything) {
    const fs::path output = dir_ / "out.sql";
    if (!GetParam().make(output)) GTEST_SKIP() << "this process may not make a " << GetParam().name;
    const std::string before = test::Describe(output);
    ui.files = {output};
    ui.confirmations = {true};
    // A FIFO opened for writing would block here for want of a reader.
    EXPECT_EQ(Run(), TRunEnd::FileFailed);
    const std::string path = "\"" + output.string() + "\"";
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{
                  "save",
                  Message("confirm", path + " は、既に存在します。\r\n上書きしてよろしいですか？"),
                  Message("error", kFileError + path +
                                       "を削除できませんでした。\r\nファイルを使用しているアプ"
                                       "リケーションが無いか確認し、再度実行して下さい。"),
                  "release"}));
    EXPECT_EQ(test::Describe(output), before);
    ExpectSettingsWritten();
}

INSTANTIATE_TEST_SUITE_P(Faults, SpecialOutputRunTest, ::testing::ValuesIn(test::SpecialEntries()),
                         test::CaseName());

TEST_F(RunFaultsTest, LinkToARegularFileIsReplacedAndItsTargetKept) {
    test::WriteFileBytes(dir_ / "target.sql", "keep me");
    fs::create_symlink("target.sql", dir_ / "out.sql");
    ui.files = {dir_ / "out.sql"};
    ui.confirmations = {true};
    EXPECT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(ReadFileBytes(dir_ / "target.sql"), "keep me");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "out.sql")));
    EXPECT_TRUE(ReadFileBytes(dir_ / "out.sql").starts_with(kHeaderStart));
}

// --- An output file that cannot be created ----------------------------------------------

class UncreatableOutputRunTest : public RunFaultsTest,
                                 public ::testing::WithParamInterface<test::UncreatablePlace> {};

TEST_P(UncreatableOutputRunTest, ShowsTheReasonAfterTheSettingsAreWritten) {
    const std::optional<fs::path> output = GetParam().path(dir_);
    if (!output) GTEST_SKIP() << "no place this process may not write to";
    ui.files = {*output};
    EXPECT_EQ(Run(), TRunEnd::FileFailed);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{
                            "save", Message("error", kFileError + GetParam().reason), "release"}));
    ExpectSettingsWritten();
}

INSTANTIATE_TEST_SUITE_P(Faults, UncreatableOutputRunTest,
                         ::testing::ValuesIn(test::UncreatablePlaces()), test::CaseName());

// --- Settings that cannot be written ------------------------------------------------------

struct SettingsCase {
    const char* name;
    std::optional<fs::path> (*path)(const test::TempDir& dir);
};

class UnwritableSettingsRunTest : public RunFaultsTest,
                                  public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(UnwritableSettingsRunTest, EndTheRunBeforeTheOutputIsTouched) {
    const std::optional<fs::path> path = GetParam().path(dir_);
    if (!path) GTEST_SKIP() << "no place this process may not write to";
    TIniFile settings(*path);
    runSettings_ = &settings;
    const std::string error =
        Message("error", kGeneralError + path->string() + " に書き込めません");

    ui.files = {dir_ / "new.sql"};
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"save", "release", error}));
    EXPECT_FALSE(fs::exists(dir_ / "new.sql"));

    test::WriteFileBytes(dir_ / "old.sql", "keep me");
    ui.calls.clear();
    ui.files = {dir_ / "old.sql"};
    ui.confirmations = {true};
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    EXPECT_EQ(ui.calls.back(), error);
    EXPECT_EQ(ReadFileBytes(dir_ / "old.sql"), "keep me");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwritableSettingsRunTest,
    ::testing::Values(SettingsCase{"DirectoryInItsPlace",
                                   [](const test::TempDir& dir) {
                                       fs::create_directory(dir / "Fendrake.ini");
                                       return std::optional(dir / "Fendrake.ini");
                                   }},
                      SettingsCase{"UnwritableDirectory",
                                   [](const test::TempDir& dir) {
                                       auto unwritable = test::UnwritableDirectory(dir);
                                       return unwritable
                                                  ? std::optional(*unwritable / "Fendrake.ini")
                                                  : std::nullopt;
                                   }}),
    test::CaseName());

// --- The dictionary going away after logon ---------------------------------------------

// Three hundred tables of twenty columns, a few hundred kilobytes. The index on the
// table names lets SQLite read the tables query's rows as they are fetched instead of
// sorting them all first, so the rows that logon did not read come from the file later.
const std::string kLargeDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
CREATE INDEX USER_TABLES_NAME ON USER_TABLES (TABLE_NAME);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299)
INSERT INTO USER_TABLES (TABLE_NAME) SELECT printf('T%04d', i) FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999)
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH)
  SELECT printf('T%04d', i / 20), printf('C%02d_', i % 20) || hex(zeroblob(15)), i % 20, 'NUMBER', 22 FROM n;
)sql";

enum class Loss { Removed, Truncated, CutInHalf };

struct LossCase {
    const char* name;
    Loss loss;
    bool throughOdbc;
};

class LostDictionaryRunTest : public RunFaultsTest, public ::testing::WithParamInterface<LossCase> {
  protected:
    LostDictionaryRunTest() : RunFaultsTest(kLargeDictionary) {}
};

TEST_P(LostDictionaryRunTest, EndsWithTheDatabaseErrorAndKeepsWhatWasWritten) {
    const LossCase& c = GetParam();
    const fs::path snapshot = snapshot_.File();
    std::string service = snapshot_.Service();
    if (c.throughOdbc) {
        if (!test::HasOdbcDriver()) GTEST_SKIP() << test::kNoOdbcDriver;
        // StepAPI: the driver reads rows as they are fetched, not all at once.
        test::OdbcIniEnvironment::SetDataSource("FENDRAKE_FAULTS", snapshot, "StepAPI=1\n");
        service = "FENDRAKE_FAULTS";
    }
    // What an undisturbed run writes, without the lines that hold the time.
    ui.files = {dir_ / "complete.sql"};
    ASSERT_EQ(Run(service), TRunEnd::Completed);
    const std::string complete = SkipLines(ReadFileBytes(dir_ / "complete.sql"), 3);

    ui.calls.clear();
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = DefaultSections();
    ui.whileSelecting = [&] {
        if (c.loss == Loss::Removed) {
            fs::remove(snapshot);
        } else {
            fs::resize_file(snapshot, c.loss == Loss::Truncated ? 0 : fs::file_size(snapshot) / 2);
        }
    };
    const TRunEnd end = Run(service);
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    if (c.loss == Loss::Removed) {
        // The open file lives on until it is closed: nothing is lost.
        EXPECT_EQ(end, TRunEnd::Completed);
        EXPECT_EQ(SkipLines(script, 3), complete);
        return;
    }
    EXPECT_EQ(end, TRunEnd::WriteFailed);
    EXPECT_FALSE(ShowedCompletion());
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_TRUE(ui.calls.back().starts_with(Message("error", kGeneralError))) << ui.calls.back();
    EXPECT_NE(ui.calls.back().find("database disk image is malformed"), std::string::npos)
        << ui.calls.back();
    if (c.loss == Loss::Truncated) {
        // Nothing could be read, not even the instance for the header.
        EXPECT_EQ(script, "");
        return;
    }
    // Everything written before the failing row stays, as an undisturbed run wrote it.
    ASSERT_TRUE(script.starts_with(kHeaderStart));
    EXPECT_NE(script.find("CREATE TABLE T0000 (\r\n"), std::string::npos);
    EXPECT_TRUE(complete.starts_with(SkipLines(script, 3)));
    EXPECT_LT(script.size(), complete.size());
    if (c.throughOdbc) {
        // The rows of the open tables query stopped coming.
        EXPECT_NE(ui.calls.back().find("Cannot fetch a row"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, LostDictionaryRunTest,
                         ::testing::Values(LossCase{"Removed", Loss::Removed, false},
                                           LossCase{"Truncated", Loss::Truncated, false},
                                           LossCase{"CutInHalf", Loss::CutInHalf, false},
                                           LossCase{"OdbcRemoved", Loss::Removed, true},
                                           LossCase{"OdbcCutInHalf", Loss::CutInHalf, true}),
                         test::CaseName());

// --- A dictionary without a view or a column that a statement names ----------------------

struct MissingCase {
    const char* name;
    std::string sql;
    TRunEnd end;
    std::string text;          // what the error box says after its heading
    std::string scriptEndsIn;  // the script's last bytes (ANSI); empty: the script is empty
};

class MissingPartRunTest : public RunFaultsTest, public ::testing::WithParamInterface<MissingCase> {
  protected:
    MissingPartRunTest() : RunFaultsTest(kDictionary + GetParam().sql) {}
};

TEST_P(MissingPartRunTest, EndsWithAnErrorNamingIt) {
    const MissingCase& c = GetParam();
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), c.end);
    ASSERT_FALSE(ui.calls.empty());
    if (c.end == TRunEnd::LogonFailed) {
        EXPECT_EQ(
            ui.calls,
            std::vector<std::string>{Message(
                "error",
                "パスワードが間違っているか、データベースの設定に異常があります\r\n" + c.text)});
        EXPECT_FALSE(fs::exists(dir_ / "out.sql"));
        return;
    }
    EXPECT_EQ(ui.calls.back(), Message("error", kGeneralError + c.text));
    EXPECT_FALSE(ShowedCompletion());
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    if (c.scriptEndsIn.empty()) {
        EXPECT_EQ(script, "");
    } else {
        EXPECT_TRUE(script.ends_with(c.scriptEndsIn));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MissingPartRunTest,
    ::testing::Values(
        MissingCase{"TablesView", "DROP TABLE USER_TAB_COLUMNS;", TRunEnd::LogonFailed,
                    "no such table: user_tab_columns", ""},
        MissingCase{"InstanceView", "DROP TABLE \"V$INSTANCE\";", TRunEnd::WriteFailed,
                    "no such table: V$INSTANCE", ""},
        MissingCase{"SequencesView", "DROP TABLE USER_SEQUENCES;", TRunEnd::WriteFailed,
                    "no such table: USER_SEQUENCES", test::OpeningOf(TSection::Sequences)},
        MissingCase{"CommentsColumn",
                    "DROP TABLE USER_COL_COMMENTS;"
                    "CREATE TABLE USER_COL_COMMENTS (TABLE_NAME TEXT, COLUMN_NAME TEXT);",
                    TRunEnd::WriteFailed, "no such column: COMMENTS",
                    test::OpeningOf(TSection::ColumnComments)},
        // Read by name from "select *": the query runs, the field is not there.
        MissingCase{"ColumnReadByName",
                    "DROP TABLE USER_SEQUENCES;"
                    "CREATE TABLE USER_SEQUENCES (SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, "
                    "INCREMENT_BY, CYCLE_FLAG, ORDER_FLAG, LAST_NUMBER);"
                    "INSERT INTO USER_SEQUENCES VALUES ('SEQ_EMP',1,500,1,'N','N',1);",
                    TRunEnd::WriteFailed, "フィールド 'CACHE_SIZE' が見つかりません",
                    test::OpeningOf(TSection::Sequences)}),
    test::CaseName());

// --- A name that no statement can hold -------------------------------------------------

struct QuoteInNameCase {
    const char* name;
    std::string sql;
    std::string text;          // what the error box says after its heading
    std::string scriptEndsIn;  // the script's last bytes (ANSI)
};

class QuoteInNameRunTest : public RunFaultsTest,
                           public ::testing::WithParamInterface<QuoteInNameCase> {
  protected:
    QuoteInNameRunTest() : RunFaultsTest(kDictionary + GetParam().sql) {}
};

// Oracle names never hold a double quote: such a name could only be written as another
// name, so the run stops at it and names it.
TEST_P(QuoteInNameRunTest, StopsNamingItAndKeepsTheLinesBefore) {
    const QuoteInNameCase& c = GetParam();
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::WriteFailed);
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_EQ(ui.calls.back(), Message("error", kGeneralError + c.text));
    EXPECT_FALSE(ShowedCompletion());
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    EXPECT_TRUE(script.starts_with(kHeaderStart));
    EXPECT_TRUE(script.ends_with(c.scriptEndsIn)) << script.substr(script.size() - 60);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, QuoteInNameRunTest,
    ::testing::Values(
        QuoteInNameCase{
            "Column",
            "INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES "
            "('T','USERS',10);"
            "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, "
            "DATA_LENGTH, NULLABLE) VALUES ('T','受注\"番号',1,'NUMBER',22,'Y');",
            "名前「受注\"番号」は二重引用符を含むため、スクリプトに書き出せません。",
            "\r\nCREATE TABLE T (\r\n"},
        QuoteInNameCase{
            "Grantee",
            "INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, "
            "PRIVILEGE, GRANTABLE) VALUES ('DEMO','Ann \"A\" Reader','DEMO','EMP',"
            "'SELECT','NO');",
            "名前「Ann \"A\" Reader」は二重引用符を含むため、スクリプトに書き出せません。",
            test::OpeningOf(TSection::Privileges)}),
    test::CaseName());

// --- Hostile values in the three boxes ---------------------------------------------------

constexpr const char* kSnapshotMark = "<snapshot>";

struct TypedCase {
    const char* name;
    std::string user;
    std::string password;
    std::string service;  // kSnapshotMark stands for the snapshot's path
    TRunEnd end;
};

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

class TypedValuesRunTest : public RunFaultsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedValuesRunTest, GoNowhereButTheirOwnPlace) {
    const TypedCase& c = GetParam();
    const std::string service = Replaced(c.service, kSnapshotMark, snapshot_.File().string());
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(service, c.user, c.password), c.end);
    for (const std::string& call : ui.calls) {
        EXPECT_EQ(call.find(Utf8ToAnsi(c.password)), std::string::npos) << call.substr(0, 300);
    }
    if (fs::exists(dir_ / "Fendrake.ini")) {
        EXPECT_EQ(ReadFileBytes(dir_ / "Fendrake.ini").find(c.password), std::string::npos);
        EXPECT_EQ(Setting("DBNAME"), service);
    }
    if (c.end == TRunEnd::WriteFailed) {
        EXPECT_EQ(Setting("USERNAME"), "<none>");
        EXPECT_FALSE(fs::exists(dir_ / "out.sql"));
    }
    if (c.end != TRunEnd::Completed) return;
    EXPECT_EQ(Setting("USERNAME"), c.user);
    // The synonyms statement finds the typed user's objects and nothing else.
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    EXPECT_EQ(script.find("FOR HR."), std::string::npos);
    const bool demo = c.user == "demo";
    EXPECT_EQ(script.find("CREATE PUBLIC SYNONYM EMP FOR DEMO.EMP;") != std::string::npos, demo);
}

const std::string kSecret = "Pw-7c1e9";
const std::string kService = std::string("sqlite:") + kSnapshotMark;

INSTANTIATE_TEST_SUITE_P(
    Faults, TypedValuesRunTest,
    ::testing::Values(
        TypedCase{"QuotedCondition", "' OR '1'='1", kSecret, kService, TRunEnd::Completed},
        TypedCase{"CommentedTail", "demo' --", kSecret, kService, TRunEnd::Completed},
        // Were these attributes taken in, the provider would be refused.
        TypedCase{"AttributeInUser", "demo;Provider=Other", kSecret, kService, TRunEnd::Completed},
        TypedCase{"AttributeInPassword", "demo", "x;Provider=Other;" + kSecret, kService,
                  TRunEnd::Completed},
        TypedCase{"QuotesAndBraces", "{de\"mo}='x'", "\"" + kSecret + "\"}{';=", kService,
                  TRunEnd::Completed},
        TypedCase{"ControlCharacters", "demo\x01\x1b\x7f", "\t\x01" + kSecret + "\x7f ", kService,
                  TRunEnd::Completed},
        TypedCase{"TenThousandCharacters", test::TenThousandBytes("demo'\";={}"),
                  test::TenThousandBytes(kSecret + "';={}\""), kService, TRunEnd::Completed},
        // A line break would forge a settings line: the write is refused first.
        TypedCase{"LineBreakInUser", "demo\r\n[USED]\r\nDBNAME=forged", kSecret, kService,
                  TRunEnd::WriteFailed},
        // Were this attribute taken in, the last data source named would be the snapshot.
        TypedCase{"AttributeInService", "demo", kSecret,
                  "sqlite:/no-such.db;Data Source=" + kService, TRunEnd::LogonFailed},
        TypedCase{"TenThousandCharacterService", "demo", kSecret,
                  "sqlite:" + test::TenThousandBytes("/x;'\""), TRunEnd::LogonFailed},
        TypedCase{"BracesInDataSourceName", "demo", kSecret, "NO_SUCH_DSN};UID={x",
                  TRunEnd::LogonFailed}),
    test::CaseName());

// Through an ODBC driver that splits its connection string at every ";", whatever
// braces say, a typed value must still reach it as one value.
TEST_F(RunFaultsTest, OdbcDriverGetsTheTypedValuesUnparsed) {
    if (!test::HasOdbcDriver()) GTEST_SKIP() << test::kNoOdbcDriver;
    test::TestSnapshot other(
        "INSERT INTO \"V$INSTANCE\" (INSTANCE_NAME) VALUES ('INJECTED');"
        "INSERT INTO USER_TABLES (TABLE_NAME) VALUES ('X');"
        "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, "
        "DATA_LENGTH) VALUES ('X','Y',1,'NUMBER',22);");
    test::OdbcIniEnvironment::SetDataSource("FENDRAKE_FAULTS", snapshot_.File());
    const std::string injected = ";Database=" + other.File().string() + ";X=";
    const std::pair<std::string, std::string> userAndPassword[] = {
        {"demo" + injected, kSecret},
        {"demo", kSecret + injected},
    };
    for (const auto& [user, password] : userAndPassword) {
        SCOPED_TRACE(user + " / " + password);
        ui.calls.clear();
        ui.files = {dir_ / "out.sql"};
        ui.confirmations = {true};
        EXPECT_EQ(Run("FENDRAKE_FAULTS", user, password), TRunEnd::Completed);
        const std::string script = ReadFileBytes(dir_ / "out.sql");
        EXPECT_NE(script.find("--   Instance Name  : orcl\r\n"), std::string::npos);
        EXPECT_EQ(script.find("INJECTED"), std::string::npos);
    }
}

// --- Text the code page cannot hold, quotes in names, very large values ------------------

TEST_F(RunFaultsTest, UnrepresentableTextBecomesQuestionMarksAndQuotesAreKept) {
    test::TestSnapshot odd(R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME) VALUES ('orcl');
INSERT INTO USER_TABLES (TABLE_NAME) VALUES ('O''X');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, DATA_DEFAULT)
  VALUES ('O''X','ID',1,'VARCHAR2',10,'''😀''');
INSERT INTO USER_TAB_COMMENTS VALUES ('O''X','TABLE','社員😀表 it''s');
INSERT INTO USER_COL_COMMENTS VALUES ('O''X','ID','𠮷野家'), ('O''X','BAD', CAST(X'41FF42C3' AS TEXT));
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_O''K');
INSERT INTO USER_SOURCE VALUES ('P_O''K','PROCEDURE',1,'PROCEDURE "P_O''K" IS BEGIN NULL; END; -- 😀' || char(10));
)sql");
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = TSectionSet()
                       .set(SectionIndex(TSection::Tables))
                       .set(SectionIndex(TSection::TableComments))
                       .set(SectionIndex(TSection::ColumnComments))
                       .set(SectionIndex(TSection::ProcAndFunc));
    EXPECT_EQ(Run(odd.Service()), TRunEnd::Completed);
    EXPECT_EQ(
        SkipLines(ReadFileBytes(dir_ / "out.sql"), 9),
        test::OpeningOf(TSection::Tables) +
            test::ScriptLines({"CREATE TABLE \"O'X\" (", "  ID VARCHAR2(10) DEFAULT '?'", ");"}) +
            test::OpeningOf(TSection::TableComments) +
            test::ScriptLines({"COMMENT ON TABLE \"O'X\" IS '社員?表 it''s';"}) +
            test::OpeningOf(TSection::ColumnComments) +
            test::ScriptLines({"COMMENT ON COLUMN \"O'X\".BAD IS 'A?B?';",
                               "COMMENT ON COLUMN \"O'X\".ID IS '?野家';"}) +
            test::OpeningOf(TSection::ProcAndFunc) +
            test::ScriptLines(
                {"CREATE OR REPLACE PROCEDURE \"P_O'K\" IS BEGIN NULL; END; -- ?", "/", ""}));
}

TEST_F(RunFaultsTest, MegabyteValuesAreWrittenWhole) {
    // A default of 1 MiB and a source line of 1.25 MiB in CP932.
    test::TestSnapshot big(R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME) VALUES ('orcl');
INSERT INTO USER_TABLES (TABLE_NAME) VALUES ('BIG');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, DATA_DEFAULT)
  VALUES ('BIG','NOTE',1,'VARCHAR2',4000, '''' || replace(hex(zeroblob(524288)), '00', 'ab') || '''');
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_BIG');
INSERT INTO USER_SOURCE VALUES ('P_BIG','PROCEDURE',1,
  'PROCEDURE P_BIG IS BEGIN NULL; END; -- ' || replace(hex(zeroblob(262144)), '00', '社xyz') || char(10));
)sql");
    std::string defaultText = "'";
    for (int i = 0; i < 524288; ++i) defaultText += "ab";
    defaultText += "'";
    std::string comment;
    for (int i = 0; i < 262144; ++i) comment += "社xyz";
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(big.Service()), TRunEnd::Completed);
    const std::string script = ReadFileBytes(dir_ / "out.sql");
    EXPECT_NE(script.find("\r\n  NOTE VARCHAR2(4000) DEFAULT " + defaultText + "\r\n)"),
              std::string::npos);
    const std::string sourceLine =
        Utf8ToAnsi("\r\nCREATE OR REPLACE PROCEDURE P_BIG IS BEGIN NULL; END; -- " + comment) +
        "\r\n/\r\n";
    ASSERT_GT(sourceLine.size(), 1u << 20);
    EXPECT_NE(script.find(sourceLine), std::string::npos);
}

}  // namespace
}  // namespace fendrake
