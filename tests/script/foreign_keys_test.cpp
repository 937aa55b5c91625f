#include "foreign_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "exception.h"
#include "snapshot.h"

namespace fendrake {
namespace {

using test::Golden;
using test::OpeningOf;
using test::TestDatabase;

test::SectionOutput ForeignKeys(const std::string& sql) {
    return test::WriteOnSnapshot(
        sql, [](TScriptFile& file, TestDatabase& db) { return WriteForeignKeys(file, db.Qry3); });
}

// Every clause of the section: cascade, set null, another owner's key (and a key of
// the same name of a third user, not taken), deferrable and initially deferred,
// disabled, disabled but validated, enabled but not validated, a key of two columns
// listed in another order than the parent's table columns, names that need quotes, and
// a key whose referenced columns cannot be read.
const char* kForeignKeys = R"sql(
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, R_OWNER,
  R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED) VALUES
  ('SCOTT', 'PK_DEPT', 'P', 'DEPT', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'PK_EMP', 'P', 'EMP', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'PK_ORD_LINE', 'P', 'ORD_LINE', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'FK_EMP_MGR', 'R', 'EMP', 'SCOTT', 'PK_EMP', 'NO ACTION', 'DISABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME'),
  ('SCOTT', 'FK_EMP_DEPT', 'R', 'EMP', 'SCOTT', 'PK_DEPT', 'CASCADE', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'FK_DEPT_LOC', 'R', 'DEPT', 'HR', 'PK_LOC', 'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME'),
  ('SCOTT', 'FK_SHIP_LINE', 'R', 'SHIP', 'SCOTT', 'PK_ORD_LINE', 'NO ACTION', 'ENABLED', 'DEFERRABLE', 'DEFERRED', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'SYS_C0077', 'R', 'SHIP', 'SCOTT', 'PK_EMP', 'SET NULL', 'DISABLED', 'DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME'),
  ('SCOTT', 'fk_notes', 'R', 'Order Notes', 'SCOTT', 'PK_EMP', 'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('SCOTT', 'FK_AUDIT_GONE', 'R', 'AUDIT_LOG', 'SCOTT', 'PK_GONE', 'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME');
INSERT INTO USER_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('SCOTT', 'PK_DEPT', 'DEPT', 'DEPTNO', 1),
  ('SCOTT', 'PK_EMP', 'EMP', 'EMPNO', 1),
  ('SCOTT', 'FK_EMP_MGR', 'EMP', 'MGR', 1),
  ('SCOTT', 'FK_EMP_DEPT', 'EMP', 'DEPTNO', 1),
  ('SCOTT', 'FK_DEPT_LOC', 'DEPT', 'LOC_ID', 1),
  ('SCOTT', 'FK_SHIP_LINE', 'SHIP', 'LINE_NO', 2),
  ('SCOTT', 'FK_SHIP_LINE', 'SHIP', 'ORDER_NO', 1),
  ('SCOTT', 'SYS_C0077', 'SHIP', 'EMPNO', 1),
  ('SCOTT', 'fk_notes', 'Order Notes', 'written by', 1),
  ('SCOTT', 'FK_AUDIT_GONE', 'AUDIT_LOG', 'GONE_ID', 1);
INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('SCOTT', 'PK_DEPT', 'DEPT', 'DEPTNO', 1),
  ('SCOTT', 'PK_EMP', 'EMP', 'EMPNO', 1),
  ('SCOTT', 'PK_ORD_LINE', 'ORD_LINE', 'LINE_NO', 2),
  ('SCOTT', 'PK_ORD_LINE', 'ORD_LINE', 'ORDER_NO', 1),
  ('HR', 'PK_LOC', 'LOCATIONS', 'LOC_ID', 1),
  ('OTHER', 'PK_LOC', 'PLACES', 'PLACE_ID', 1),
  ('OTHER', 'PK_DEPT', 'DEPARTMENTS', 'DEPARTMENT_ID', 1);
)sql";

TEST(ForeignKeys, EveryClauseAsInTheGoldenScript) {
    const test::SectionOutput out = ForeignKeys(kForeignKeys);
    EXPECT_EQ(out.bytes, Golden("foreign_keys_clauses.sql"));
    EXPECT_EQ(out.count, 6u);  // the key whose referenced columns cannot be read is not counted
}

TEST(ForeignKeys, NoneLeavesTheOpening) {
    const test::SectionOutput out = ForeignKeys("");
    EXPECT_EQ(out.bytes, OpeningOf(TSection::ForeignKeys));
    EXPECT_EQ(out.count, 0u);
}

// A snapshot made before the referenced keys were read: the section names what is missing.
TEST(ForeignKeys, SnapshotWithoutAllConsColumnsFailsNamingIt) {
    try {
        ForeignKeys("DROP TABLE ALL_CONS_COLUMNS;");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: ALL_CONS_COLUMNS"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace fendrake
