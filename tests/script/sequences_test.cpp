/*
 * Drives WriteSequences, which writes the section opening and then one CREATE SEQUENCE line for
 * each USER_SEQUENCES row, read through Qry3 in sequence-name order. It returns the number of
 * lines written and leaves the query closed. The parameterised cases pin how each column becomes a
 * clause. The other tests cover a missing MAX_VALUE column, a bad MIN_VALUE that stops the section
 * partway, a query that fails after the opening, and the text SetSequencesSQL puts on the query.
 */
#include "sequences.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "exception.h"
#include "golden_fixtures.h"
#include "script_file.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::Golden;
using test::ReadFileBytes;
using test::ScriptLines;
using test::TempDir;
using test::TestDatabase;
using test::TestSnapshot;

// Three one-space lines, the banner, and one more one-space line, as for every section.
const std::string kOpening =
    ScriptLines({" ", " ", " ",
                 "-- SEQUENCES -----------------------------------------------------------", " "});

// The same view without NOT NULL, for the values the dictionary may hand back empty.
constexpr const char* kNullableSequences =
    "DROP TABLE USER_SEQUENCES;\n"
    "CREATE TABLE USER_SEQUENCES (SEQUENCE_NAME TEXT, MIN_VALUE, MAX_VALUE, INCREMENT_BY,"
    " CYCLE_FLAG TEXT, ORDER_FLAG TEXT, CACHE_SIZE, LAST_NUMBER);\n";

using TWritten = test::SectionOutput;

// Besides collecting the output and count, it checks that WriteSequences closed Qry3 before
// returning.
TWritten WriteFrom(const std::string& sql) {
    return test::WriteOnSnapshot(sql, [](TScriptFile& file, TestDatabase& db) {
        const size_t count = WriteSequences(file, db.Qry3);
        EXPECT_FALSE(db.Qry3.Active());
        return count;
    });
}

// One case: its label, one row's first seven values as SQL text, and the single line it must give.
struct TSequenceCase {
    const char* name;
    // SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY, CYCLE_FLAG, ORDER_FLAG, CACHE_SIZE
    const char* values;
    // The whole expected statement, including any double blank after NOMAXVALUE.
    const char* line;
};

// Lets gtest print only the case's label.
void PrintTo(const TSequenceCase& c, std::ostream* os) { *os << c.name; }

class SequenceLineTest : public testing::TestWithParam<TSequenceCase> {};

TEST_P(SequenceLineTest, WritesOneStatement) {
    const TSequenceCase& c = GetParam();
    // The row goes into the nullable table, and a LAST_NUMBER of 1 is added after the case's seven
    // values.
    const TWritten out = WriteFrom(std::string(kNullableSequences) +
                                   "INSERT INTO USER_SEQUENCES VALUES (" + c.values + ", 1);");
    EXPECT_EQ(out.bytes, kOpening + ScriptLines({c.line}));
    EXPECT_EQ(out.count, 1u);
}

// A MAX_VALUE of 27 or more nines, the float 1e27, and fractional or text values all give
// "NOMAXVALUE" followed by two blanks, while 26 nines or ten digits are kept exactly. A MIN_VALUE
// of 26 or 27 digits is kept whole. CYCLE and ORDER are written only for an upper-case 'Y'; lower
// case, blank and NULL all give NOCYCLE NOORDER. A cache of 0 or NULL gives NOCACHE, and
// 3000000000 is written whole.
const TSequenceCase kSequenceCases[] = {
    {"NoMaximum", "'SEQ_EMP', 1, '999999999999999999999999999', 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER CACHE 20;"},
    {"MaximumAndNoCache", "'SEQ_EMP', 1, 500, 1, 'N', 'N', 0",
     "CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 MAXVALUE 500 NOCYCLE NOORDER NOCACHE;"},
    {"DescendingMinimum26Digits", "'SEQ_DOWN', '-99999999999999999999999999', -1, -1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_DOWN INCREMENT BY -1 MINVALUE -99999999999999999999999999 MAXVALUE -1"
     " NOCYCLE NOORDER CACHE 20;"},
    {"DescendingMinimum27Digits",
     "'SEQ_DOWN', '-999999999999999999999999999', -1, -1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_DOWN INCREMENT BY -1 MINVALUE -999999999999999999999999999 MAXVALUE -1"
     " NOCYCLE NOORDER CACHE 20;"},
    {"TenDigitMaximumKept", "'SEQ_BIG', 1, 9999999999, 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_BIG INCREMENT BY 1 MINVALUE 1 MAXVALUE 9999999999 NOCYCLE NOORDER CACHE "
     "20;"},
    {"MaximumJustBelowNoMaximum", "'SEQ_BIG', 1, '99999999999999999999999999', 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_BIG INCREMENT BY 1 MINVALUE 1 MAXVALUE 99999999999999999999999999"
     " NOCYCLE NOORDER CACHE 20;"},
    {"TwentyEightNines", "'SEQ_BIG', 1, '9999999999999999999999999999', 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_BIG INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER CACHE 20;"},
    {"FloatingNoMaximum", "'SEQ_BIG', 1, 1e27, 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_BIG INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER CACHE 20;"},
    {"FractionalMaximum", "'SEQ_ODD', 1, '12.5', 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_ODD INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER CACHE 20;"},
    {"TextMaximum", "'SEQ_ODD', 1, 'none', 1, 'N', 'N', 20",
     "CREATE SEQUENCE SEQ_ODD INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER CACHE 20;"},
    {"CycleAndOrder", "'SEQ_CYC', 1, 100, 5, 'Y', 'Y', 10",
     "CREATE SEQUENCE SEQ_CYC INCREMENT BY 5 MINVALUE 1 MAXVALUE 100 CYCLE ORDER CACHE 10;"},
    {"LowerCaseFlags", "'SEQ_CYC', 1, 100, 5, 'y', 'y', 10",
     "CREATE SEQUENCE SEQ_CYC INCREMENT BY 5 MINVALUE 1 MAXVALUE 100 NOCYCLE NOORDER CACHE 10;"},
    {"BlankFlags", "'SEQ_CYC', 1, 100, 5, ' ', ' ', 10",
     "CREATE SEQUENCE SEQ_CYC INCREMENT BY 5 MINVALUE 1 MAXVALUE 100 NOCYCLE NOORDER CACHE 10;"},
    {"NullFlags", "'SEQ_CYC', 1, 100, 5, NULL, NULL, 10",
     "CREATE SEQUENCE SEQ_CYC INCREMENT BY 5 MINVALUE 1 MAXVALUE 100 NOCYCLE NOORDER CACHE 10;"},
    {"NullCache", "'SEQ_NC', 1, 100, 1, 'N', 'N', NULL",
     "CREATE SEQUENCE SEQ_NC INCREMENT BY 1 MINVALUE 1 MAXVALUE 100 NOCYCLE NOORDER NOCACHE;"},
    {"CacheBeyond32Bits", "'SEQ_HUGE', 1, 100, 1, 'N', 'N', 3000000000",
     "CREATE SEQUENCE SEQ_HUGE INCREMENT BY 1 MINVALUE 1 MAXVALUE 100 NOCYCLE NOORDER CACHE "
     "3000000000;"},
};

