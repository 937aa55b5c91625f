// The command line when things go wrong: what it prints, its exit status and the
// files it leaves.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "case_name.h"
#include "cli_fixture.h"
#include "fault_support.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using test::ReadFileBytes;

// The dictionary every test here starts from: one table with one column, public synonyms to
// DEMO.EMP and HR.JOBS, and a recursive insert that gives PKG_BIG 800 source lines of 86
// characters each (two spaces, two dashes, a space, 80 hex digits from a 40-byte zero blob, a line
// feed), far more bytes than the 1000 and 200 that the full-disk cases allow.
const std::string kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('EMP','ID',1,'NUMBER',22,'N');
INSERT INTO ALL_SYNONYMS VALUES ('PUBLIC','EMP','DEMO','EMP',NULL), ('PUBLIC','JOBS','HR','JOBS',NULL);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800)
INSERT INTO USER_SOURCE SELECT 'PKG_BIG', 'PACKAGE', i, '  -- ' || hex(zeroblob(40)) || char(10) FROM n;
)sql";

// What a successful run prints on standard error, followed by a line feed; the quoting tests
// compare the whole of err_ with it.
const std::string kDone = "終了しました。";
// The tail of the message a forced run prints when it cannot remove the existing entry; it comes
// right after the path and its opening double quote.
const std::string kDeletionText =
    "\"を削除できませんでした。\nファイルを使用しているアプリケーションが無いか確認し、"
    "再度実行して下さい。\n";

// Runs the command line on a snapshot built from kDictionary; On aims a run at a snapshot built
// for one test instead.
class CliFaultsTest : public test::CliFixture {
  protected:
    CliFaultsTest() : CliFixture(kDictionary) {}

    // The options of a run on another snapshot.
    std::vector<std::string> On(const test::TestSnapshot& snapshot, const std::string& output) {
        // The same options as Base, but with the given snapshot's service, so a test can read a
        // changed dictionary while the output still lands in the test's directory.
        return {"--user",           "demo",     "--service",
                snapshot.Service(), "--output", (dir_ / output).string()};
    }
};

// --- A full disk ----------------------------------------------------------------------

struct DiskCase {
    const char* name;
    // The file size limit in bytes while the run lasts; the test expects the output to be cut at
    // exactly this size.
    rlim_t limit;
    // Options added after Base's; an empty --sections value makes the run write the header alone,
    // which the case name places at the file's close.
    std::vector<std::string> options;
};

class FullDiskCliTest : public CliFaultsTest, public ::testing::WithParamInterface<DiskCase> {};

