#include "script_writer.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "golden_fixtures.h"
#include "snapshot.h"
#include "tables.h"

namespace fendrake {
namespace {

using test::GoldenFixture;

// One section as a run writes it: the tables query opened at logon, the user named.
std::string Section(const std::string& sql, TSection section, const char* user = "SCOTT") {
    return test::WriteOnSnapshot(sql,
                                 [&](TScriptFile& file, test::TestDatabase& db) {
                                     db.FUserName = user;
                                     SetTableSQL(db.Qry);
                                     db.Qry.Open();
                                     return WriteSection(file, section, db);
                                 })
        .bytes;
}

class GoldenSectionTest : public ::testing::TestWithParam<GoldenFixture> {};

TEST_P(GoldenSectionTest, IsTheGoldenScript) {
    const GoldenFixture& f = GetParam();
    EXPECT_EQ(Section(f.sql, f.section, f.user), test::Golden(std::string(f.name) + ".sql"));
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenSectionTest, ::testing::ValuesIn(test::GoldenFixtures()),
                         test::CaseName());

// What the kinds and states fixture says beyond the described statements, taken away:
// the views and columns that only the extra statements read dropped from the snapshot,
// or every object plain.
constexpr const char* kWithoutFacts = R"sql(
DROP TABLE USER_IND_EXPRESSIONS;
ALTER TABLE USER_INDEXES DROP COLUMN ITYP_OWNER;
ALTER TABLE USER_CONSTRAINTS DROP COLUMN RELY;
ALTER TABLE USER_TABLES DROP COLUMN LOGGING;
ALTER TABLE USER_TRIGGERS DROP COLUMN STATUS;
)sql";
constexpr const char* kPlainFacts = R"sql(
DELETE FROM USER_IND_EXPRESSIONS;
UPDATE USER_INDEXES SET INDEX_TYPE = 'NORMAL', COMPRESSION = 'DISABLED', LOGGING = 'YES';
UPDATE USER_CONSTRAINTS SET STATUS = 'ENABLED', VALIDATED = 'VALIDATED', RELY = NULL;
UPDATE USER_TABLES SET LOGGING = 'YES';
UPDATE USER_TRIGGERS SET STATUS = 'ENABLED';
)sql";

class FactsSectionTest : public ::testing::TestWithParam<GoldenFixture> {};

// A dictionary that cannot tell the kinds and states gives the script of one where every
// object is plain: as it was before they were read.
TEST_P(FactsSectionTest, DictionaryWithoutThemWritesEveryObjectPlain) {
    const GoldenFixture& f = GetParam();
    const std::string plain = Section(f.sql + kPlainFacts, f.section);
    EXPECT_EQ(Section(f.sql + kWithoutFacts, f.section), plain);
    EXPECT_NE(plain, test::Golden(std::string(f.name) + ".sql"));
}

std::vector<GoldenFixture> KindsAndStatesFixtures() {
    std::vector<GoldenFixture> fixtures;
    for (const GoldenFixture& f : test::GoldenFixtures()) {
        if (f.sql == test::kKindsAndStates) fixtures.push_back(f);
    }
    return fixtures;
}

INSTANTIATE_TEST_SUITE_P(KindsAndStates, FactsSectionTest,
                         ::testing::ValuesIn(KindsAndStatesFixtures()), test::CaseName());

}  // namespace
}  // namespace fendrake
