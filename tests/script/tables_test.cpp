/*
 * Checks the tables section of the script against exact bytes. Each test inserts rows into the
 * snapshot's USER_TABLES and USER_TAB_COLUMNS, builds a test database over that snapshot, sets the
 * tables statement on Qry and opens it, then lets WriteTables write into a script file. The bytes
 * are compared with the section's opening followed by the expected CR LF lines, or with a golden
 * file. Other tests log each statement the connection sends, to count how often a catalogue
 * statement runs. Others catch the Exception an unknown type raises and read back what the file
 * already holds.
 */
#include "tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "codepage.h"
#include "exception.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;
using test::ScriptOutput;

// Runs the tables query the way the run does (set up and opened on Qry) and writes the section.
std::string TablesSection(const std::string& sql) {
    // The database is declared after the snapshot it is built over, so C++ destroys it first.
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    // The statement must be set and opened on Qry before WriteTables, which is handed the query
    // already open.
    SetTableSQL(db.Qry);
    db.Qry.Open();
    return ScriptOutput([&](TScriptFile& file) { WriteTables(file, db.Qry, db.Qry3); });
}

// Every table row the tests append gives, in this order, name, tablespace, PCT_FREE, PCT_USED,
// then the five storage values. A NULL in a slot leaves that attribute out of the expected text.
const char* kTable =
    "INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INITIAL_EXTENT, "
    "NEXT_EXTENT, "
    "MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES ";
// Column rows give name, column, COLUMN_ID, type, length, precision, scale, NULLABLE and the
// default as SQL. A stored default 'x' is therefore written '''x''' in the insert.
const char* kColumn =
    "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, "
    "DATA_PRECISION, "
    "DATA_SCALE, NULLABLE, DATA_DEFAULT) VALUES ";

TEST(Tables, TwoTablesAsInTheExample) {
    // EMP's ID, with precision 10 and scale 0, comes out as NUMBER(10,0) NOT NULL, and the stored
    // default 'x' follows DEFAULT as it stands. Each 65536-byte extent is written 64K (65536 /
    // 1024).
    const std::string sql = std::string(kTable) +
                            "('EMP','USERS',10,40,65536,65536,1,100,0),"
                            "('LOG','USERS',10,40,65536,65536,1,100,0);" +
                            kColumn +
                            "('EMP','ID',1,'NUMBER',22,10,0,'N',NULL),"
                            "('EMP','NAME',2,'VARCHAR2',40,NULL,NULL,'Y','''x'''),"
                            "('LOG','LOGGED',1,'DATE',7,NULL,NULL,'Y',NULL);";
    // The lines fix the exact spacing. EMP, whose last column has a default, closes with ') ' and
    // puts ' TABLESPACE USERS ' on its own line. LOG's last column is followed by ')TABLESPACE
    // USERS '. A line holding one blank separates the two tables.
    EXPECT_EQ(
        TablesSection(sql),
        OpeningOf(TSection::Tables) +
            ScriptLines(
                {"CREATE TABLE EMP (", "  ID NUMBER(10,0) NOT NULL,",
                 "  NAME VARCHAR2(40) DEFAULT 'x') ", " TABLESPACE USERS ",
                 "  PCTFREE 10 PCTUSED 40",
                 " STORAGE ( INITIAL 64K  NEXT 64K  MINEXTENTS 1  MAXEXTENTS 100  PCTINCREASE 0 );",
                 " ", "CREATE TABLE LOG (", "  LOGGED DATE", ")TABLESPACE USERS ",
                 "  PCTFREE 10 PCTUSED 40",
                 " STORAGE ( INITIAL 64K  NEXT 64K  MINEXTENTS 1  MAXEXTENTS 100  PCTINCREASE 0 "
                 ");"}));
}

