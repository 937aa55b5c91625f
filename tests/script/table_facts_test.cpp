#include "table_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "codepage.h"
#include "exception.h"
#include "indexes.h"
#include "primary_keys.h"
#include "script_writer.h"
#include "sequences.h"
#include "snapshot.h"
#include "tables.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;

std::string TableKindsDictionary() {
    return test::ReadFileBytes(std::filesystem::path(FENDRAKE_TEST_DATA_DIR) / "dictionaries" /
                               "table_kinds.sql");
}

// The sections the table facts change, as the run writes them.
constexpr TSection kFactSections[] = {TSection::Tables, TSection::PrimaryKeys, TSection::Indexes,
                                      TSection::Sequences};

struct TSectionsOutput {
    std::string bytes;
    std::vector<size_t> counts;
};

TSectionsOutput FactSections(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    SetTableSQL(db.Qry);
    db.Qry.Open();
    TSectionsOutput out;
    out.bytes = test::ScriptOutput([&](TScriptFile& file) {
        for (const TSection section : kFactSections)
            out.counts.push_back(WriteSection(file, section, db));
    });
    return out;
}

// The same sections by the writers that know no table facts: the script as it always was.
std::string SectionsWithoutFacts(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    SetTableSQL(db.Qry);
    db.Qry.Open();
    return test::ScriptOutput([&](TScriptFile& file) {
        // Logging, index kinds and constraint states are facts of their own.
        WriteTables(file, db.Qry, db.Qry3);
        WritePrimaryKeys(file, db.Qry2, db.Qry3);
        WriteIndexes(file, db.Qry3);
        WriteSequences(file, db.Qry3);
    });
}

TEST(TableFacts, EveryKindAsInTheGoldenScript) {
    const TSectionsOutput out = FactSections(TableKindsDictionary());
    EXPECT_EQ(out.bytes, test::Golden("table_kinds.sql"));
    // Eleven tables of fifteen, two keys of five, four indexes of six, one sequence of three.
    EXPECT_EQ(out.counts, (std::vector<size_t>{11, 2, 4, 1}));
    // What the dictionary holds that is no statement of the user's.
    for (const char* leftOut :
         {"CREATE SEQUENCE ISEQ$$", "ISEQ$$_73000\".nextval", "SYS_IOT_OVER_73020 (",
          "SYS_IOT_TOP_73030", "SYS_C0073011 PRIMARY KEY (\r\n", "COUNTRIES_PK PRIMARY KEY (\r\n",
          "BIN$", "DR$DOCS_IX$I", "ITEMS_NT", "SYS_NC00008$", "SYS_P7301 "}) {
        EXPECT_EQ(out.bytes.find(leftOut), std::string::npos) << leftOut;
    }
}

