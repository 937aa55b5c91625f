/*
 * Tests WriteStoredSource, which writes one stored-source section of a script (types, type bodies,
 * procedures and functions, packages, package bodies or triggers) from a test snapshot through the
 * two queries Qry and Qry3. Parameterised suites check each section against golden files and
 * against an opening-only result when empty. They also check how stored source rows become script
 * lines, and that output matches the reference per-object writer WritePerObject for several
 * fixtures under both code pages. The remaining tests check how many statements each section
 * sends, the exact statement texts, and how database, write and argument errors surface relative
 * to what is already in the file.
 */
#include "stored_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "codepage.h"
#include "exception.h"
#include "golden_fixtures.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::Golden;
using test::kSchemaObjects;
using test::ReadFileBytes;
using test::ScriptLines;
using test::TempDir;
using test::TestDatabase;
using test::TestSnapshot;

// The opening the tests expect for every section: three lines holding a single space, the banner,
// then one more single-space line.
std::string Opening(const std::string& banner) { return ScriptLines({" ", " ", " ", banner, " "}); }

// Converts the lines one at a time with ScriptLines and concatenates the results, for expected
// outputs built from plain lists.
std::string Lines(const std::vector<std::string>& utf8Lines) {
    std::string out;
    for (const std::string& line : utf8Lines) out += ScriptLines({line});
    return out;
}

using TWritten = test::SectionOutput;

// Builds a snapshot from sql, runs WriteStoredSource for the section with Qry and Qry3, and
// returns the bytes written and the count returned.
TWritten WriteFrom(const std::string& sql, TSection section) {
    return test::WriteOnSnapshot(sql, [section](TScriptFile& file, TestDatabase& db) {
        return WriteStoredSource(file, section, db.Qry, db.Qry3);
    });
}

// The procedures banner is shared by three of the tables below.
constexpr const char* kProcedureBanner =
    "-- PROCEDURES AND FUNCTIONS ---------------------------------------------";

// One row per section: its banner for the opening, its golden file, and the number of objects it
// must report for kSchemaObjects.
struct TMember {
    const char* name;
    TSection section;
    const char* banner;
    const char* golden;
    size_t objects;
};

// gtest uses this overload to print the parameter by name in failure messages instead of as raw
// bytes.
void PrintTo(const TMember& c, std::ostream* os) { *os << c.name; }

const TMember kMembers[] = {
    {"Types", TSection::Types,
     "-- TYPES -------------------------------------------------------------",
     "stored_source_types.sql", 2},
    {"TypeBodies", TSection::TypeBodies,
     "-- TYPE BODIES -------------------------------------------------------",
     "stored_source_type_bodies.sql", 2},
    {"ProcAndFunc", TSection::ProcAndFunc, kProcedureBanner, "stored_source_procedures.sql", 2},
    {"Packages", TSection::Packages,
     "-- PACKAGES ----------------------------------------------------------",
     "stored_source_packages.sql", 2},
    {"PackageBodies", TSection::PackageBodies,
     "-- PACKAGE BODIES ---------------------------------------------------",
     "stored_source_package_bodies.sql", 2},
    {"Triggers", TSection::Triggers,
     "-- TRIGGERS ------------------------------------------------------------",
     "stored_source_triggers.sql", 2},
};

// Supplies the instance name suffix, so each section shows up as, for example,
// WritesItsOwnObjectsInNameOrder/Types.
std::string MemberName(const testing::TestParamInfo<TMember>& info) { return info.param.name; }

class StoredSourceMemberTest : public testing::TestWithParam<TMember> {};

TEST_P(StoredSourceMemberTest, WritesItsOwnObjectsInNameOrder) {
    const TMember& m = GetParam();
    // Every section is expected to find exactly 2 objects in kSchemaObjects.
    const TWritten out = WriteFrom(kSchemaObjects, m.section);
    EXPECT_EQ(out.bytes, Golden(m.golden));
    EXPECT_EQ(out.count, m.objects);
}