// Each case is one column of table T, so one run checks every type. NUMBER with no precision but
// scale 0 becomes NUMBER(*,0), NCHAR and NVARCHAR2 show half their DATA_LENGTH (20 gives
// NCHAR(10)), and TIMESTAMP and INTERVAL text is the type name itself, whatever the precision and
// scale.
TEST(Tables, TypeTextComesFromTheWholeTypeName) {
    struct Case {
        const char* type;
        const char* length;
        const char* precision;
        const char* scale;
        const char* text;
    };
    const Case cases[] = {
        {"NUMBER", "22", "NULL", "NULL", "NUMBER"},
        {"NUMBER", "22", "8", "2", "NUMBER(8,2)"},
        {"NUMBER", "22", "5", "0", "NUMBER(5,0)"},
        {"NUMBER", "22", "NULL", "0", "NUMBER(*,0)"},  // INTEGER
        {"FLOAT", "22", "126", "NULL", "FLOAT(126)"},
        {"FLOAT", "22", "NULL", "NULL", "FLOAT"},
        {"BINARY_FLOAT", "4", "NULL", "NULL", "BINARY_FLOAT"},
        {"BINARY_DOUBLE", "8", "NULL", "NULL", "BINARY_DOUBLE"},
        {"VARCHAR2", "40", "NULL", "NULL", "VARCHAR2(40)"},
        {"CHAR", "1", "NULL", "NULL", "CHAR(1)"},
        {"NCHAR", "20", "NULL", "NULL", "NCHAR(10)"},
        {"NVARCHAR2", "200", "NULL", "NULL", "NVARCHAR2(100)"},
        {"CLOB", "4000", "NULL", "NULL", "CLOB"},
        {"NCLOB", "4000", "NULL", "NULL", "NCLOB"},
        {"BLOB", "4000", "NULL", "NULL", "BLOB"},
        {"BFILE", "530", "NULL", "NULL", "BFILE"},
        {"RAW", "16", "NULL", "NULL", "RAW(16)"},
        {"LONG", "0", "NULL", "NULL", "LONG"},
        {"LONG RAW", "0", "NULL", "NULL", "LONG RAW"},
        {"DATE", "7", "NULL", "NULL", "DATE"},
        {"TIMESTAMP(6)", "11", "NULL", "6", "TIMESTAMP(6)"},
        {"TIMESTAMP(6) WITH TIME ZONE", "13", "NULL", "6", "TIMESTAMP(6) WITH TIME ZONE"},
        {"INTERVAL DAY(2) TO SECOND(6)", "11", "2", "6", "INTERVAL DAY(2) TO SECOND(6)"},
        {"ROWID", "10", "NULL", "NULL", "ROWID"},
        {"UROWID", "4000", "NULL", "NULL", "UROWID(4000)"},
    };
    // T has PCTFREE only, so the expected table ends in '  PCTFREE 10;' with no PCTUSED or STORAGE
    // clause.
    std::string sql = std::string(kTable) + "('T','USERS',10,NULL,NULL,NULL,NULL,NULL,NULL);";
    std::vector<std::string> expected = {"CREATE TABLE T ("};
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        sql += std::string(kColumn) + "('T','C" + std::to_string(id) + "'," + std::to_string(id) +
               ",'" + c.type + "'," + c.length + "," + c.precision + "," + c.scale + ",'Y',NULL);";
        // Only the last of the 25 columns lacks the trailing comma.
        const bool last = id == static_cast<int>(std::size(cases));
        expected.push_back("  C" + std::to_string(id) + " " + c.text + (last ? "" : ","));
    }
    expected.push_back(")TABLESPACE USERS ");
    expected.push_back("  PCTFREE 10;");
    const std::string out = TablesSection(sql);
    std::string want = OpeningOf(TSection::Tables);
    for (const auto& line : expected) want += line + "\r\n";
    EXPECT_EQ(out, want);
}

// The snapshot schema holds the columns for a VECTOR's shape (23ai); an older
// snapshot lacks them.
const char* kWithoutVectorColumns =
    "ALTER TABLE USER_TAB_COLUMNS DROP COLUMN VECTOR_DIMENSION_COUNT;"
    "ALTER TABLE USER_TAB_COLUMNS DROP COLUMN VECTOR_DIMENSION_FORMAT;";

// For each type, the empty one included, column B raises the exception. The file keeps the
// opening, the table's first line and A, and C is never written.
TEST(Tables, UnhandledTypeStopsTheSectionAfterTheEarlierColumns) {
    // SDO_GEOMETRY: another user's object type. VECTOR: the snapshot has no vector columns,
    // so its shape is unknown.
    for (const char* type : {"SDO_GEOMETRY", "ADDRESS_T", "VECTOR", ""}) {
        test::TestSnapshot snapshot(
            std::string(std::string_view(type) == "VECTOR" ? kWithoutVectorColumns : "") + kTable +
            "('T','USERS',10,40,NULL,NULL,NULL,NULL,NULL);" + kColumn +
            "('T','A',1,'DATE',7,NULL,NULL,'Y',NULL),('T','B',2,'" + type +
            "',1,NULL,NULL,'Y',NULL),('T','C',3,'DATE',7,NULL,NULL,'Y',NULL);");
        test::TestDatabase db(snapshot);
        SetTableSQL(db.Qry);
        db.Qry.Open();
        test::TempDir dir;
        TScriptFile file(dir / "out.sql");
        try {
            WriteTables(file, db.Qry, db.Qry3);
            // FAIL() returns from the whole test, so a type that is written without raising ends
            // the loop and is named in the message.
            FAIL() << type;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Utf8ToAnsi("データ型が推測できません！"));
        }
        file.Close();
        EXPECT_EQ(test::ReadFileBytes(dir / "out.sql"),
                  OpeningOf(TSection::Tables) + ScriptLines({"CREATE TABLE T (", "  A DATE,"}));
    }
}

