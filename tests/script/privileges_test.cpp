/*
 * Tests WritePrivileges on Qry3 and the statement SetPrivilegeSQL sets. The output is compared
 * with a golden file, together with the number of statements it returns. A failing query must
 * throw only after the section opening is on disk.
 */
#include "privileges.h"

#include <gtest/gtest.h>

#include <string>

#include "exception.h"
#include "golden_fixtures.h"
#include "script_file.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::Golden;
using test::kSystemGrants;
using test::kUserGrants;
using test::ReadFileBytes;
using test::ScriptLines;
using test::TempDir;
using test::TestDatabase;
using test::TestSnapshot;

// The opening is three lines of one space, the banner, and one more such line.
const std::string kOpening = ScriptLines(
    {" ", " ", " ", "-- PRIVILEGES --------------------------------------------------------", " "});

using TWritten = test::SectionOutput;

TWritten WriteFrom(const std::string& sql) {
    return test::WriteOnSnapshot(
        sql, [](TScriptFile& file, TestDatabase& db) { return WritePrivileges(file, db.Qry3); });
}

TEST(PrivilegesTest, GrantsInSchemaAndObjectOrder) {
    const TWritten out = WriteFrom(std::string(kSystemGrants) + kUserGrants);
    EXPECT_EQ(out.bytes, Golden("privileges_grants.sql"));
    // The count is the number of grants written; system grants alone give zero, as the next test
    // shows.
    EXPECT_EQ(out.count, 6u);
}

TEST(PrivilegesTest, NoGrantsGiveOpeningOnly) {
    const TWritten out = WriteFrom(kSystemGrants);
    EXPECT_EQ(out.bytes, kOpening);
    EXPECT_EQ(out.count, 0u);
}

TEST(PrivilegesTest, StatementText) {
    TestSnapshot snap("");
    TestDatabase db(snap);
    // The stale line must be replaced, not kept: the text is the catalogue statement plus one
    // CRLF, prepared but not opened.
    db.Qry3.SQL.Add("stale line");
    SetPrivilegeSQL(db.Qry3);
    EXPECT_EQ(db.Qry3.SQL.Text(),
              CatalogueStatement(TStatementId::Privileges).Text(TSqlDialect::Oracle) + "\r\n");
    EXPECT_TRUE(db.Qry3.Prepared);
    EXPECT_FALSE(db.Qry3.Active());
}

TEST(PrivilegesTest, QueryErrorPropagatesAfterOpening) {
    // Dropping ALL_TAB_PRIVS makes the query fail once the opening has been written.
    TestSnapshot snap("DROP TABLE ALL_TAB_PRIVS;");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WritePrivileges(file, db.Qry3), EDatabaseError);
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "out.sql"), kOpening);
}

}  // namespace
}  // namespace fendrake
