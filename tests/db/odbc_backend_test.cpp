// The ODBC backend end to end: unixODBC and the SQLite ODBC driver on a dictionary
// snapshot, reached through a data source in a private odbc.ini.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>

#include "backend.h"
#include "codepage.h"
#include "exception.h"
#include "odbc_ini.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The data source that SetUpTestSuite binds to the snapshot file in the private odbc.ini, and that
// Open logs on to.
constexpr const char* kDataSource = "FENDRAKE_SNAPSHOT";

using test::OdbcIniEnvironment;

// This runs during static initialisation, so the odbc.ini setting is in place before any test
// connects. The flag itself is never read.
[[maybe_unused]] const bool kOdbcIni = test::UseOdbcIni(FENDRAKE_SQLITE_ODBC_DRIVER);

// DEPT has an empty tablespace and a NULL PCT_FREE. EMP has an extent above 32 bits and a 30-digit
// text. Two indexes list their columns out of position order, and EMP_PK and EMP_CODE_UQ back
// constraints.
const std::string kSnapshotSql = R"(
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, INITIAL_EXTENT, NEXT_EXTENT) VALUES
  ('DEPT', '', NULL, 65536, 1048576),
  ('EMP', NULL, 10, 3000000000, '123456789012345678901234567890');
INSERT INTO USER_TAB_COMMENTS VALUES ('EMP', 'TABLE', '社員表です');
INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT,
                          MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES
  ('EMP_PK', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 2147483645, NULL),
  ('EMP_NAME_IX', 'EMP', 'NONUNIQUE', 'USERS', 131072, 65536, 1, 2147483645, 0),
  ('EMP_CODE_UQ', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 2147483645, NULL),
  ('DEPT_LOC_IX', 'DEPT', 'NONUNIQUE', 'USERS', 65536, NULL, 1, 2147483645, NULL);
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) VALUES
  ('EMP_PK', 'EMP', 'EMPNO', 1),
  ('EMP_NAME_IX', 'EMP', 'FIRST_NAME', 2),
  ('EMP_NAME_IX', 'EMP', 'LAST_NAME', 1),
  ('EMP_CODE_UQ', 'EMP', 'CODE', 2),
  ('EMP_CODE_UQ', 'EMP', 'DEPTNO', 1),
  ('DEPT_LOC_IX', 'DEPT', 'LOC', 1);
INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "DEFERRABLE", INDEX_NAME) VALUES
  ('EMP_PK', 'P', 'EMP', 'NOT DEFERRABLE', 'EMP_PK'),
  ('EMP_CODE_UQ', 'U', 'EMP', 'DEFERRABLE', 'EMP_CODE_UQ'),
  ('EMP_SAL_CK', 'C', 'EMP', 'NOT DEFERRABLE', NULL);
)";

using TRow = std::vector<std::optional<std::string>>;