// The text with its quotes doubled, for a literal.
std::string Doubled(const std::string& text) {
    // Doubles each single quote so the text can sit inside a SQL literal: it's becomes it''s.
    std::string out;
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out;
}

// One table of the newer built-in types, as a 23ai dictionary lists them.
std::string NewerTypesDictionary() {
    // DOCS covers BOOLEAN with a default 'FALSE ' ending in a blank, JSON and XMLTYPE. It also has
    // three VECTOR columns: one of 768 FLOAT32 dimensions, one with no shape and one of 1024
    // BINARY. The expected text lives in the golden file.
    return std::string(kTable) +
           "('DOCS','USERS',10,NULL,65536,1048576,1,2147483645,NULL);"
           "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, "
           "DATA_LENGTH, NULLABLE, DATA_DEFAULT, VECTOR_DIMENSION_COUNT, VECTOR_DIMENSION_FORMAT) "
           "VALUES "
           "('DOCS','ID',1,'NUMBER',22,'N',NULL,NULL,NULL),"
           "('DOCS','DONE',2,'BOOLEAN',1,'N','FALSE ',NULL,NULL),"
           "('DOCS','BODY',3,'JSON',8200,'Y',NULL,NULL,NULL),"
           "('DOCS','PAGE',4,'XMLTYPE',2000,'Y',NULL,NULL,NULL),"
           "('DOCS','EMBEDDING',5,'VECTOR',8200,'Y',NULL,768,'FLOAT32'),"
           "('DOCS','ANY_VECTOR',6,'VECTOR',8200,'Y',NULL,NULL,NULL),"
           "('DOCS','BITS',7,'VECTOR',8200,'Y',NULL,1024,'BINARY');";
}

TEST(Tables, NewerBuiltInTypes) {
    const std::string out = TablesSection(NewerTypesDictionary());
    EXPECT_EQ(out, test::Golden("tables_newer_types.sql"));
}

// Runs without and with vector columns. The vector statement is sent zero times for a table of
// DATE only, and once, not twice, for two VECTOR columns.
TEST(Tables, VectorShapesAreReadOnceAndOnlyWhenAVectorIsListed) {
    for (const bool withVector : {false, true}) {
        test::TestSnapshot snapshot(std::string(kTable) +
                                    "('T',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);" + kColumn +
                                    "('T','A',1,'DATE',7,NULL,NULL,'Y',NULL)" +
                                    (withVector ? ",('T','V',2,'VECTOR',8200,NULL,NULL,'Y',NULL),"
                                                  "('T','W',3,'VECTOR',8200,NULL,NULL,'Y',NULL);"
                                                : ";"));
        test::TestDatabase db(snapshot);
        std::vector<std::string> sent;
        db.ADOConnection.SetStatementLog([&sent](const std::string& sql) { sent.push_back(sql); });
        SetTableSQL(db.Qry);
        db.Qry.Open();
        ScriptOutput([&](TScriptFile& file) { WriteTables(file, db.Qry); });
        const std::string vectors =
            CatalogueStatement(TStatementId::VectorColumns).Text(TSqlDialect::Portable);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), vectors), withVector ? 1 : 0);
    }
}

