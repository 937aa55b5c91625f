/*
 * Tests the check and unique constraint sections. Check and Unique build USER_CONSTRAINTS rows as
 * SQL text, the snapshot is made from them, and Sections writes both sections through one query
 * object so the script can be compared whole.
 */
#include "constraints.h"

#include <gtest/gtest.h>

#include "snapshot.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;

std::string Sections(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    return test::ScriptOutput([&](TScriptFile& file) {
        WriteCheckConstraints(file, db.Qry3);
        WriteUniqueConstraints(file, db.Qry3);
    });
}

// conditionSql is pasted in as an SQL expression, not a literal. Callers pass a quoted string or a
// concatenation with char().
std::string Check(const std::string& table, const std::string& name,
                  const std::string& conditionSql, const std::string& generated) {
    return "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
           "SEARCH_CONDITION, GENERATED) "
           "VALUES ('" +
           name + "','C','" + table + "'," + conditionSql + ",'" + generated + "');";
}

// The index is given the constraint's own name, and test::IndexColumnRows adds its column rows in
// the order listed.
std::string Unique(const std::string& table, const std::string& name, const std::string& deferrable,
                   std::initializer_list<std::string> columns) {
    std::string sql =
        "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
        "\"DEFERRABLE\", "
        "INDEX_NAME) VALUES ('" +
        name + "','U','" + table + "','" + deferrable + "','" + name + "');";
    sql += test::IndexColumnRows(name, table, columns);
    return sql;
}

// The generated NOT NULL check SYS_C0012345 is left out, but the generated-name unique
// SYS_C0012399 is kept. Lines sort by table, then by name, so DEPT comes first. In CK_TWO_LINES,
// CR LF and the trailing LF each become a space: "SAL > 0 AND COMM >= 0 ", hence " )". Unique
// columns keep their listed order, JOB before ENAME, and the deferrable clause is copied as
// stored.
TEST(Constraints, ChecksAndUniquesAsInTheExamples) {
    const std::string sql =
        Check("EMP", "CK_SAL", "'SAL > 0'", "USER NAME") +
        Check("DEPT", "CK_A_FIRST", "'LOC IN (''TOKYO'',''OSAKA'')'", "USER NAME") +
        Check("EMP", "CK_TWO_LINES", "'SAL > 0' || char(13,10) || 'AND COMM >= 0' || char(10)",
              "USER NAME") +
        Check("EMP", "SYS_C0012345", "'\"EMPNO\" IS NOT NULL'", "GENERATED NAME") +
        Unique("EMP", "UK_EMP", "NOT DEFERRABLE", {"JOB", "ENAME"}) +
        Unique("EMP", "UK_EMP2", "DEFERRABLE", {"MAIL"}) +
        Unique("EMP", "SYS_C0012399", "NOT DEFERRABLE", {"CODE"});
    EXPECT_EQ(
        Sections(sql),
        OpeningOf(TSection::CheckConstraints) +
            ScriptLines(
                {"ALTER TABLE DEPT ADD CONSTRAINT CK_A_FIRST CHECK (LOC IN ('TOKYO','OSAKA'));",
                 "ALTER TABLE EMP ADD CONSTRAINT CK_SAL CHECK (SAL > 0);",
                 "ALTER TABLE EMP ADD CONSTRAINT CK_TWO_LINES CHECK (SAL > 0 AND COMM >= 0 );"}) +
            OpeningOf(TSection::UniqueConstraints) +
            ScriptLines(
                {"ALTER TABLE EMP ADD CONSTRAINT SYS_C0012399 UNIQUE (CODE) NOT DEFERRABLE;",
                 "ALTER TABLE EMP ADD CONSTRAINT UK_EMP UNIQUE (JOB, ENAME) NOT DEFERRABLE;",
                 "ALTER TABLE EMP ADD CONSTRAINT UK_EMP2 UNIQUE (MAIL) DEFERRABLE;"}));
}

// A generated NOT NULL check is the only row, so each section writes just its opening.
TEST(Constraints, NoneLeavesBothOpenings) {
    EXPECT_EQ(Sections(Check("EMP", "SYS_C1", "'\"ID\" IS NOT NULL'", "GENERATED NAME")),
              OpeningOf(TSection::CheckConstraints) + OpeningOf(TSection::UniqueConstraints));
}

}  // namespace
}  // namespace fendrake
