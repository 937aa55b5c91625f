/*
 * Drives WritePrimaryKeys, which reads through Qry2 once SetPrimaryKeysSQL has set its statement,
 * and which is also given Qry3. Each key becomes an ALTER TABLE ... ADD CONSTRAINT ... PRIMARY KEY
 * statement with one indented column per line, then a USING INDEX line and a STORAGE line. Keys
 * come in table order, as DEPT before EMP and A, B, C show. The expectations show an empty line
 * only after a statement that ends on its STORAGE line and is followed by another.
 */
#include "primary_keys.h"

#include <gtest/gtest.h>

#include "snapshot.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;

// Qry2 must get its statement before the write; without SetPrimaryKeysSQL it has nothing to run.
std::string Section(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    SetPrimaryKeysSQL(db.Qry2);
    return test::ScriptOutput([&](TScriptFile& file) { WritePrimaryKeys(file, db.Qry2, db.Qry3); });
}

// A primary key with its index; storage values NULL where the text says "NULL".
std::string Key(const std::string& table, const std::string& name, const std::string& tablespace,
                const std::string& storage, std::initializer_list<std::string> columns) {
    // The constraint names its index with its own name, because the statement finds a key's index
    // only by that match, as PK_X below shows.
    std::string sql =
        "INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, "
        "GENERATED, INDEX_NAME) VALUES ('DEMO','" +
        name + "','P','" + table + "','USER NAME','" + name + "');";
    sql +=
        "INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME, "
        "INITIAL_EXTENT, "
        "NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES ('" +
        name + "','" + table + "','UNIQUE'," + tablespace + "," + storage + ");";
    sql += test::IndexColumnRows(name, table, columns);
    return sql;
}

// As in the index tests, 65536 is written 64K and the values fill the STORAGE line.
const char* kStorage = "65536,65536,1,505,0";
const char* kStorageLine =
    " STORAGE ( INITIAL 64K  NEXT 64K  MINEXTENTS 1  MAXEXTENTS 505  PCTINCREASE 0 );";

TEST(PrimaryKeys, KeysAsInTheExample) {
    EXPECT_EQ(Section(Key("EMP", "PK_EMP", "'USERS'", kStorage, {"EMPNO", "ENAME"}) +
                      Key("DEPT", "PK_DEPT", "'USERS'", kStorage, {"DEPTNO"})),
              OpeningOf(TSection::PrimaryKeys) +
                  ScriptLines({"ALTER TABLE DEPT ADD CONSTRAINT PK_DEPT PRIMARY KEY (", "  DEPTNO",
                               ") USING INDEX TABLESPACE USERS", kStorageLine, "",
                               "ALTER TABLE EMP ADD CONSTRAINT PK_EMP PRIMARY KEY (", "  EMPNO,",
                               "  ENAME", ") USING INDEX TABLESPACE USERS", kStorageLine}));
}

TEST(PrimaryKeys, KeyOrderAndMissingValues) {
    // B_KEY: columns in key order, not table order; no PCT_INCREASE. A_KEY: no storage, so the
    // statement ends on its tablespace line and no empty line follows it. C_KEY: no tablespace.
    std::string sql = Key("A", "A_KEY", "'INDX'", "NULL,NULL,NULL,NULL,NULL", {"ID"}) +
                      Key("B", "B_KEY", "'INDX'", "65536,1048576,1,2147483645,NULL", {"Z", "A"}) +
                      Key("C", "C_KEY", "NULL", "65536,65536,1,505,0", {"ID"});
    // An index named unlike its constraint is not found by the statement.
    sql +=
        "INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, INDEX_NAME) "
        "VALUES ('PK_X','P','X','SYS_IDX_X');"
        "INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS) VALUES "
        "('SYS_IDX_X','X','UNIQUE');"
        "INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) "
        "VALUES ('SYS_IDX_X','X','ID',1);";
    // PK_X, whose index is named SYS_IDX_X, is missing from the output. B's 1048576 becomes 1024K,
    // its 2147483645 is written whole, and its NULL PCT_INCREASE drops the PCTINCREASE clause.
    EXPECT_EQ(
        Section(sql),
        OpeningOf(TSection::PrimaryKeys) +
            ScriptLines(
                {"ALTER TABLE A ADD CONSTRAINT A_KEY PRIMARY KEY (", "  ID",
                 ") USING INDEX TABLESPACE INDX;",
                 "ALTER TABLE B ADD CONSTRAINT B_KEY PRIMARY KEY (", "  Z,", "  A",
                 ") USING INDEX TABLESPACE INDX",
                 " STORAGE ( INITIAL 64K  NEXT 1024K  MINEXTENTS 1  MAXEXTENTS 2147483645 );", "",
                 "ALTER TABLE C ADD CONSTRAINT C_KEY PRIMARY KEY (", "  ID", ")", kStorageLine}));
}

// An empty snapshot has no key rows, so only the opening is written.
TEST(PrimaryKeys, NoKeysLeavesTheOpening) {
    EXPECT_EQ(Section(""), OpeningOf(TSection::PrimaryKeys));
}

}  // namespace
}  // namespace fendrake
