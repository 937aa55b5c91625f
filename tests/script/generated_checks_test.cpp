/*
 * Tests IsNotNullCheck on single conditions, and that the generated-checks section writes no line
 * when its only generated check is a column's own NOT NULL.
 */
#include "generated_checks.h"

#include <gtest/gtest.h>

#include "snapshot.h"

namespace fendrake {
namespace {

// Only one quoted, non-empty name followed by exactly " IS NOT NULL" matches. The name may hold a
// space or Japanese text. A trailing space, an unquoted name, an empty name, a lone quote, an OR
// of two tests, or another condition all fail.
TEST(GeneratedChecks, OnlyAColumnsOwnNotNullIsLeftOut) {
    struct Case {
        const char* condition;
        bool notNull;
    };
    const Case cases[] = {
        {"\"EMPNO\" IS NOT NULL", true},
        {"\"社員 番号\" IS NOT NULL", true},
        {"\"ENAME\" IS NOT NULL OR \"JOB\" IS NOT NULL", false},
        {"ename IS NOT NULL", false},  // typed so: a check of its own
        {"\"EMPNO\" IS NOT NULL ", false},
        {"\"\" IS NOT NULL", false},
        {"\" IS NOT NULL", false},
        {"notes IS JSON", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNotNullCheck(c.condition), c.notNull) << c.condition;
}

// CK_NAMED has a user name, so it is not a generated check, and SYS_C1 is a NOT NULL, so nothing
// is written or counted.
TEST(GeneratedChecks, NoneLeavesTheOpening) {
    const test::SectionOutput out = test::WriteOnSnapshot(
        "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
        "SEARCH_CONDITION, GENERATED) VALUES ('SYS_C1', 'C', 'EMP', '\"ID\" IS NOT NULL', "
        "'GENERATED NAME'), ('CK_NAMED', 'C', 'EMP', 'ID > 0', 'USER NAME');",
        [](TScriptFile& file, test::TestDatabase& db) {
            return WriteGeneratedChecks(file, db.Qry3);
        });
    EXPECT_EQ(out.bytes, test::OpeningOf(TSection::GeneratedChecks));
    EXPECT_EQ(out.count, 0u);
}

}  // namespace
}  // namespace fendrake
