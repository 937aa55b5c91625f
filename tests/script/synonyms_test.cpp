/*
 * Tests WriteSynonyms, which writes the SYNONYMS section of a script from Qry3 for the synonyms on
 * a given user's objects, and SetSynonymSQL, which prepares that query. The cases cover user names
 * in any case, names with a quote, no matching synonyms, the exact statement text, and a failing
 * query after the opening is written.
 */
#include "synonyms.h"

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
using test::kSynonyms;
using test::ReadFileBytes;
using test::ScriptLines;
using test::TempDir;
using test::TestDatabase;
using test::TestSnapshot;

// The section opening: three single-space lines, the banner, then one more single-space line.
const std::string kOpening = ScriptLines(
    {" ", " ", " ", "-- SYNONYMS ----------------------------------------------------------", " "});

using TWritten = test::SectionOutput;

TWritten WriteFrom(const std::string& sql, const std::string& userName) {
    return test::WriteOnSnapshot(sql, [&userName](TScriptFile& file, TestDatabase& db) {
        return WriteSynonyms(file, db.Qry3, userName);
    });
}

class SynonymsUserNameTest : public testing::TestWithParam<const char*> {};

TEST_P(SynonymsUserNameTest, PicksTheSynonymsOnTheUsersObjects) {
    const TWritten out = WriteFrom(kSynonyms, GetParam());
    EXPECT_EQ(out.bytes, Golden("synonyms_scott.sql"));
    // However the user name is typed, the same 5 synonyms and the same golden output are expected.
    EXPECT_EQ(out.count, 5u);
}

INSTANTIATE_TEST_SUITE_P(AsTyped, SynonymsUserNameTest, testing::Values("SCOTT", "scott", "sCoTt"));

TEST(SynonymsTest, QuoteInUserName) {
    // Only the public synonym on O'BRIEN's table matches "o'brien". SCOTT's own synonym is left
    // out.
    const TWritten out = WriteFrom(
        "INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME) VALUES"
        " ('PUBLIC', 'OB_PUB', 'O''BRIEN', 'T1'), ('SCOTT', 'S_EMP', 'SCOTT', 'EMP');",
        "o'brien");
    // The owner's quote needs the name quoted in the script.
    EXPECT_EQ(out.bytes,
              kOpening + ScriptLines({"CREATE PUBLIC SYNONYM OB_PUB FOR \"O'BRIEN\".T1;"}));
    EXPECT_EQ(out.count, 1u);
}

TEST(SynonymsTest, NoSynonymsGiveOpeningOnly) {
    // The only synonym belongs to HR, so nothing matches SCOTT and only the opening is written.
    const TWritten out = WriteFrom(
        "INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME) VALUES"
        " ('HR', 'JOBS', 'HR', 'JOBS');",
        "SCOTT");
    EXPECT_EQ(out.bytes, kOpening);
    EXPECT_EQ(out.count, 0u);
}

TEST(SynonymsTest, StatementText) {
    TestSnapshot snap("");
    TestDatabase db(snap);
    db.Qry3.SQL.Add("stale line");
    // "o'brien_9" becomes "O'BRIEN_9": only the letters change, while the quote, underscore and
    // digit stay. In the SQL text the quote is doubled. The stale line shows that the setter
    // replaces the earlier text.
    SetSynonymSQL(db.Qry3, "o'brien_9");
    // The owner is the user name upper-cased, a to z only.
    EXPECT_EQ(
        db.Qry3.SQL.Text(),
        CatalogueStatement(TStatementId::Synonyms, "O'BRIEN_9").Text(TSqlDialect::Oracle) + "\r\n");
    EXPECT_NE(db.Qry3.SQL.Text().find("'O''BRIEN_9'"), std::string::npos);
    EXPECT_TRUE(db.Qry3.Prepared);
    EXPECT_FALSE(db.Qry3.Active());
}

TEST(SynonymsTest, QueryErrorPropagatesAfterOpening) {
    // With ALL_SYNONYMS dropped, the query fails after the opening has been written, and the file
    // keeps just the opening.
    TestSnapshot snap("DROP TABLE ALL_SYNONYMS;");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WriteSynonyms(file, db.Qry3, "SCOTT"), EDatabaseError);
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "out.sql"), kOpening);
}

}  // namespace
}  // namespace fendrake