// Drains the cursor. Each cell becomes optional text, with SQL NULL as nullopt, so matchers can
// compare NULLs. Each row's width is checked against Columns().
std::vector<TRow> FetchAll(TCursorBackend& cursor) {
    std::vector<TRow> rows;
    // One cell vector is reused, and Fetch refills it for every row.
    std::vector<TCellValue> cells;
    while (cursor.Fetch(cells)) {
        EXPECT_EQ(cells.size(), cursor.Columns().size());
        TRow row;
        for (const TCellValue& cell : cells)
            row.push_back(cell.isNull ? std::nullopt : std::optional(cell.text));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> ColumnNames(const TCursorBackend& cursor) {
    std::vector<std::string> names;
    for (const TColumnInfo& column : cursor.Columns()) names.push_back(column.name);
    return names;
}

class OdbcBackend : public ::testing::Test {
  protected:
    // One snapshot serves the whole suite. Its file is bound to kDataSource before any test opens
    // a session, and TearDownTestSuite releases it.
    static void SetUpTestSuite() {
        snapshot_ = std::make_unique<test::TestSnapshot>(kSnapshotSql);
        OdbcIniEnvironment::SetDataSource(kDataSource, snapshot_->File());
    }
    static void TearDownTestSuite() { snapshot_.reset(); }
    void SetUp() override {
        // Machines without the SQLite ODBC driver skip these tests instead of failing them.
        if (!test::HasOdbcDriver()) GTEST_SKIP() << test::kNoOdbcDriver;
    }

    static std::unique_ptr<TSessionBackend> Open() {
        // The logon values are the user, the password, then the data source name.
        return OpenOdbcSession({"SCOTT", "tiger", kDataSource});
    }

    static inline std::unique_ptr<test::TestSnapshot> snapshot_;
};

TEST_F(OdbcBackend, NumericColumnsGiveCanonicalText) {
    // Expression columns take a numeric SQL type from their value here.
    auto cursor = Open()->Execute("select 3000000000 * 3 \"BIG\", -0.50 \"HALF\", 1.5e3 \"SCI\"");
    ASSERT_EQ(cursor->Columns().size(), 3u);
    for (const TColumnInfo& column : cursor->Columns())
        EXPECT_NE(column.kind, TFieldKind::String) << column.name;
    // 3000000000 * 3 is 9000000000, past 32 bits. -0.50 loses its trailing zero, and 1.5e3 loses
    // its exponent.
    EXPECT_THAT(FetchAll(*cursor), ElementsAre(TRow{"9000000000", "-0.5", "1500"}));
}

// The driver's DBMS is SQLite: the backend takes the portable text.
std::unique_ptr<TCursorBackend> ExecuteCatalogue(TSessionBackend& session, TStatementId id) {
    // The SQLite driver must be seen as Portable; the catalogue text is then picked by that
    // dialect.
    EXPECT_EQ(session.Dialect(), TSqlDialect::Portable);
    return session.Execute(CatalogueStatement(id).Text(session.Dialect()));
}

TEST_F(OdbcBackend, IndexesStatementLeavesOutTheIndexesOfConstraints) {
    auto cursor = ExecuteCatalogue(*Open(), TStatementId::Indexes);
    // Extents arrive in KB: 131072 / 1024 gives 128 and 65536 gives 64. A NULL NEXT_EXTENT stays
    // NULL, while a PCT_INCREASE of 0 stays "0".
    EXPECT_EQ(ColumnNames(*cursor)[4], "INITIAL");
    const std::optional<std::string> null;
    // EMP_PK and EMP_CODE_UQ are missing because constraints use them. EMP_NAME_IX gives LAST_NAME
    // (position 1) before FIRST_NAME (position 2).
    EXPECT_THAT(FetchAll(*cursor),
                ElementsAre(TRow{"DEPT_LOC_IX", "NONUNIQUE", "DEPT", "USERS", "64", null, "1",
                                 "2147483645", null, "LOC"},
                            TRow{"EMP_NAME_IX", "NONUNIQUE", "EMP", "USERS", "128", "64", "1",
                                 "2147483645", "0", "LAST_NAME"},
                            TRow{"EMP_NAME_IX", "NONUNIQUE", "EMP", "USERS", "128", "64", "1",
                                 "2147483645", "0", "FIRST_NAME"}));
}

TEST_F(OdbcBackend, UniqueConstraintsStatementReadsTheDeferrableColumn) {
    auto cursor = ExecuteCatalogue(*Open(), TStatementId::UniqueConstraints);
    EXPECT_THAT(ColumnNames(*cursor), ElementsAre("CONSTRAINT_NAME", "TABLE_NAME", "DEFERRABLE",
                                                  "INDEX_NAME", "COLUMN_NAME"));
    // Only the unique constraint appears, so the primary key and the check constraint are left
    // out. DEPTNO (position 1) comes before CODE.
    EXPECT_THAT(FetchAll(*cursor),
                ElementsAre(TRow{"EMP_CODE_UQ", "EMP", "DEFERRABLE", "EMP_CODE_UQ", "DEPTNO"},
                            TRow{"EMP_CODE_UQ", "EMP", "DEFERRABLE", "EMP_CODE_UQ", "CODE"}));
}

// A second statement runs while the first cursor is only partly read. After the session is
// destroyed, the first cursor still yields EMP and then reports its end.
TEST_F(OdbcBackend, CursorsInterleaveAndOutliveTheirSession) {
    auto session = Open();
    auto tables = session->Execute("select TABLE_NAME from USER_TABLES order by TABLE_NAME");
    std::vector<TCellValue> row;
    ASSERT_TRUE(tables->Fetch(row));
    EXPECT_EQ(row[0].text, "DEPT");
    auto columns =
        session->Execute("select COLUMN_NAME from USER_IND_COLUMNS where TABLE_NAME = 'DEPT'");
    EXPECT_THAT(FetchAll(*columns), ElementsAre(TRow{"LOC"}));
    session.reset();
    ASSERT_TRUE(tables->Fetch(row));
    EXPECT_EQ(row[0].text, "EMP");
    EXPECT_FALSE(tables->Fetch(row));
}

TEST_F(OdbcBackend, StatementErrorCarriesTheDriverDiagnostic) {
    auto session = Open();
    try {
        session->Execute("select * from NO_SUCH_VIEW");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        // The message must hold a five-character SQLSTATE in brackets followed by the driver's
        // text, plus the statement itself.
        EXPECT_THAT(e.Message(), ContainsRegex("\\[[0-9A-Z]{5}\\] .*no such table: NO_SUCH_VIEW"));
        EXPECT_THAT(e.Message(), HasSubstr("select * from NO_SUCH_VIEW"));
    }
}

TEST_F(OdbcBackend, StatementGoesToTheDriverAsWritten) {
    // Oracle's outer-join mark, which this driver refuses: nothing rewrites it on the way.
    const std::string sql =
        "select * from USER_TABLES t, USER_TAB_COLUMNS c where t.TABLE_NAME = c.TABLE_NAME(+)";
    try {
        Open()->Execute(sql);
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_THAT(e.Message(), HasSubstr("Statement: " + sql));
    }
}

// This driver splits a connection string at every ";", braces or not: a logon value
// holding attributes must still reach it as one value.
TEST_F(OdbcBackend, LogonValuesAddNoDriverAttributes) {
    // A second snapshot holds only INJECTED. If either value's ";Database=" took effect, the
    // listing would show that table instead of DEPT and EMP.
    test::TestSnapshot other("INSERT INTO USER_TABLES (TABLE_NAME) VALUES ('INJECTED');");
    const std::string injected = ";Database=" + other.File().string() + ";X=";
    for (const TLogonParams& params : {TLogonParams{"SCOTT" + injected, "tiger", kDataSource},
                                       TLogonParams{"SCOTT", "tiger" + injected, kDataSource}}) {
        auto cursor = OpenOdbcSession(params)->Execute(
            "select TABLE_NAME from USER_TABLES order by TABLE_NAME");
        EXPECT_THAT(FetchAll(*cursor), ElementsAre(TRow{"DEPT"}, TRow{"EMP"}));
    }
}

// This test has no fixture and no skip: an unknown name fails in the driver manager, with or
// without the SQLite driver.
TEST(OdbcLogon, UnknownDataSourceFailsWithoutShowingThePassword) {
    try {
        OpenOdbcSession({"SCOTT", "Sw0rdfish;PWD=x", "FENDRAKE_NO_SUCH_DSN"});
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_THAT(e.Message(), HasSubstr("FENDRAKE_NO_SUCH_DSN"));
        EXPECT_THAT(e.Message(), HasSubstr("[IM002]"));
        EXPECT_THAT(e.Message(), HasSubstr("ServerName is the TNS alias or host:port/service"));
        // The password contains ";PWD=", yet no part of it may appear in the message.
        EXPECT_THAT(e.Message(), Not(HasSubstr("Sw0rdfish")));
    }
}

}  // namespace
}  // namespace fendrake