TEST_P(StoredSourceMemberTest, NoObjectsGiveOpeningOnly) {
    const TMember& m = GetParam();
    // With no setup SQL there is nothing to list, so only the opening is written and the count is
    // zero.
    const TWritten out = WriteFrom("", m.section);
    EXPECT_EQ(out.bytes, Opening(m.banner));
    EXPECT_EQ(out.count, 0u);
}

INSTANTIATE_TEST_SUITE_P(Members, StoredSourceMemberTest, testing::ValuesIn(kMembers), MemberName);

// A listed name whose source query finds no row. A name the ANSI code page cannot
// hold comes back as "?", so the source query for it matches nothing.
struct TEmptySourceCase {
    const char* name;
    TSection section;
    const char* banner;
    const char* sql;
    // True when the section still writes a "/" and an empty line for a listed object whose source
    // query found nothing; here only for types and type bodies.
    bool terminator;
};

void PrintTo(const TEmptySourceCase& c, std::ostream* os) { *os << c.name; }

// Procedures and triggers are listed only in their own list views and have no USER_SOURCE rows.
// The other four have source rows under a name with an emoji.
const TEmptySourceCase kEmptySourceCases[] = {
    {"Types", TSection::Types,
     "-- TYPES -------------------------------------------------------------",
     "INSERT INTO USER_SOURCE VALUES ('T_😀', 'TYPE', 1, 'TYPE X AS OBJECT (N NUMBER);');", true},
    {"TypeBodies", TSection::TypeBodies,
     "-- TYPE BODIES -------------------------------------------------------",
     "INSERT INTO USER_SOURCE VALUES ('T_😀', 'TYPE BODY', 1, 'TYPE BODY X AS END;');", true},
    {"ProcAndFunc", TSection::ProcAndFunc, kProcedureBanner,
     "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_NONE');", false},
    {"Packages", TSection::Packages,
     "-- PACKAGES ----------------------------------------------------------",
     "INSERT INTO USER_SOURCE VALUES ('PKG_😀', 'PACKAGE', 1, 'PACKAGE X IS END;');", false},
    {"PackageBodies", TSection::PackageBodies,
     "-- PACKAGE BODIES ---------------------------------------------------",
     "INSERT INTO USER_SOURCE VALUES ('PKG_😀', 'PACKAGE BODY', 1, 'PACKAGE BODY X IS END;');",
     false},
    {"Triggers", TSection::Triggers,
     "-- TRIGGERS ------------------------------------------------------------",
     "INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES ('TRG_NONE');", false},
};

class StoredSourceEmptyTest : public testing::TestWithParam<TEmptySourceCase> {};

// Even when the types sections write the terminator, the count stays 0, because an object counts
// only when it has source rows.
TEST_P(StoredSourceEmptyTest, TypesKeepTheTerminatorOthersWriteNothing) {
    const TEmptySourceCase& c = GetParam();
    const TWritten out = WriteFrom(c.sql, c.section);
    EXPECT_EQ(out.bytes,
              Opening(c.banner) + (c.terminator ? ScriptLines({"/", ""}) : std::string()));
    EXPECT_EQ(out.count, 0u);
}

INSTANTIATE_TEST_SUITE_P(Members, StoredSourceEmptyTest, testing::ValuesIn(kEmptySourceCases),
                         [](const testing::TestParamInfo<TEmptySourceCase>& info) {
                             return info.param.name;
                         });

// The lines of one procedure P_X, told on the PROCEDURES AND FUNCTIONS member.
struct TSourceLinesCase {
    const char* name;
    // Each expression is placed unquoted in the INSERT, so char(10) and char(13, 10) build real
    // line ends and NULL stores a NULL text.
    std::vector<std::pair<int, std::string>> rows;  // LINE and the SQL expression of TEXT
    // The expected script lines after the opening, ending with the "/" and empty line that close
    // the object.
    std::vector<std::string> lines;
};

void PrintTo(const TSourceLinesCase& c, std::ostream* os) { *os << c.name; }