// Oracle's tables statement without the LONG writes what the described one writes: a
// default longer than its VARCHAR2 form (cut at 4000 bytes) comes from the LONG.
TEST(Tables, TextDefaultsWriteTheSameScriptAsTheLong) {
    // With its quotes the default is 4502 bytes, and cut keeps its first 4000. A.NOTE keeps the
    // whole text plus a line break in DATA_DEFAULT, the cut text in DATA_DEFAULT_VC and 4503 as
    // DEFAULT_LENGTH. B.EXACT is exactly 4000 bytes in both columns.
    const std::string longDefault = "'" + std::string(4500, 'x') + "'";
    const std::string cut = longDefault.substr(0, 4000);
    test::TestSnapshot snapshot(
        "ALTER TABLE USER_TAB_COLUMNS ADD COLUMN DATA_DEFAULT_VC TEXT;"
        "ALTER TABLE USER_TAB_COLUMNS ADD COLUMN DEFAULT_LENGTH;" +
        std::string(kTable) +
        "('A','USERS',10,NULL,65536,NULL,1,NULL,NULL),"
        "('B',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);"
        "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, "
        "NULLABLE, DATA_DEFAULT, DATA_DEFAULT_VC, DEFAULT_LENGTH) VALUES "
        "('A','CREATED',1,'DATE',7,'N','SYSDATE ','SYSDATE ',8),"
        "('A','NOTE',2,'VARCHAR2',4000,'Y','" +
        Doubled(longDefault) + "' || char(10),'" + Doubled(cut) + "'," +
        std::to_string(longDefault.size() + 1) +
        "),"
        "('A','FLAG',3,'CHAR',1,'Y',' ''N''' || char(10),' ''N''' || char(10),5),"
        "('B','ID',1,'NUMBER',22,'N',NULL,NULL,NULL),"
        "('B','EXACT',2,'VARCHAR2',4000,'Y','" +
        Doubled(cut) + "','" + Doubled(cut) + "',4000);");
    test::TestDatabase db(snapshot);
    std::vector<std::string> sent;
    db.ADOConnection.SetStatementLog([&sent](const std::string& sql) { sent.push_back(sql); });
    // Closes Qry before setting each statement, since the second call finds it still open from the
    // first.
    const auto Written = [&db](TStatementId tables) {
        db.Qry.Close();
        db.Qry.SetStatement(CatalogueStatement(tables));
        db.Qry.Open();
        return ScriptOutput([&](TScriptFile& file) { WriteTables(file, db.Qry); });
    };
    const std::string described = Written(TStatementId::Tables);
    EXPECT_NE(described.find("DEFAULT " + longDefault + ","), std::string::npos);
    const std::string longDefaults =
        CatalogueStatement(TStatementId::LongDefaults).Text(TSqlDialect::Portable);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), longDefaults), 0);
    // The text-defaults statement gives the same bytes and sends the LONG-defaults statement
    // exactly once. In this dictionary only A.NOTE has a DEFAULT_LENGTH above 4000.
    EXPECT_EQ(Written(TStatementId::TablesWithTextDefaults), described);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), longDefaults), 1);
}

// A's NULLABLE 'N ', with its trailing blank, is still read as NOT NULL. Defaults lose their
// trailing blanks and line breaks, and ' ''N''' loses its leading blank too. NOTE's inner line
// break stays as a bare LF. C's INITIAL of 1000 bytes comes out as 1K and NEXT 1048576 as 1024K.
TEST(Tables, MissingAttributesAndDefaults) {
    // A: deferred segment (no storage), no PCT_USED, no tablespace; B: all NULL; C: a size
    // that is not whole kilobytes.
    const std::string sql = std::string(kTable) +
                            "('A',NULL,10,NULL,NULL,NULL,NULL,NULL,NULL),"
                            "('B',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),"
                            "('C','USERS',NULL,NULL,1000.0,1048576,1,2147483645,NULL);" +
                            kColumn +
                            "('A','CREATED',1,'DATE',7,NULL,NULL,'N ','SYSDATE '),"
                            "('A','FLAG',2,'CHAR',1,NULL,NULL,'Y',' ''N''' || char(10)),"
                            "('A','NOTE',3,'VARCHAR2',20,NULL,NULL,'Y','CASE WHEN 1=1' || char(10) "
                            "|| 'THEN ''a'' END' || char(13,10)),"
                            "('B','ID',1,'NUMBER',22,NULL,NULL,'N',NULL),"
                            "('C','ID',1,'NUMBER',22,NULL,NULL,'N',NULL);";
    // B, with every attribute NULL, closes as '  ID NUMBER NOT NULL) ;'. C, with no PCT_FREE, has
    // a STORAGE clause but no PCTFREE line, and its NULL PCT_INCREASE is left out of that clause.
    EXPECT_EQ(
        TablesSection(sql),
        OpeningOf(TSection::Tables) +
            ScriptLines(
                {"CREATE TABLE A (", "  CREATED DATE DEFAULT SYSDATE NOT NULL,",
                 "  FLAG CHAR(1) DEFAULT 'N',",
                 "  NOTE VARCHAR2(20) DEFAULT CASE WHEN 1=1\nTHEN 'a' END) ", "  PCTFREE 10;", " ",
                 "CREATE TABLE B (", "  ID NUMBER NOT NULL) ;", " ", "CREATE TABLE C (",
                 "  ID NUMBER NOT NULL", ")TABLESPACE USERS ",
                 " STORAGE ( INITIAL 1K  NEXT 1024K  MINEXTENTS 1  MAXEXTENTS 2147483645 );"}));
}

// An empty dictionary writes only the opening, with no blank separator line.
TEST(Tables, NoTablesLeavesTheOpeningAlone) {
    EXPECT_EQ(TablesSection(""), OpeningOf(TSection::Tables));
}

}  // namespace
}  // namespace fendrake
