/*
 * Runs the command line in process on a small snapshot and checks ordinary runs and the rules
 * around them: exit 0 with the completion message on standard error, 1 for an existing output
 * without --force or a failed logon, and 2 for usage errors. Section words choose which sections
 * come out, but the script's own order places them, whatever order the words were typed in, and
 * --encoding picks the script's code page. With --trace-sql, the trace holds each statement sent,
 * and the tests count them to show that the extra sections and the kind-and-state reads use a
 * fixed number however many objects exist. The password never appears on either stream.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "cli_fixture.h"
#include "process_environment.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

// One table with one column and a comment, and one sequence, whose CREATE SEQUENCE line
// SectionsGateLikeTheSelectionDialog looks for.
const char* kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('EMP','ID',1,'NUMBER',22,'N');
INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE','社員');
INSERT INTO USER_SEQUENCES VALUES ('SEQ_EMP',1,500,1,'N','N',0,1);
)sql";

class CliTest : public test::CliFixture {
  protected:
    CliTest() : CliFixture(kDictionary) {}
};

TEST_F(CliTest, WritesTheWholeScriptAndReportsCompletion) {
    EXPECT_EQ(Cli(Base("out.sql")), 0);
    EXPECT_EQ(err_.str(), "終了しました。\n");
    const std::string script = Script("out.sql");
    // The comment is looked for after Utf8ToAnsi, since a run without --encoding writes in the
    // default code page rather than UTF-8.
    EXPECT_NE(script.find(Utf8ToAnsi("COMMENT ON TABLE EMP IS '社員';")), std::string::npos);
    EXPECT_NE(script.find("-- PRIVILEGES ---"), std::string::npos);
    // A command line run leaves no settings file in the test's directory.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Fendrake.ini"));
}

TEST_F(CliTest, QuietRunPrintsNothing) {
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--quiet"})), 0);
    // --quiet drops even the completion message.
    EXPECT_EQ(err_.str(), "");
}

TEST_F(CliTest, ReplacedClientCharacterSetIsSaidOnce) {
    // The pointer getenv returns may be overwritten by the next change to the environment, so its
    // text is copied before NLS_LANG is set.
    const char* saved = getenv("NLS_LANG");
    const std::string before = saved ? saved : "";
    SetEnvironmentValue("NLS_LANG", "JAPANESE_JAPAN.JA16SJIS");
    EXPECT_EQ(Cli(Base("first.sql")), 0);
    EXPECT_EQ(err_.str(),
              "fendrake-cli: NLS_LANG named the character set JA16SJIS; this run uses "
              "JAPANESE_JAPAN.AL32UTF8 so that no character of the dictionary is lost.\n"
              "終了しました。\n");
    err_.str("");
    // A second run in the same process prints only the completion message, so the notice about the
    // character set comes once.
    EXPECT_EQ(Cli(Base("second.sql")), 0);
    EXPECT_EQ(err_.str(), "終了しました。\n");
    // Restored even when an expectation above failed, since EXPECT_EQ does not end the test.
    if (saved) {
        SetEnvironmentValue("NLS_LANG", before);
    } else {
        UnsetEnvironmentValue("NLS_LANG");
    }
}

TEST_F(CliTest, SectionsGateLikeTheSelectionDialog) {
    // Words may be typed in any order and with a space after the comma.
    EXPECT_EQ(Cli(With(Base("some.sql"), {"--sections", "sequences, tables"})), 0);
    const std::string some = Script("some.sql");
    EXPECT_NE(some.find("-- TABLES ---"), std::string::npos);
    EXPECT_NE(some.find("CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 MAXVALUE 500 NOCYCLE "
                        "NOORDER NOCACHE;"),
              std::string::npos);
    EXPECT_EQ(some.find("-- COMMENTS"), std::string::npos);

    EXPECT_EQ(Cli(With(Base("none.sql"), {"--sections", ""})), 0);
    const std::string none = Script("none.sql");
    // An empty --sections value still writes a file: nine line feeds, the header alone.
    EXPECT_EQ(std::count(none.begin(), none.end(), '\n'), 9);  // the header alone
}

// The extra sections come only when asked for, by word or all at once, and always in
// their places in the script, whatever the order of the words.
TEST_F(CliTest, ExtraSectionsOnlyWhenAskedForAndInTheirPlaces) {
    const std::string views(SectionInfo(TSection::Views).banner);
    const std::string keys(SectionInfo(TSection::ForeignKeys).banner);
    const std::string generated(SectionInfo(TSection::GeneratedChecks).banner);
    // A run without section options writes none of the three extra sections.
    EXPECT_EQ(Cli(Base("default.sql")), 0);
    const std::string byDefault = Script("default.sql");
    EXPECT_EQ(byDefault.find(views), std::string::npos);
    EXPECT_EQ(byDefault.find(keys), std::string::npos);
    EXPECT_EQ(byDefault.find(generated), std::string::npos);

    // The words are out of order; the checks below find the sections in script order: tables,
    // views, unique constraints, foreign keys, privileges.
    EXPECT_EQ(Cli(With(Base("words.sql"),
                       {"--sections", "foreign-keys,privileges,views,unique-constraints,tables"})),
              0);
    const std::string words = Script("words.sql");
    const size_t tables = words.find("-- TABLES ---");
    const size_t unique = words.find("-- UNIQUE CONSTRAINTS");
    const size_t privileges = words.find("-- PRIVILEGES ---");
    ASSERT_NE(tables, std::string::npos);
    const std::string tablesEnd = "  PCTFREE 10;\r\n";  // the tables section's last line
    // The views section's opening starts at the byte right after the tables section's last line,
    // so nothing lies between the two.
    EXPECT_EQ(words.find(test::OpeningOf(TSection::Views)),
              words.find(tablesEnd, tables) + tablesEnd.size());
    EXPECT_GT(unique, words.find(views));
    EXPECT_GT(words.find(keys), unique);
    EXPECT_GT(privileges, words.find(keys));
    EXPECT_EQ(words.find("-- COMMENTS"), std::string::npos);

    EXPECT_EQ(Cli(With(Base("all.sql"), {"--all-sections"})), 0);
    const std::string all = Script("all.sql");
    size_t last = 0;
    // Each section's opening is found at or after the one before it in ScriptOrder.
    for (const TSection section : ScriptOrder()) {
        const size_t at = all.find(test::OpeningOf(section));
        ASSERT_NE(at, std::string::npos) << SectionInfo(section).banner;
        EXPECT_GE(at, last) << SectionInfo(section).banner;
        last = at;
    }
}

TEST_F(CliTest, ExistingFileNeedsForce) {
    test::WriteFileBytes(dir_ / "out.sql", "keep");
    // Exit 1 and the file left exactly as it was.
    EXPECT_EQ(Cli(Base("out.sql")), 1);
    EXPECT_EQ(Script("out.sql"), "keep");
    EXPECT_NE(err_.str().find("\" は、既に存在します。\n上書きしてよろしいですか？"),
              std::string::npos)
        << err_.str();
    // With --force the same run replaces the file with a script that starts with its header line.
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--force"})), 0);
    EXPECT_TRUE(Script("out.sql").starts_with("-- Script To Create Database Objects\r\n"));
}

TEST_F(CliTest, EncodingChoosesTheScriptsCodePage) {
    EXPECT_EQ(Cli(With(Base("cp932.sql"), {"--sections", "table-comments"})), 0);
    // Without --encoding the comment is written as a fixed byte sequence, not as UTF-8; with utf-8
    // it is the UTF-8 text.
    EXPECT_NE(Script("cp932.sql").find("'\x8E\xD0\x88\xF5'"), std::string::npos);
    EXPECT_EQ(Cli(With(Base("utf8.sql"), {"--sections", "table-comments", "--encoding", "utf-8"})),
              0);
    EXPECT_NE(Script("utf8.sql").find("'社員'"), std::string::npos);
}

TEST_F(CliTest, LogonFailureIsExitOneAndNeverShowsThePassword) {
    const std::vector<std::string> args = {
        "--user",          "demo",
        "--service",       "sqlite:" + (dir_ / "missing.db").string(),
        "--output",        (dir_ / "out.sql").string(),
        "--password-stdin"};
    // A service naming a database file that does not exist fails at logon: exit 1 and the
    // logon-failure message.
    EXPECT_EQ(Cli(args, "s3cr3t-pw\n"), 1);
    EXPECT_NE(err_.str().find("パスワードが間違っているか、データベースの設定に異常があります\n"),
              std::string::npos);
    EXPECT_EQ(err_.str().find("s3cr3t-pw"), std::string::npos);
    EXPECT_EQ(out_.str().find("s3cr3t-pw"), std::string::npos);
    // No output file is made when the logon fails.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.sql"));
}

TEST_F(CliTest, UsageErrorsAreExitTwo) {
    // Exit 2 without --service and --output, for an unknown section word (which the message
    // names), for --sections together with --all-sections and for an unknown encoding.
    EXPECT_EQ(Cli({"--user", "demo"}), 2);
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--sections", "tables,materialized-views"})), 2);
    EXPECT_NE(err_.str().find("materialized-views"), std::string::npos);
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--sections", "tables", "--all-sections"})), 2);
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--encoding", "latin1"})), 2);
    // None of these usage errors leaves an output file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.sql"));
}

TEST_F(CliTest, TraceSqlWritesEachStatementAsSent) {
    const std::string trace = (dir_ / "sent.sql").string();
    EXPECT_EQ(Cli(With(Base("out.sql"), {"--trace-sql", trace})), 0);
    const std::string sent = test::ReadFileBytes(trace);
    // What the snapshot was sent: the portable texts, each ended for the sqlite3 shell.
    const auto Sent = [](TStatementId id) {
        // Each trace entry is the statement's portable text ended with a semicolon and a line
        // feed.
        return CatalogueStatement(id).Text(TSqlDialect::Portable) + ";\n";
    };
    // All of it in one read transaction, the tables query first.
    EXPECT_TRUE(sent.starts_with(Sent(TStatementId::ReadTransaction) + Sent(TStatementId::Tables)))
        << sent.substr(0, 80);
    EXPECT_TRUE(sent.ends_with(Sent(TStatementId::EndTransaction)));
    // Counts the sequences statement, each search starting one past the previous match.
    size_t sequences = 0;
    for (size_t at = sent.find(Sent(TStatementId::Sequences)); at != std::string::npos;
         at = sent.find(Sent(TStatementId::Sequences), at + 1)) {
        ++sequences;
    }
    EXPECT_EQ(sequences, 1u);
    EXPECT_NE(sent.find(Sent(TStatementId::Indexes)), std::string::npos);
    // What was sent holds no "(+)" join marks.
    EXPECT_EQ(sent.find("(+)"), std::string::npos);

    // A trace path in a directory that does not exist is a usage error: exit 2, the option named,
    // and no script made.
    EXPECT_EQ(Cli(With(Base("other.sql"), {"--trace-sql", (dir_ / "no" / "sent.sql").string()})),
              2);
    EXPECT_NE(err_.str().find("--trace-sql"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "other.sql"));
}

// Each extra section reads with its own fixed statements, however many objects it writes.
TEST_F(CliTest, ExtraSectionsReadWithAFixedNumberOfStatements) {
    // BEGIN and COMMIT put the snapshot's many inserts into one transaction.
    std::string sql = std::string("BEGIN;") + kDictionary;  // one transaction: one write
    // The column of EMP_PK that each foreign key below refers to.
    sql += "INSERT INTO ALL_CONS_COLUMNS VALUES ('DEMO','EMP_PK','EMP','ID',1);";
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        // Each of the twenty rounds adds a view with one column and a foreign key FKn on EMP with
        // its column.
        sql += "INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES ('V" + n +
               "', 'SELECT 1 x FROM dual');"
               "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_LENGTH) "
               "VALUES ('V" +
               n +
               "', 'X', 1, 22);"
               "INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
               "R_OWNER, R_CONSTRAINT_NAME) VALUES ('DEMO', 'FK" +
               n +
               "', 'R', 'EMP', 'DEMO', 'EMP_PK');"
               "INSERT INTO USER_CONS_COLUMNS VALUES ('DEMO', 'FK" +
               n + "', 'EMP', 'ID', 1);";
    }
    const test::TestSnapshot many(sql + "COMMIT;");
    const std::string trace = (dir_ / "sent.sql").string();
    EXPECT_EQ(
        Cli({"--user", "demo", "--service", many.Service(), "--output", (dir_ / "out.sql").string(),
             "--sections", "views,foreign-keys", "--trace-sql", trace}),
        0)
        << err_.str();
    const std::string script = Script("out.sql");
    // The last of the twenty views and keys is written, so all were read.
    EXPECT_NE(script.find("CREATE OR REPLACE FORCE VIEW V19 (X) AS"), std::string::npos);
    EXPECT_NE(
        script.find("ALTER TABLE EMP ADD CONSTRAINT FK19 FOREIGN KEY (ID) REFERENCES EMP (ID);"),
        std::string::npos);
    // Counted as line feeds less carriage returns, so a CRLF inside a statement's text cancels out
    // and each line feed ending a statement counts once: 1 + 2 + 4 + 3 + 1 is eleven.
    const std::string sent = test::ReadFileBytes(trace);
    // The read transaction's start, the tables query at logon, the instance, four for the
    // views, three for the keys, the transaction's end.
    EXPECT_EQ(
        std::count(sent.begin(), sent.end(), '\n') - std::count(sent.begin(), sent.end(), '\r'),
        1 + 2 + 4 + 3 + 1)
        << sent;
}

// The kinds and states of indexes, constraints and triggers come from a fixed number of
// statements, however many objects have them: one per section that needs each.
TEST_F(CliTest, KindsAndStatesReadWithAFixedNumberOfStatements) {
    std::string sql = std::string("BEGIN;") + kDictionary;
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        // Each round adds a function-based index with its hidden column and expression, and a
        // disabled check constraint with a generated name.
        sql +=
            "INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_NAME, UNIQUENESS) VALUES "
            "('FX" +
            n +
            "', 'FUNCTION-BASED NORMAL', 'EMP', 'NONUNIQUE');"
            "INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, "
            "COLUMN_POSITION) VALUES ('FX" +
            n + "', 'EMP', 'SYS_NC0001" + n +
            "$', 1);"
            "INSERT INTO USER_IND_EXPRESSIONS (INDEX_NAME, COLUMN_EXPRESSION, COLUMN_POSITION) "
            "VALUES ('FX" +
            n +
            "', 'UPPER(\"ENAME\")', 1);"
            "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
            "SEARCH_CONDITION, STATUS, GENERATED) VALUES ('SYS_C" +
            n + "', 'C', 'EMP', 'ID <> " + n + "', 'DISABLED', 'GENERATED NAME');";
    }
    const test::TestSnapshot many(sql + "COMMIT;");
    const std::string trace = (dir_ / "sent.sql").string();
    EXPECT_EQ(Cli({"--user", "demo", "--service", many.Service(), "--output",
                   (dir_ / "out.sql").string(), "--sections",
                   "tables,primary-keys,indexes,check-constraints,generated-checks,"
                   "unique-constraints,triggers",
                   "--trace-sql", trace}),
              0)
        << err_.str();
    const std::string script = Script("out.sql");
    // The index is written with its expression, not the hidden column's name.
    EXPECT_NE(script.find("CREATE INDEX FX19 ON EMP(\r\nUPPER(\"ENAME\")\r\n);"),
              std::string::npos);
    // The generated check keeps its disabled state.
    EXPECT_NE(script.find("ALTER TABLE EMP ADD CHECK (ID <> 19) DISABLE;"), std::string::npos);
    const std::string sent = test::ReadFileBytes(trace);
    // How many times a statement was sent, counted as in the trace test above.
    const auto times = [&sent](TStatementId id) {
        const std::string text = CatalogueStatement(id).Text(TSqlDialect::Portable) + ";\n";
        size_t count = 0;
        for (size_t at = sent.find(text); at != std::string::npos; at = sent.find(text, at + 1))
            ++count;
        return count;
    };
    // Each kind-and-state statement is sent once in the run, whatever the number of objects.
    EXPECT_EQ(times(TStatementId::TableLogging), 1u);
    // Read once a run, though the primary keys and the indexes both use them.
    EXPECT_EQ(times(TStatementId::IndexKinds), 1u);
    EXPECT_EQ(times(TStatementId::IndexExpressions), 1u);
    // Likewise, though four constraint sections use them.
    EXPECT_EQ(times(TStatementId::ConstraintStates), 1u);
    EXPECT_EQ(times(TStatementId::GeneratedChecks), 1u);
    EXPECT_EQ(times(TStatementId::TriggerStates), 1u);
}

TEST_F(CliTest, HelpAndVersion) {
    EXPECT_EQ(Cli({"--help"}), 0);
    // Help goes to standard output and lists --password-stdin.
    EXPECT_NE(out_.str().find("--password-stdin"), std::string::npos);
    EXPECT_EQ(Cli({"--version"}), 0);
    // The version text starts with the program's name.
    EXPECT_NE(out_.str().find("fendrake-cli "), std::string::npos);
}

}  // namespace
}  // namespace fendrake
