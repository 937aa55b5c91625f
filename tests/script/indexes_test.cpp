/*
 * Runs WriteIndexes over an in-memory snapshot built from INSERTs into the dictionary views, and
 * compares the whole section with the expected lines. Indexes named like a constraint, here of
 * type P or C, are left out, and the rest come in name order. A missing tablespace or storage
 * drops that clause, and the semicolon moves to the last line written.
 */
#include "indexes.h"

#include <gtest/gtest.h>

#include "snapshot.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;

// Builds the snapshot and a database over it, then returns everything WriteIndexes wrote through
// the database's Qry3 query.
std::string Section(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    return test::ScriptOutput([&](TScriptFile& file) { WriteIndexes(file, db.Qry3); });
}

// Tablespace and storage are spliced in as raw SQL, so a tablespace needs its own quotes and
// "NULL" leaves a value empty; storage gives the five extent values in column order.
std::string Index(const std::string& name, const std::string& uniqueness, const std::string& table,
                  const std::string& tablespace, const std::string& storage,
                  std::initializer_list<std::string> columns) {
    std::string sql =
        "INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME, "
        "INITIAL_EXTENT, "
        "NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES ('" +
        name + "','" + table + "','" + uniqueness + "'," + tablespace + "," + storage + ");";
    sql += test::IndexColumnRows(name, table, columns);
    return sql;
}

std::string Constraint(const std::string& name, const std::string& type) {
    return "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME) VALUES ('" +
           name + "','" + type + "','EMP');";
}

// With these values, 65536 bytes is written as 64K, as kStorageLine shows.
const char* kStorage = "65536,65536,1,505,0";
const char* kStorageLine =
    " STORAGE ( INITIAL 64K  NEXT 64K  MINEXTENTS 1  MAXEXTENTS 505  PCTINCREASE 0 );";

TEST(Indexes, IndexesAsInTheExample) {
    EXPECT_EQ(
        Section(Index("EMP_X2", "NONUNIQUE", "EMP", "'USERS'", kStorage, {"DEPTNO"}) +
                Index("EMP_UK1", "UNIQUE", "EMP", "'USERS'", kStorage, {"ENAME", "JOB"})),
        OpeningOf(TSection::Indexes) +
            ScriptLines({"CREATE UNIQUE INDEX EMP_UK1 ON EMP(", "ENAME", ",", "JOB",
                         ") TABLESPACE USERS", kStorageLine, " ", "CREATE INDEX EMP_X2 ON EMP(",
                         "DEPTNO", ") TABLESPACE USERS", kStorageLine}));
}

TEST(Indexes, ConstraintIndexesAreLeftOutAndMissingValuesHandled) {
    // Uniqueness "unique" in lower case and " UNIQUE" with a leading blank are not taken as
    // UNIQUE, so A_NOSTORE and B_NOSPACE are expected as plain CREATE INDEX.
    std::string sql =
        Index("PK_EMP", "UNIQUE", "EMP", "'USERS'", kStorage, {"ID"}) + Constraint("PK_EMP", "P") +
        Index("CK_NAMED", "NONUNIQUE", "EMP", "'USERS'", kStorage, {"ID"}) +
        Constraint("CK_NAMED", "C") +
        Index("A_NOSTORE", "unique", "EMP", "'USERS'", "NULL,NULL,NULL,NULL,NULL", {"X"}) +
        Index("B_NOSPACE", " UNIQUE", "EMP", "NULL", kStorage, {"Y"}) +
        Index("C_LAST", "NONUNIQUE", "EMP", "NULL", "NULL,NULL,NULL,NULL,NULL", {"Z"});
    EXPECT_EQ(Section(sql),
              OpeningOf(TSection::Indexes) +
                  ScriptLines({"CREATE INDEX A_NOSTORE ON EMP(", "X", ") TABLESPACE USERS;", " ",
                               "CREATE INDEX B_NOSPACE ON EMP(", "Y", ")", kStorageLine, " ",
                               "CREATE INDEX C_LAST ON EMP(", "Z", ");"}));
}

// When every index belongs to a constraint, the section is its opening alone.
TEST(Indexes, NoIndexesLeavesTheOpening) {
    EXPECT_EQ(Section(Index("PK_EMP", "UNIQUE", "EMP", "'USERS'", kStorage, {"ID"}) +
                      Constraint("PK_EMP", "P")),
              OpeningOf(TSection::Indexes));
}

}  // namespace
}  // namespace fendrake