// Worked example, BreaksInsideALineJoinThePieces: the first row 'PROCEDURE P_X' LF 'IS' LF loses
// every CR and LF and becomes "PROCEDURE P_XIS", after the prefix. NullFirstText shows that a NULL
// first row leaves the prefix alone on its line. LineOrderNotInsertOrder shows rows written by
// LINE (1, 2, 9, 10), not by insertion order.
const TSourceLinesCase kSourceLinesCases[] = {
    {"OneLine",
     {{1, "'PROCEDURE P_X IS BEGIN NULL; END;' || char(10)"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS BEGIN NULL; END;", "/", ""}},
    {"OneLineWithoutLineEnd",
     {{1, "'PROCEDURE P_X IS BEGIN NULL; END;'"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS BEGIN NULL; END;", "/", ""}},
    {"LinesEndedByLf",
     {{1, "'PROCEDURE P_X IS' || char(10)"},
      {2, "'BEGIN' || char(10)"},
      {3, "'  NULL;' || char(10)"},
      {4, "'END;' || char(10)"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "BEGIN", "  NULL;", "END;", "/", ""}},
    {"LinesEndedByCrLf",
     {{1, "'PROCEDURE P_X IS' || char(13, 10)"},
      {2, "'BEGIN' || char(13, 10)"},
      {3, "'END;' || char(13, 10)"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "BEGIN", "END;", "/", ""}},
    {"MixedEndsAndLastLineWithoutEnd",
     {{1, "'PROCEDURE P_X IS' || char(13, 10)"}, {2, "'BEGIN' || char(10)"}, {3, "'END;'"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "BEGIN", "END;", "/", ""}},
    {"BreaksInsideALineJoinThePieces",
     {{1, "'PROCEDURE P_X' || char(10) || 'IS' || char(10)"},
      {2, "'BEGIN' || char(13) || 'NULL;' || char(13, 10) || 'END;' || char(10)"}},
     {"CREATE OR REPLACE PROCEDURE P_XIS", "BEGINNULL;END;", "/", ""}},
    {"SpacesKept",
     {{1, "'  PROCEDURE P_X IS  ' || char(10)"}, {2, "char(9) || 'BEGIN NULL; END;   '"}},
     {"CREATE OR REPLACE   PROCEDURE P_X IS  ", "\tBEGIN NULL; END;   ", "/", ""}},
    {"LineOrderNotInsertOrder",
     {{10, "'END;'"},
      {9, "'  NULL;' || char(10)"},
      {2, "'BEGIN' || char(10)"},
      {1, "'PROCEDURE P_X IS' || char(10)"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "BEGIN", "  NULL;", "END;", "/", ""}},
    {"NullFirstText",
     {{1, "NULL"}, {2, "'PROCEDURE P_X IS BEGIN NULL; END;'"}},
     {"CREATE OR REPLACE ", "PROCEDURE P_X IS BEGIN NULL; END;", "/", ""}},
    {"NullTextInTheMiddle",
     {{1, "'PROCEDURE P_X IS' || char(10)"}, {2, "NULL"}, {3, "'BEGIN NULL; END;'"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "", "BEGIN NULL; END;", "/", ""}},
    {"EmptyLineKept",
     {{1, "'PROCEDURE P_X IS' || char(10)"}, {2, "char(10)"}, {3, "'BEGIN NULL; END;'"}},
     {"CREATE OR REPLACE PROCEDURE P_X IS", "", "BEGIN NULL; END;", "/", ""}},
};

class StoredSourceLinesTest : public testing::TestWithParam<TSourceLinesCase> {};

TEST_P(StoredSourceLinesTest, EachStoredLineBecomesOneScriptLine) {
    const TSourceLinesCase& c = GetParam();
    // P_X must be listed in USER_PROCEDURES for the section to look up its source at all.
    std::string sql = "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_X');";
    for (const auto& [line, text] : c.rows) {
        sql += "INSERT INTO USER_SOURCE VALUES ('P_X', 'PROCEDURE', " + std::to_string(line) +
               ", " + text + ");";
    }
    const TWritten out = WriteFrom(sql, TSection::ProcAndFunc);
    EXPECT_EQ(out.bytes, Opening(kProcedureBanner) + Lines(c.lines));
    // One procedure with source rows gives a count of 1 in every case, including those with NULL
    // texts.
    EXPECT_EQ(out.count, 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSourceLinesTest, testing::ValuesIn(kSourceLinesCases),
                         [](const testing::TestParamInfo<TSourceLinesCase>& info) {
                             return info.param.name;
                         });

// The way each object's lines were read before the sections streamed them: the list,
// then one source statement per listed name. The streamed sections must write the same.
struct TPerObjectMember {
    TSection section;
    // The column of the list result that holds the object's name differs by section.
    const char* nameField;
    void (*setListSQL)(TADOQuery&);
    void (*setSourceSQL)(TADOQuery&, const std::string&);
    bool terminatorForEmptySource;
};

// The list and source setters here are the same ones StatementTexts checks against the catalogue.
const TPerObjectMember kPerObject[] = {
    {TSection::Types, "NAME", SetTypeListSQL, SetTypeSourceSQL, true},
    {TSection::TypeBodies, "NAME", SetTypeBodyListSQL, SetTypeBodySourceSQL, true},
    {TSection::ProcAndFunc, "OBJECT_NAME", SetProcListSQL, SetProcSourceSQL, false},
    {TSection::Packages, "NAME", SetPackageListSQL, SetPackageSourceSQL, false},
    {TSection::PackageBodies, "NAME", SetPackageBodyListSQL, SetPackageBodySourceSQL, false},
    {TSection::Triggers, "TRIGGER_NAME", SetTriggerListSQL, SetTriggerSourceSQL, false},
};

// The reference writer. It writes the opening, opens the list on Qry3, and for each listed name
// opens that name's source on Qry. An object whose source is empty is skipped, unless its section
// writes the terminator anyway, and it is counted only when it has rows. The first text gets the
// "CREATE OR REPLACE " prefix, each row becomes one script line, and every object written ends
// with "/" and an empty line.
size_t WritePerObject(TScriptFile& file, const TPerObjectMember& m, TestDatabase& db) {
    WriteSectionOpening(file, m.section);
    m.setListSQL(db.Qry3);
    db.Qry3.Open();
    size_t written = 0;
    for (db.Qry3.First(); !db.Qry3.Eof(); db.Qry3.Next()) {
        const std::string name = db.Qry3.FieldByName(m.nameField).AsString();
        m.setSourceSQL(db.Qry, name);
        db.Qry.Open();
        db.Qry.First();
        if (db.Qry.IsEmpty() && !m.terminatorForEmptySource) continue;
        // A types object with empty source gets past the continue above and writes its prefix
        // line? No: the row loop does not run, so it writes only "/" and the empty line,
        // uncounted.
        if (!db.Qry.IsEmpty()) ++written;
        // Only the first row's text gets the prefix, because line is cleared after every write.
        std::string line = "CREATE OR REPLACE ";
        for (; !db.Qry.Eof(); db.Qry.Next()) {
            line += db.Qry.FieldByName("TEXT").AsString();
            // Removes every CR and LF wherever it appears, not only at the end, so breaks inside a
            // stored row join the pieces.
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            file.WriteLine(line);
            line.clear();
        }
        file.WriteLine("/");
        file.WriteEmptyLine();
    }
    return written;
}

// Rows of every kind under one name.
std::string UnitRows(const std::string& nameSql, std::initializer_list<std::string> texts) {
    std::string sql;
    for (const char* type :
         {"TYPE", "TYPE BODY", "PROCEDURE", "PACKAGE", "PACKAGE BODY", "TRIGGER"}) {
        // Line numbers restart at 1 for each type.
        int line = 0;
        for (const std::string& text : texts) {
            sql += "INSERT INTO USER_SOURCE VALUES (" + nameSql + ", '" + type + "', " +
                   std::to_string(++line) + ", " + text + ");";
        }
    }
    sql += "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES (" + nameSql + ");";
    sql += "INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES (" + nameSql + ");";
    return sql;
}

// A named setup script run against both the reference and the section writer.
struct TSameAsPerObjectCase {
    const char* name;
    std::string sql;
};

void PrintTo(const TSameAsPerObjectCase& c, std::ostream* os) { *os << c.name; }

const TSameAsPerObjectCase kSameAsPerObject[] = {
    {"SchemaObjects", kSchemaObjects},
    {"Japanese", test::kJapaneseProcedure},
    {"NoObjects", ""},
    // Listed, but the source statement finds nothing under the name: procedures that are
    // packages, triggers without source, names the code page turns into "?".
    {"ListedWithoutSource",
     std::string(kSchemaObjects) +
         "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('A_NONE'), ('Z_NONE');"
         "INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES ('A_NONE'), ('Z_NONE');" +
         UnitRows("'T_😀'", {"'X' || char(10)", "'END;'"}) + UnitRows("'T_😁'", {"'Y'"})},
    // An empty name listed and with source rows; a procedure listed without a name.
    {"EmptyAndNullNames", std::string(kSchemaObjects) +
                              UnitRows("''", {"'EMPTY' || char(10)", "'END;'"}) +
                              "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES (NULL);"},
    {"ListedTwice",
     std::string(kSchemaObjects) +
         "INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES ('TRG_EMP'), ('TRG_NONE'), "
         "('TRG_NONE');"},
    // Line breaks inside lines, lines without a line feed, a NULL text, CR LF ends.
    {"LineShapes", UnitRows("'U_LINES'", {"'A' || char(10) || 'B' || char(13) || 'C' || char(10)",
                                          "'NO LINE FEED'", "NULL", "'CRLF' || char(13, 10)",
                                          "char(10)", "'LAST'"})},
    // Names the code page gives as the same text, or with a "?" of their own.
    {"NamesTheCodePageMerges",
     UnitRows("'W_〜'", {"'WAVE DASH'"}) + UnitRows("'W_～'", {"'FULLWIDTH TILDE'"}) +
         UnitRows("'Y_¥'", {"'YEN'"}) + UnitRows("'Y_\\'", {"'BACKSLASH'"}) +
         UnitRows("'Q_?'", {"'QUESTION'"}) + UnitRows("'Q_😀'", {"'EMOJI'"})},
    // Byte order and name order apart: lower case, Japanese and half-width kana.
    {"NamesOfEveryScript", UnitRows("'b_lower'", {"'LOWER'"}) + UnitRows("'B_UPPER'", {"'UPPER'"}) +
                               UnitRows("'ｶﾅ'", {"'HALF'"}) + UnitRows("'漢字'", {"'KANJI'"}) +
                               UnitRows("'かな'", {"'KANA'"}) + UnitRows("'_'", {"'UNDERSCORE'"})},
};

class StoredSourceSameAsPerObjectTest
    : public testing::TestWithParam<std::tuple<TSameAsPerObjectCase, CodePage>> {
  protected:
    // Each instance switches the code page itself, so only the restore to CP932 is needed
    // afterwards.
    void TearDown() override { SetAnsiCodePage(CodePage::Cp932); }
};

TEST_P(StoredSourceSameAsPerObjectTest, EverySectionWritesWhatPerObjectReadsWrote) {
    const auto& [c, page] = GetParam();
    SetAnsiCodePage(page);
    // For each of the six sections, the streamed writer must match the reference in both bytes and
    // count.
    for (const TPerObjectMember& m : kPerObject) {
        SCOPED_TRACE(SectionInfo(m.section).banner);
        const TWritten before = test::WriteOnSnapshot(
            c.sql,
            [&m](TScriptFile& file, TestDatabase& db) { return WritePerObject(file, m, db); });
        const TWritten now = WriteFrom(c.sql, m.section);
        EXPECT_EQ(now.bytes, before.bytes);
        EXPECT_EQ(now.count, before.count);
    }
}

// Every case runs under both code pages: 9 cases × 2 pages = 18 instances, named like
// LineShapesUtf8.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, StoredSourceSameAsPerObjectTest,
    testing::Combine(testing::ValuesIn(kSameAsPerObject),
                     testing::Values(CodePage::Cp932, CodePage::Utf8)),
    [](const testing::TestParamInfo<std::tuple<TSameAsPerObjectCase, CodePage>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == CodePage::Cp932 ? "Cp932" : "Utf8");
    });

// However many objects, a section sends its list and its lines: two statements, and the
// triggers section a third for the disabled ones.
TEST(StoredSourceTest, EachSectionSendsTwoStatementsWhateverItsSize) {
    // Running with 1 and then 30 objects shows that the statement count does not grow with the
    // number of objects.
    for (const int objects : {1, 30}) {
        std::string sql;
        for (int i = 0; i < objects; ++i)
            sql += UnitRows("'U_" + std::to_string(i) + "'", {"'A' || char(10)", "'END;'"});
        TestSnapshot snap(sql);
        TestDatabase db(snap);
        std::vector<std::string> sent;
        // Every statement text sent over the connection is recorded; the log is cleared before
        // each section.
        db.ADOConnection.SetStatementLog([&](const std::string& text) { sent.push_back(text); });
        TempDir dir;
        TScriptFile file(dir / "out.sql");
        // One file takes all six sections in turn. Each returns the full object count, because
        // UnitRows puts every name under every kind.
        for (const TPerObjectMember& m : kPerObject) {
            sent.clear();
            EXPECT_EQ(WriteStoredSource(file, m.section, db.Qry, db.Qry3),
                      static_cast<size_t>(objects));
            // The triggers section is allowed one more statement than the others.
            EXPECT_EQ(sent.size(), m.section == TSection::Triggers ? 3u : 2u)
                << SectionInfo(m.section).banner;
        }
    }
}

TEST(StoredSourceTest, JapaneseSourceAndNameAreWrittenInTheAnsiCodePage) {
    const TWritten out = WriteFrom(test::kJapaneseProcedure, TSection::ProcAndFunc);
    EXPECT_EQ(out.bytes, Golden("stored_source_japanese.sql"));
    EXPECT_EQ(out.count, 1u);
}

// Each setter must replace whatever the query held with exactly the catalogue's Oracle text plus
// "\r\n", and leave the query prepared but not open. The name "O'K" checks quoting: it must appear
// as 'O''K'.
TEST(StoredSourceTest, StatementTexts) {
    struct TStatementCase {
        std::function<void(TADOQuery&)> setUp;
        TStatement expected;
    };
    const std::string name = "O'K";
    const auto source = [&](TStatementId id) { return CatalogueStatement(id, name); };
    const TStatementCase cases[] = {
        {SetTypeListSQL, CatalogueStatement(TStatementId::TypeList)},
        {[&](TADOQuery& q) { SetTypeSourceSQL(q, name); }, source(TStatementId::TypeSource)},
        {SetTypeBodyListSQL, CatalogueStatement(TStatementId::TypeBodyList)},
        {[&](TADOQuery& q) { SetTypeBodySourceSQL(q, name); },
         source(TStatementId::TypeBodySource)},
        {SetProcListSQL, CatalogueStatement(TStatementId::ProcList)},
        {[&](TADOQuery& q) { SetProcSourceSQL(q, name); }, source(TStatementId::ProcSource)},
        {SetPackageListSQL, CatalogueStatement(TStatementId::PackageList)},
        {[&](TADOQuery& q) { SetPackageSourceSQL(q, name); }, source(TStatementId::PackageSource)},
        {SetPackageBodyListSQL, CatalogueStatement(TStatementId::PackageBodyList)},
        {[&](TADOQuery& q) { SetPackageBodySourceSQL(q, name); },
         source(TStatementId::PackageBodySource)},
        {SetTriggerListSQL, CatalogueStatement(TStatementId::TriggerList)},
        {[&](TADOQuery& q) { SetTriggerSourceSQL(q, name); }, source(TStatementId::TriggerSource)},
        {SetTypeSourceLinesSQL, CatalogueStatement(TStatementId::TypeSourceLines)},
        {SetTypeBodySourceLinesSQL, CatalogueStatement(TStatementId::TypeBodySourceLines)},
        {SetProcSourceLinesSQL, CatalogueStatement(TStatementId::ProcSourceLines)},
        {SetPackageSourceLinesSQL, CatalogueStatement(TStatementId::PackageSourceLines)},
        {SetPackageBodySourceLinesSQL, CatalogueStatement(TStatementId::PackageBodySourceLines)},
        {SetTriggerSourceLinesSQL, CatalogueStatement(TStatementId::TriggerSourceLines)},
    };
    TestSnapshot snap("");
    TestDatabase db(snap);
    for (const TStatementCase& c : cases) {
        const std::string text = c.expected.Text(TSqlDialect::Oracle);
        SCOPED_TRACE(text);
        // The stale line shows that the setter clears the previous text instead of appending to
        // it.
        db.Qry.SQL.Add("stale line");
        c.setUp(db.Qry);
        EXPECT_EQ(db.Qry.SQL.Text(), text + "\r\n");
        // Only statements that take a value embed the name. The list and lines statements have
        // none to check.
        if (CatalogueEntry(c.expected.Id()).TakesValue()) {
            EXPECT_NE(text.find("'O''K'"), std::string::npos);
        }
        EXPECT_TRUE(db.Qry.Prepared);
        EXPECT_FALSE(db.Qry.Active());
    }
}

TEST(StoredSourceTest, SourceQueryErrorPropagatesAfterOpening) {
    // Dropping USER_SOURCE while P_HELLO is listed makes the procedure's source query fail.
    TestSnapshot snap(
        "DROP TABLE USER_SOURCE;"
        "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_HELLO');");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WriteStoredSource(file, TSection::ProcAndFunc, db.Qry, db.Qry3), EDatabaseError);
    file.Close();
    // The opening was written before the failing query and remains in the file after the error.
    EXPECT_EQ(ReadFileBytes(dir / "out.sql"), Opening(kProcedureBanner));
}

TEST(StoredSourceTest, WriteErrorPropagates) {
    const std::filesystem::path full = "/dev/full";
    // Writes to /dev/full fail with a full-device error. Where the device does not exist, the test
    // is skipped.
    if (!std::filesystem::exists(full)) GTEST_SKIP() << "no /dev/full to fail the writes";
    // More than one 64 KiB buffer's worth, so that a write reaches the device and fails.
    std::string sql = "INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_BIG');";
    // 1000 rows of about 106 characters each come to roughly 106 KB, more than one 64 KiB buffer.
    for (int line = 1; line <= 1000; ++line) {
        sql += "INSERT INTO USER_SOURCE VALUES ('P_BIG', 'PROCEDURE', " + std::to_string(line) +
               ", '  -- " + std::string(100, 'x') + "' || char(10));";
    }
    TestSnapshot snap(sql);
    TestDatabase db(snap);
    TScriptFile file(full);
    EXPECT_THROW(WriteStoredSource(file, TSection::ProcAndFunc, db.Qry, db.Qry3), EInOutError);
}

TEST(StoredSourceTest, OtherSectionIsRefusedBeforeAnythingIsWritten) {
    TestSnapshot snap("");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    // Sequences is not a stored-source section, so it is refused with std::invalid_argument, and
    // the file stays empty.
    EXPECT_THROW(WriteStoredSource(file, TSection::Sequences, db.Qry, db.Qry3),
                 std::invalid_argument);
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "out.sql"), "");
}

}  // namespace
}  // namespace fendrake