// A database of an older release, or an older snapshot, lacks some of the views and
// columns the facts come from: what they would tell is taken as absent, without an error.
struct TMissingViewsCase {
    const char* name;
    const char* dropSql;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

void PrintTo(const TMissingViewsCase& c, std::ostream* os) { *os << c.name; }

const char* kDropEveryLaterView =
    "DROP TABLE USER_TAB_COLS; DROP TABLE USER_TAB_IDENTITY_COLS; DROP TABLE USER_PART_TABLES;"
    "DROP TABLE USER_PART_KEY_COLUMNS; DROP TABLE USER_TAB_PARTITIONS;"
    "DROP TABLE USER_PART_INDEXES; ALTER TABLE USER_TABLES DROP COLUMN DURATION;"
    "ALTER TABLE USER_TABLES DROP COLUMN IOT_NAME; ALTER TABLE USER_TABLES DROP COLUMN NESTED;"
    "ALTER TABLE USER_TABLES DROP COLUMN SECONDARY; ALTER TABLE USER_TABLES DROP COLUMN DROPPED;";

class MissingViews : public ::testing::TestWithParam<TMissingViewsCase> {};

TEST_P(MissingViews, WriteWhatTheRestTells) {
    const TMissingViewsCase& c = GetParam();
    const std::string sql = TableKindsDictionary() + c.dropSql;
    const std::string out = FactSections(sql).bytes;
    for (const std::string& text : c.present)
        EXPECT_NE(out.find(Utf8ToAnsi(text)), std::string::npos) << text;
    for (const std::string& text : c.absent)
        EXPECT_EQ(out.find(Utf8ToAnsi(text)), std::string::npos) << text;
    if (std::string(c.dropSql) == kDropEveryLaterView) {
        EXPECT_EQ(out, SectionsWithoutFacts(sql));
    }
}

const TMissingViewsCase kMissingViewsCases[] = {
    {"EveryLaterView",
     kDropEveryLaterView,
     {"  ACCOUNT_ID NUMBER DEFAULT \"SCOTT\".\"ISEQ$$_73000\".nextval NOT NULL,",
      "CREATE SEQUENCE ISEQ$$_73000 ", "CREATE TABLE SYS_IOT_OVER_73020 (",
      "  NAME VARCHAR2(80) NOT NULL,"},
     {"GENERATED", "INVISIBLE", "PARTITION", "ORGANIZATION", "GLOBAL TEMPORARY"}},
    // As in 11g: no identity columns, the rest as in the golden script.
    {"IdentityColumns",
     "DROP TABLE USER_TAB_IDENTITY_COLS;",
     {"  ACCOUNT_ID NUMBER DEFAULT \"SCOTT\".\"ISEQ$$_73000\".nextval NOT NULL,",
      "CREATE SEQUENCE ISEQ$$_73000 ",
      "  BALANCE_X2 NUMBER GENERATED ALWAYS AS (\"BALANCE\"*2) VIRTUAL", "  件名 VARCHAR2(50 CHAR)",
      "CREATE GLOBAL TEMPORARY TABLE EVENTS_TX (", "PARTITION BY LIST"},
     {"AS IDENTITY"}},
    // Table kinds unknown: nothing is taken as a temporary, index-organised, partitioned or
    // left-out table, not even from the partition views that are there.
    {"TableKinds",
     "ALTER TABLE USER_TABLES DROP COLUMN DROPPED;",
     {"CREATE TABLE SESSION_CART (", "CREATE TABLE SYS_IOT_OVER_73020 (",
      "  ACCOUNT_ID NUMBER GENERATED ALWAYS AS IDENTITY"},
     {"ORGANIZATION", "PARTITION BY", "GLOBAL TEMPORARY", " LOCAL"}},
    // The keys of index-organised tables unknown: those tables are written as plain ones.
    {"IndexOrganisedKeys",
     "ALTER TABLE USER_CONSTRAINTS DROP COLUMN INDEX_NAME;",
     {"CREATE TABLE COUNTRIES (", "CREATE GLOBAL TEMPORARY TABLE EVENTS_TX (",
      "ALTER TABLE COUNTRIES ADD CONSTRAINT COUNTRIES_PK PRIMARY KEY ("},
     {"ORGANIZATION", "CREATE TABLE SYS_IOT_OVER_73020 ("}},
    // Partitions unknown: the partitioned tables are written without their partitioning,
    // and their indexes as indexes of plain tables.
    {"TablePartitions",
     "DROP TABLE USER_TAB_PARTITIONS;",
     {"CREATE TABLE SALES (", "CREATE INDEX SALES_SOLD_IX ON SALES(\r\nSOLD_ON\r\n);"},
     {"PARTITION BY", "subpartitions", " LOCAL"}},
};

INSTANTIATE_TEST_SUITE_P(Probes, MissingViews, ::testing::ValuesIn(kMissingViewsCases),
                         test::CaseName());

// However many tables and columns, the facts cost the same statements, once a run.
TEST(TableFacts, ReadWithAFixedNumberOfStatementsOnce) {
    std::string sql = TableKindsDictionary();
    for (int i = 0; i < 30; ++i) {
        const std::string table = "'GTT_" + std::to_string(i) + "'";
        sql += "INSERT INTO USER_TABLES (TABLE_NAME, TEMPORARY, DURATION) VALUES (" + table +
               ", 'Y', 'SYS$SESSION');"
               "INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, "
               "HIDDEN_COLUMN, VIRTUAL_COLUMN, USER_GENERATED) VALUES (" +
               table + ", 'V', 'NUMBER', 22, 'NO', 'YES', 'YES');";
    }
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    size_t sent = 0;
    db.ADOConnection.SetStatementLog([&sent](const std::string&) { ++sent; });
    const TTableFacts& facts = db.TableFacts();
    EXPECT_EQ(sent, 8u);
    EXPECT_TRUE(facts.IsTemporary("GTT_29"));
    EXPECT_EQ(&db.TableFacts(), &facts);
    EXPECT_EQ(sent, 8u);
    db.ForgetFacts();
    db.TableFacts();
    EXPECT_EQ(sent, 16u);
}

// The statement of a temporary table's key or index places no segment, whatever the
// dictionary shows for it.
TEST(TableFacts, TemporaryTablesKeysAndIndexesGetNoTablespaceOrStorage) {
    const std::string sql = R"sql(
INSERT INTO USER_TABLES (TABLE_NAME, PCT_FREE, PCT_USED, TEMPORARY, DURATION) VALUES
  ('GTT', 10, 40, 'Y', 'SYS$TRANSACTION');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('GTT', 'ID', 1, 'NUMBER', 22, 'N');
INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, INDEX_NAME) VALUES
  ('GTT_PK', 'P', 'GTT', 'GTT_PK');
INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME, INITIAL_EXTENT,
  MIN_EXTENTS) VALUES ('GTT_PK', 'GTT', 'UNIQUE', 'TEMP', 65536, 1),
  ('GTT_IX', 'GTT', 'NONUNIQUE', 'TEMP', 65536, 1);
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) VALUES
  ('GTT_PK', 'GTT', 'ID', 1), ('GTT_IX', 'GTT', 'ID', 1);
)sql";
    EXPECT_EQ(
        FactSections(sql).bytes,
        OpeningOf(TSection::Tables) +
            ScriptLines({"CREATE GLOBAL TEMPORARY TABLE GTT (", "  ID NUMBER NOT NULL)",
                         "ON COMMIT DELETE ROWS;"}) +
            OpeningOf(TSection::PrimaryKeys) +
            ScriptLines({"ALTER TABLE GTT ADD CONSTRAINT GTT_PK PRIMARY KEY (", "  ID", ");"}) +
            OpeningOf(TSection::Indexes) +
            ScriptLines({"CREATE INDEX GTT_IX ON GTT(", "ID", ");"}) +
            OpeningOf(TSection::Sequences));
}

// An invisible column of a type the script cannot write stops the section at its table,
// as a column of the tables statement does.
TEST(TableFacts, InvisibleColumnOfAnUnknownTypeStopsTheTable) {
    const std::string sql = R"sql(
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME) VALUES ('T', 'USERS');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('T', 'A', 1, 'DATE', 7, 'Y'), ('T', 'B', 2, 'DATE', 7, 'Y');
INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, HIDDEN_COLUMN,
  VIRTUAL_COLUMN, USER_GENERATED, INTERNAL_COLUMN_ID) VALUES
  ('T', 'DOC', 'ADDRESS_T', 1, 'YES', 'NO', 'YES', 3);
)sql";
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    SetTableSQL(db.Qry);
    db.Qry.Open();
    test::TempDir dir;
    TScriptFile file(dir / "out.sql");
    try {
        WriteSection(file, TSection::Tables, db);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Utf8ToAnsi("データ型が推測できません！"));
    }
    file.Close();
    EXPECT_EQ(test::ReadFileBytes(dir / "out.sql"),
              OpeningOf(TSection::Tables) + ScriptLines({"CREATE TABLE T (", "  A DATE,"}));
}

}  // namespace
}  // namespace fendrake
