/*
 * Tests that capture a test snapshot through a connection into an SQLite file, then query the
 * captured copy read-only to check what was copied. The fixture's Capture builds the source
 * snapshot from setup SQL, points a connection at it through a connection string, writes
 * DIR/captured.db and opens it. Rows turns any query result into pipe-joined strings, so each
 * check is one vector comparison. Every test runs with the ANSI code page set to UTF-8, and the
 * page is put back to CP932 afterwards.
 */
#include "snapshot_capture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "exception.h"
#include "path_text.h"
#include "snapshot.h"
#include "sqlite_handles.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::TempDir;
using test::TestSnapshot;

class SnapshotCapture : public ::testing::Test {
  protected:
    // UTF-8 lets the non-ASCII names inserted by the tests be compared byte for byte. TearDown
    // restores CP932 so that later tests in the same process start from that page.
    void SetUp() override { SetAnsiCodePage(CodePage::Utf8); }
    void TearDown() override { SetAnsiCodePage(CodePage::Cp932); }

    // Captures the snapshot made of `sql` into DIR/captured.db and opens that.
    TSqliteDatabase Capture(const std::string& sql, const std::string& user = "scott") {
        // The source snapshot lives only for this call. The capture is a separate file under dir_,
        // which outlives the call, so the returned handle stays usable.
        const TestSnapshot source(sql);
        TADOConnection connection;
        connection.SetConnectionString(BuildConnectionString("", user, source.Service()));
        CaptureSnapshot(connection, user, dir_ / "captured.db", false, {});
        sqlite3* raw = nullptr;
        // The capture is opened read-only, so a check cannot change what a later check in the same
        // test reads.
        sqlite3_open_v2(PathToUtf8(dir_ / "captured.db").c_str(), &raw, SQLITE_OPEN_READONLY,
                        nullptr);
        return TSqliteDatabase(raw);
    }
    // Steps through every result row and joins its columns with "|", spelling a NULL column as the
    // text NULL. For example, a row (1, NULL) becomes "1|NULL". A failed prepare is reported
    // together with SQLite's message instead of aborting the test.
    static std::vector<std::string> Rows(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        const TSqliteStatement statement(raw);
        std::vector<std::string> rows;
        while (sqlite3_step(raw) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(raw); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
                // The separator goes only before the second and later columns, so a one-column row
                // has no "|".
                row += (i > 0 ? "|" : "") + std::string(text != nullptr ? text : "NULL");
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Each test gets its own directory, so captured.db never carries over from another test.
    TempDir dir_;
};

// Every statement the program sends runs on a capture: it copies every view and column
// the catalogue reads.
TEST_F(SnapshotCapture, EveryCatalogueStatementRunsOnACapture) {
    // Empty setup SQL is enough here, because preparing a statement needs only the tables and
    // columns to exist, not any rows.
    const TSqliteDatabase db = Capture("");
    for (const TCatalogueEntry& entry : StatementCatalogue()) {
        if (entry.id == TStatementId::ReadTransaction || entry.id == TStatementId::EndTransaction)
            continue;
        // Sent only to Oracle, for the LONG's sake; a snapshot is read with the described one.
        if (entry.id == TStatementId::TablesWithTextDefaults ||
            entry.id == TStatementId::LongDefaults)
            continue;
        SCOPED_TRACE(entry.name);
        // Entries that take a value get "SCOTT", the same user Capture captured for by default.
        const TStatement statement = entry.TakesValue() ? CatalogueStatement(entry.id, "SCOTT")
                                                        : CatalogueStatement(entry.id);
        sqlite3_stmt* raw = nullptr;
        // The statement is only prepared, never stepped. SQLite fails the prepare when a named
        // table or column is absent, so success shows the capture holds everything the statement
        // reads. The portable dialect is the form SQLite accepts.
        EXPECT_EQ(sqlite3_prepare_v2(db.get(), statement.Text(TSqlDialect::Portable).c_str(), -1,
                                     &raw, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db.get());
        // This runs whether or not the prepare succeeded. sqlite3_finalize on a null handle does
        // nothing.
        sqlite3_finalize(raw);
    }
}

TEST_F(SnapshotCapture, TextsAndNumbersArriveExactly) {
    // The values are chosen to lose precision as doubles. MIN_VALUE and MAX_VALUE have 26 and 27
    // digits and must stay text. LAST_NUMBER is 9223372036854775807, the largest 64-bit integer,
    // and must stay an integer. The source text is 'a', CR LF and 100000 x's, so its length is
    // 100003 and its first three characters show that the CR LF is kept.
    const TSqliteDatabase db = Capture(
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_表', '-99999999999999999999999999', "
        "'999999999999999999999999999', 1, 'N', 'N', 20, 9223372036854775807);"
        "INSERT INTO USER_TABLES (TABLE_NAME, INITIAL_EXTENT, NEXT_EXTENT, PCT_FREE) VALUES "
        "('T😀', 1536, 65536, 10);"
        "INSERT INTO USER_SOURCE VALUES ('P', 'PROCEDURE', 1, 'a' || char(13, 10) || "
        "printf('%.*c', 100000, 'x'));");
    EXPECT_EQ(Rows(db.get(),
                   "SELECT SEQUENCE_NAME, typeof(MIN_VALUE), MIN_VALUE, MAX_VALUE, "
                   "typeof(LAST_NUMBER), LAST_NUMBER FROM USER_SEQUENCES"),
              std::vector<std::string>{"SEQ_表|text|-99999999999999999999999999|"
                                       "999999999999999999999999999|integer|9223372036854775807"});
    // A size that is not a whole number of kilobytes keeps its fraction when divided.
    EXPECT_EQ(Rows(db.get(),
                   "SELECT TABLE_NAME, INITIAL_EXTENT/1024, NEXT_EXTENT/1024, "
                   "typeof(PCT_FREE), PCT_USED IS NULL FROM USER_TABLES"),
              std::vector<std::string>{"T😀|1.5|64|integer|1"});
    EXPECT_EQ(Rows(db.get(), "SELECT length(TEXT), substr(TEXT, 1, 3) FROM USER_SOURCE"),
              std::vector<std::string>{"100003|a\r\n"});
}

// Of the views that hold other users' objects, only the rows the sections read.
TEST_F(SnapshotCapture, OtherUsersRowsAreLeftOut) {
    // Each pair holds one row the sections read and one they do not. The EMP synonym on SCOTT's
    // table is kept and the SYS one dropped. SCOTT's grant is kept and the SYS grant dropped. The
    // DEPT_PK columns that SCOTT's foreign key refers to are kept and OTHER_PK dropped. The view's
    // dependency V1 is kept and the procedure's dependency P dropped.
    const TSqliteDatabase db = Capture(
        "INSERT INTO ALL_SYNONYMS VALUES ('PUBLIC', 'EMP', 'SCOTT', 'EMP', NULL), "
        "('PUBLIC', 'DUAL', 'SYS', 'DUAL', NULL);"
        "INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE) VALUES "
        "('SCOTT', 'HR', 'SCOTT', 'EMP', 'SELECT'), ('SYS', 'SCOTT', 'SYS', 'DBMS_LOCK', "
        "'EXECUTE');"
        "INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
        "R_OWNER, R_CONSTRAINT_NAME) VALUES ('SCOTT', 'FK', 'R', 'EMP', 'HR', 'DEPT_PK');"
        "INSERT INTO ALL_CONS_COLUMNS VALUES ('HR', 'DEPT_PK', 'DEPT', 'ID', 1), "
        "('HR', 'OTHER_PK', 'OTHER', 'ID', 1);"
        "INSERT INTO USER_DEPENDENCIES (NAME, TYPE, REFERENCED_OWNER, REFERENCED_NAME, "
        "REFERENCED_TYPE) VALUES ('V1', 'VIEW', 'SCOTT', 'V0', 'VIEW'), "
        "('P', 'PROCEDURE', 'SCOTT', 'EMP', 'TABLE');");
    EXPECT_EQ(Rows(db.get(), "SELECT SYNONYM_NAME FROM ALL_SYNONYMS"),
              std::vector<std::string>{"EMP"});
    EXPECT_EQ(Rows(db.get(), "SELECT GRANTOR FROM ALL_TAB_PRIVS"),
              std::vector<std::string>{"SCOTT"});
    EXPECT_EQ(Rows(db.get(), "SELECT CONSTRAINT_NAME FROM ALL_CONS_COLUMNS"),
              std::vector<std::string>{"DEPT_PK"});
    EXPECT_EQ(Rows(db.get(), "SELECT NAME FROM USER_DEPENDENCIES"), std::vector<std::string>{"V1"});
}

TEST_F(SnapshotCapture, OneStatementPerViewOfTheSchema) {
    // A name with a quote checks that the user is upper-cased and its quote doubled inside the
    // generated filters.
    const std::vector<TCaptureStatement> statements = CaptureStatements("o'brien");
    std::ostringstream schema;
    // Reads the whole schema SQL file, whose path comes from the compile-time macro
    // FENDRAKE_SCHEMA_SQL.
    schema << std::ifstream(FENDRAKE_SCHEMA_SQL).rdbuf();
    size_t views = 0;
    // Counts every occurrence of "CREATE TABLE ". The ++at moves the next search past the current
    // match; without it, find would return the same position forever.
    for (size_t at = 0; (at = schema.view().find("CREATE TABLE ", at)) != std::string_view::npos;
         ++at)
        ++views;
    // Without this guard, an unreadable or empty schema file would give 0 views and 0 statements,
    // and the comparison below would pass.
    ASSERT_GT(views, 0u);
    EXPECT_EQ(statements.size(), views);
    for (const TCaptureStatement& s : statements) {
        if (s.view == "ALL_SYNONYMS") {
            EXPECT_TRUE(s.sql.ends_with(" FROM ALL_SYNONYMS WHERE TABLE_OWNER = 'O''BRIEN'"))
                << s.sql;
        }
        if (s.view == "USER_CONSTRAINTS") {
            // The DEFERRABLE column, which is also an SQL keyword, must appear double-quoted in
            // the select list.
            EXPECT_NE(s.sql.find(", \"DEFERRABLE\", "), std::string::npos) << s.sql;
        }
    }
}

// A release older than the schema lacks a view or a column: the capture lacks them too,
// so that a run on it falls back as a run on that database does, and keeps the rest.
TEST_F(SnapshotCapture, AViewOrColumnTheDatabaseLacksIsLeftOut) {
    // The setup drops a whole view and one column before the capture. It also adds a row to the
    // shortened USER_TAB_COLS to show that its remaining columns are still copied.
    const TSqliteDatabase db = Capture(
        "DROP TABLE USER_TAB_IDENTITY_COLS;"
        "ALTER TABLE USER_TAB_COLS DROP COLUMN DEFAULT_ON_NULL;"
        "INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, "
        "HIDDEN_COLUMN) VALUES ('EMP', 'SYS_NC00004$', 'NUMBER', 22, 'YES');");
    EXPECT_TRUE(
        Rows(db.get(), "SELECT name FROM sqlite_master WHERE name = 'USER_TAB_IDENTITY_COLS'")
            .empty());
    EXPECT_EQ(Rows(db.get(),
                   "SELECT COUNT(*) FROM pragma_table_info('USER_TAB_COLS') "
                   "WHERE name = 'DEFAULT_ON_NULL'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(Rows(db.get(), "SELECT COLUMN_NAME, HIDDEN_COLUMN FROM USER_TAB_COLS"),
              std::vector<std::string>{"SYS_NC00004$|YES"});
}

}  // namespace
}  // namespace fendrake