// Each case takes its label as its test name.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceLineTest, testing::ValuesIn(kSequenceCases),
                         [](const testing::TestParamInfo<TSequenceCase>& info) {
                             return info.param.name;
                         });

TEST(SequencesTest, NoSequencesGiveOpeningOnly) {
    const TWritten out = WriteFrom("");
    EXPECT_EQ(out.bytes, kOpening);
    EXPECT_EQ(out.count, 0u);
}

TEST(SequencesTest, SequencesComeInNameOrder) {
    // The fixture's rows are out of order; the golden file holds them in name order, with three
    // statements counted.
    const TWritten out = WriteFrom(test::kSequencesOutOfOrder);
    EXPECT_EQ(out.bytes, Golden("sequences_name_order.sql"));
    EXPECT_EQ(out.count, 3u);
}

TEST(SequencesTest, MissingMaximumColumnGivesNoMaximum) {
    // The table is rebuilt without MAX_VALUE; the missing column is read as no maximum rather than
    // as an error.
    const TWritten out = WriteFrom(
        "DROP TABLE USER_SEQUENCES;"
        "CREATE TABLE USER_SEQUENCES (SEQUENCE_NAME TEXT, MIN_VALUE, INCREMENT_BY, CYCLE_FLAG TEXT,"
        " ORDER_FLAG TEXT, CACHE_SIZE);"
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_EMP', 1, 1, 'N', 'N', 20);");
    EXPECT_EQ(
        out.bytes,
        kOpening +
            ScriptLines(
                {"CREATE SEQUENCE SEQ_EMP INCREMENT BY 1 MINVALUE 1 NOMAXVALUE  NOCYCLE NOORDER"
                 " CACHE 20;"}));
}

TEST(SequencesTest, UnreadableMinimumStopsAfterEarlierSequences) {
    // These rows use the snapshot's own USER_SEQUENCES with its eight columns. SEQ_B's MIN_VALUE
    // '1.5' must throw EDatabaseError, even though a fractional maximum is accepted above. SEQ_A
    // stays written and SEQ_C is never reached.
    TestSnapshot snap(
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_A', 1, 500, 1, 'N', 'N', 0, 1);"
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_B', '1.5', 500, 1, 'N', 'N', 0, 1);"
        "INSERT INTO USER_SEQUENCES VALUES ('SEQ_C', 1, 500, 1, 'N', 'N', 0, 1);");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WriteSequences(file, db.Qry3), EDatabaseError);
    file.Close();
    EXPECT_EQ(
        ReadFileBytes(dir / "out.sql"),
        kOpening +
            ScriptLines(
                {"CREATE SEQUENCE SEQ_A INCREMENT BY 1 MINVALUE 1 MAXVALUE 500 NOCYCLE NOORDER"
                 " NOCACHE;"}));
}

TEST(SequencesTest, QueryErrorPropagatesAfterOpening) {
    // With the view dropped the query fails, and the file must hold the opening and nothing more.
    TestSnapshot snap("DROP TABLE USER_SEQUENCES;");
    TestDatabase db(snap);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WriteSequences(file, db.Qry3), EDatabaseError);
    file.Close();
    EXPECT_EQ(ReadFileBytes(dir / "out.sql"), kOpening);
}

TEST(SequencesTest, StatementText) {
    TestSnapshot snap("");
    TestDatabase db(snap);
    // The expected text is the catalogue statement plus one CRLF, with the query prepared but not
    // opened.
    SetSequencesSQL(db.Qry3);
    EXPECT_EQ(db.Qry3.SQL.Text(),
              CatalogueStatement(TStatementId::Sequences).Text(TSqlDialect::Oracle) + "\r\n");
    EXPECT_TRUE(db.Qry3.Prepared);
    EXPECT_FALSE(db.Qry3.Active());
}

}  // namespace
}  // namespace fendrake