TEST_P(FullDiskCliTest, FailsWithTheSystemError) {
    std::vector<std::string> args = Base("out.sql");
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    int code;
    {
        // The limit lives only inside the braces, so file_size and the rest of the test run
        // without it.
        test::FileSizeLimit limit(GetParam().limit);
        code = Cli(args);
    }
    EXPECT_EQ(code, 1);
    // Exit status 1, the output-error message, then the system's text for EFBIG, the error a write
    // past the file size limit gets.
    EXPECT_EQ(err_.str(), "出力中にエラーが発生しました。\n\n" + test::IoErrorText(EFBIG) + "\n");
    // The file keeps what was written up to the limit: 1000 bytes for InAWrite, 200 for AtClose.
    EXPECT_EQ(fs::file_size(dir_ / "out.sql"), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskCliTest,
                         ::testing::Values(DiskCase{"InAWrite", 1000, {}},
                                           DiskCase{"AtClose", 200, {"--sections", ""}}),
                         test::CaseName());

// --- An output name that is not a regular file ------------------------------------------

class SpecialOutputCliTest : public CliFaultsTest,
                             public ::testing::WithParamInterface<test::SpecialEntry> {};

TEST_P(SpecialOutputCliTest, IsRefusedWithAndWithoutForce) {
    const fs::path output = dir_ / "out.sql";
    // Making some entries needs rights the process may lack; such a case is skipped, not failed.
    if (!GetParam().make(output)) GTEST_SKIP() << "this process may not make a " << GetParam().name;
    // The entry's description before any run, so that each run can be shown to have left it as it
    // was.
    const std::string before = test::Describe(output);

    // Without --force the entry is refused like an existing file, with a hint that --force
    // overwrites it.
    EXPECT_EQ(Cli(Base("out.sql")), 1);
    EXPECT_EQ(err_.str(), "\"" + output.string() +
                              "\" は、既に存在します。\n上書きしてよろしいですか？\n"
                              "(--force overwrites it)\n");
    EXPECT_EQ(test::Describe(output), before);

    // With --force the run still exits 1, with the unusable-file message, the quoted path and the
    // cannot-delete text.
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--force"})), 1);
    EXPECT_EQ(err_.str(),
              "選択されたファイルは使用できません\n\n\"" + output.string() + kDeletionText);
    EXPECT_EQ(test::Describe(output), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, SpecialOutputCliTest, ::testing::ValuesIn(test::SpecialEntries()),
                         test::CaseName());

TEST_F(CliFaultsTest, ForcedOverALinkToARegularFileKeepsItsTarget) {
    test::WriteFileBytes(dir_ / "target.sql", "keep me");
    fs::create_symlink("target.sql", dir_ / "out.sql");
    // A forced run over a symbolic link succeeds and leaves the link's target untouched.
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--force"})), 0);
    EXPECT_EQ(ReadFileBytes(dir_ / "target.sql"), "keep me");
    // symlink_status looks at out.sql itself rather than at what it points to, so this shows the
    // link was replaced by a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "out.sql")));
    EXPECT_TRUE(Script("out.sql").starts_with("-- Script To Create Database Objects\r\n"));
}

// --- An output file that cannot be created ----------------------------------------------

class UncreatableOutputCliTest : public CliFaultsTest,
                                 public ::testing::WithParamInterface<test::UncreatablePlace> {};

TEST_P(UncreatableOutputCliTest, FailsWithTheReason) {
    const std::optional<fs::path> output = GetParam().path(dir_);
    // Some systems offer no place this process is barred from writing; the case is skipped there.
    if (!output) GTEST_SKIP() << "no place this process may not write to";
    EXPECT_EQ(Cli(Base(output->string())), 1);
    EXPECT_EQ(err_.str(), "選択されたファイルは使用できません\n\n" + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, UncreatableOutputCliTest,
                         ::testing::ValuesIn(test::UncreatablePlaces()), test::CaseName());

// --- A dictionary without a view or a column ----------------------------------------------

TEST_F(CliFaultsTest, MissingViewOrColumnIsNamed) {
    // A missing USER_TAB_COLUMNS gives the same message as a failed logon and names the table in
    // lower case; a missing USER_SEQUENCES, or a USER_TAB_COMMENTS without its COMMENTS column,
    // fails later as an output error naming what is missing.
    const std::pair<std::string, std::string> cases[] = {
        {"DROP TABLE USER_TAB_COLUMNS;",
         "パスワードが間違っているか、データベースの設定に異常があります\n"
         "no such table: user_tab_columns\n"},
        {"DROP TABLE USER_SEQUENCES;",
         "出力中にエラーが発生しました。\n\nno such table: USER_SEQUENCES\n"},
        {"DROP TABLE USER_TAB_COMMENTS; CREATE TABLE USER_TAB_COMMENTS (TABLE_NAME TEXT);",
         "出力中にエラーが発生しました。\n\nno such column: COMMENTS\n"},
    };
    for (const auto& [sql, message] : cases) {
        SCOPED_TRACE(sql);
        test::TestSnapshot broken(kDictionary + sql);
        // Removed before each run, since an existing output file makes a run without --force exit
        // 1 before reading anything.
        fs::remove(dir_ / "out.sql");
        EXPECT_EQ(Cli(On(broken, "out.sql")), 1);
        EXPECT_EQ(err_.str(), message);
    }
}

// A name that holds a double quote ends the run with exit status 1; the lines before stay.
TEST_F(CliFaultsTest, DoubleQuoteInANameIsAnOutputError) {
    test::TestSnapshot quoted(kDictionary +
                              "INSERT INTO USER_SEQUENCES VALUES ('SEQ\"1',1,500,1,'N','N',0,1);");
    EXPECT_EQ(Cli(On(quoted, "out.sql")), 1);
    EXPECT_EQ(err_.str(),
              "出力中にエラーが発生しました。\n\n"
              "名前「SEQ\"1」は二重引用符を含むため、スクリプトに書き出せません。\n");
    // The file ends with the sequences section's opening: everything written before the quoted
    // name stays, and nothing of that sequence follows.
    EXPECT_TRUE(ReadFileBytes(dir_ / "out.sql").ends_with(test::OpeningOf(TSection::Sequences)));
}

// --- Hostile values in the options and on standard input -----------------------------------

TEST_F(CliFaultsTest, TypedValuesGoNowhereButTheirOwnPlace) {
    // The password every case sends on standard input; neither stream may ever contain it.
    const std::string secret = "Pw-7c1e9";
    const std::string snapshotService = snapshot_.Service();
    struct Case {
        std::string user;
        std::string password;
        std::string service;
        int code;
    };
    // The first four cases put quotes, semicolons, braces, equals signs and 10,000-byte values
    // into the user and password and still succeed on the snapshot; the last two add a second data
    // source or a closing brace to the service and fail with exit 1.
    const Case cases[] = {
        {"' OR '1'='1", secret, snapshotService, 0},
        {"demo;Provider=Other", secret, snapshotService, 0},
        {"demo", "x;Provider=Other;\"'{}" + secret, snapshotService, 0},
        {test::TenThousandBytes("demo'\";={}"), test::TenThousandBytes(secret + "';={}\""),
         snapshotService, 0},
        {"demo", secret, "sqlite:/no-such.db;Data Source=" + snapshotService, 1},
        {"demo", secret, "NO_SUCH_DSN};PWD={" + secret, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user.substr(0, 40) + " / " + c.service.substr(0, 80));
        fs::remove(dir_ / "out.sql");
        const std::vector<std::string> args = {"--user",          c.user,
                                               "--service",       c.service,
                                               "--output",        (dir_ / "out.sql").string(),
                                               "--password-stdin"};
        // The password is sent followed by a line feed, as if typed.
        EXPECT_EQ(Cli(args, c.password + "\n"), c.code) << err_.str().substr(0, 300);
        EXPECT_EQ(out_.str().find(secret), std::string::npos);
        EXPECT_EQ(err_.str().find(secret), std::string::npos) << err_.str().substr(0, 300);
        // Failing cases check only that the password stays out of both streams.
        if (c.code != 0) continue;
        EXPECT_EQ(err_.str(), kDone + "\n");
        const std::string script = Script("out.sql");
        // The synonym for HR.JOBS never appears, and the one for DEMO.EMP appears only when the
        // user is exactly demo, so none of the odd user names reaches another owner's synonyms.
        EXPECT_EQ(script.find("FOR HR."), std::string::npos);
        EXPECT_EQ(script.find("FOR DEMO.") != std::string::npos, c.user == "demo");
    }
}

// --- A snapshot made before the extra sections' views were read ----------------------------

TEST_F(CliFaultsTest, OlderSnapshotServesTheSixteenAndNamesWhatAnExtraSectionLacks) {
    test::TestSnapshot older(kDictionary + R"sql(
DROP TABLE USER_VIEWS; DROP TABLE USER_DEPENDENCIES;
DROP TABLE USER_CONS_COLUMNS; DROP TABLE ALL_CONS_COLUMNS;
)sql");
    // The sixteen come out as from a snapshot that has the views (past the lines that
    // name the user and the time).
    EXPECT_EQ(Cli(On(older, "sixteen.sql")), 0) << err_.str();
    // The same sections from the fixture's full snapshot, for comparison.
    EXPECT_EQ(Cli(Base("current.sql")), 0);
    // Drops the first three lines, each find moving past one CRLF: for "a\r\nb\r\nc\r\nd" at goes
    // 3, 6, 9, leaving "d".
    const auto body = [this](const std::string& name) {
        const std::string script = Script(name);
        size_t at = 0;
        for (int i = 0; i < 3; ++i) at = script.find("\r\n", at) + 2;
        return script.substr(at);
    };
    EXPECT_EQ(body("sixteen.sql"), body("current.sql"));
    struct Case {
        const char* sections;
        const char* missing;
        TSection failing;
    };
    // On the older snapshot, asking for views or foreign keys fails with exit 1 and names the
    // dropped table that section reads.
    const Case cases[] = {
        {"tables,views,sequences", "no such table: USER_VIEWS", TSection::Views},
        {"foreign-keys,tables", "no such table: USER_CONS_COLUMNS", TSection::ForeignKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sections);
        fs::remove(dir_ / "out.sql");
        EXPECT_EQ(Cli(With(On(older, "out.sql"), {"--sections", c.sections})), 1);
        EXPECT_EQ(err_.str(), std::string("出力中にエラーが発生しました。\n\n") + c.missing + "\n");
        // The tables section before it stays, the failing section's opening ends the file.
        const std::string script = Script("out.sql");
        EXPECT_NE(script.find("CREATE TABLE EMP ("), std::string::npos);
        // The file ends exactly at the failing section's opening, so the opening is written before
        // the read that fails.
        EXPECT_TRUE(script.ends_with(test::OpeningOf(c.failing))) << script;
    }
}

// --- Text the code page cannot hold, very large values ---------------------------------------

TEST_F(CliFaultsTest, UnrepresentableTextFollowsTheChosenEncoding) {
    test::TestSnapshot odd(kDictionary + R"sql(
INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE','社員😀表 it''s'), ('O''X','TABLE', CAST(X'41FF42C3' AS TEXT));
INSERT INTO USER_COL_COMMENTS VALUES ('EMP','ID','𠮷野家');
)sql");
    // Under cp932, characters it has no code for (the emoji and the first character of the column
    // comment) come out as '?', and the expected text goes through Utf8ToAnsi; under utf-8 they
    // stay as they are. In both, a single quote inside a literal is doubled, and the name holding
    // a quote is written in double quotes.
    const std::pair<std::string, std::string> expected[] = {
        {"cp932", Utf8ToAnsi("COMMENT ON TABLE EMP IS '社員?表 it''s';\r\n"
                             "COMMENT ON TABLE \"O'X\" IS 'A?B?';\r\n") +
                      test::OpeningOf(TSection::ColumnComments) +
                      Utf8ToAnsi("COMMENT ON COLUMN EMP.ID IS '?野家';\r\n")},
        {"utf-8",
         "COMMENT ON TABLE EMP IS '社員😀表 it''s';\r\n"
         "COMMENT ON TABLE \"O'X\" IS 'A?B?';\r\n" +
             test::OpeningOf(TSection::ColumnComments) +
             "COMMENT ON COLUMN EMP.ID IS '𠮷野家';\r\n"},
    };
    for (const auto& [encoding, lines] : expected) {
        SCOPED_TRACE(encoding);
        const std::string output = encoding + ".sql";
        EXPECT_EQ(Cli(With(On(odd, output), {"--sections", "table-comments,column-comments",
                                             "--encoding", encoding})),
                  0);
        // Only the end is compared: the two comment sections are the last ones written.
        EXPECT_TRUE(Script(output).ends_with(lines));
    }
}

TEST_F(CliFaultsTest, MegabyteValuesAreWrittenWhole) {
    test::TestSnapshot big(kDictionary + R"sql(
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, DATA_DEFAULT)
  VALUES ('EMP','NOTE',2,'VARCHAR2',4000, '''' || replace(hex(zeroblob(524288)), '00', 'ab') || '''');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES ('TRG_BIG');
INSERT INTO USER_SOURCE VALUES ('TRG_BIG','TRIGGER',1,
  'TRIGGER TRG_BIG BEFORE INSERT ON EMP BEGIN NULL; END; -- ' || replace(hex(zeroblob(524288)), '00', 'cd'));
)sql");
    std::string ab, cd;
    // Each string is 524,288 repetitions of two letters, 1,048,576 characters, the same as
    // hex(zeroblob(524288)) with each "00" replaced in the SQL above.
    for (int i = 0; i < 524288; ++i) {
        ab += "ab";
        cd += "cd";
    }
    EXPECT_EQ(Cli(With(On(big, "big.sql"), {"--sections", "tables,triggers"})), 0);
    const std::string script = Script("big.sql");
    // The default is written whole, between its quotes, on the column's line.
    EXPECT_NE(script.find("\r\n  NOTE VARCHAR2(4000) DEFAULT '" + ab + "'\r\n"), std::string::npos);
    // The trigger's source is written whole after CREATE OR REPLACE, followed by a line holding
    // only a slash.
    EXPECT_NE(script.find("\r\nCREATE OR REPLACE TRIGGER TRG_BIG BEFORE INSERT ON EMP BEGIN NULL; "
                          "END; -- " +
                          cd + "\r\n/\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace fendrake
