/*
 * Checks the views section. Views writes it from a snapshot dictionary through WriteOnSnapshot,
 * calling WriteViews with Qry3 and the user name, and returns the bytes with the number of views
 * written. The golden test covers every clause at once. Separate tests check long texts, long
 * column lists, how ViewTextLines splits a text into lines and how DependencyOrder puts each view
 * after the views it uses.
 */
#include "views.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exception.h"
#include "snapshot.h"

namespace fendrake {
namespace {

using test::Golden;
using test::OpeningOf;
using test::TestDatabase;

test::SectionOutput Views(const std::string& sql) {
    return test::WriteOnSnapshot(sql, [](TScriptFile& file, TestDatabase& db) {
        return WriteViews(file, db.Qry3, "scott");
    });
}

// Every clause of the section: the column list (plain, quoted and Japanese names), the
// check option with and without a name, read only, three views whose dependencies
// reverse their name order, a blank line and CR LF in a text, a text ending in blanks
// and one ending in a line break, and a view without columns listed.
const char* kViews = R"sql(
INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES
  ('V_BASE', 'SELECT id, name FROM emp'),
  ('V_MID', 'SELECT id FROM v_base WHERE id > 0' || char(10)),
  ('A_TOP', 'SELECT * FROM v_mid   '),
  ('B_RO', 'SELECT name FROM emp'),
  ('C_BLANK', 'SELECT id 番号,' || char(13, 10) || char(13, 10) ||
              '       name "Full Name"' || char(13, 10) || '  FROM emp'),
  ('D_NO_COLUMNS', 'SELECT 1 one FROM dual');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH) VALUES
  ('V_BASE', 'NAME', 2, 'VARCHAR2', 40), ('V_BASE', 'ID', 1, 'NUMBER', 22),
  ('V_MID', 'ID', 1, 'NUMBER', 22),
  ('A_TOP', 'ID', 1, 'NUMBER', 22),
  ('B_RO', 'NAME', 1, 'VARCHAR2', 40),
  ('C_BLANK', '番号', 1, 'NUMBER', 22), ('C_BLANK', 'Full Name', 2, 'VARCHAR2', 40),
  ('EMP', 'ID', 1, 'NUMBER', 22);
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, GENERATED) VALUES
  ('SCOTT', 'CK_V_MID', 'V', 'V_MID', 'USER NAME'),
  ('SCOTT', 'SYS_C0042', 'V', 'A_TOP', 'GENERATED NAME'),
  ('SCOTT', 'RO_B', 'O', 'B_RO', 'USER NAME'),
  ('SCOTT', 'CK_EMP', 'C', 'EMP', 'USER NAME');
INSERT INTO USER_DEPENDENCIES (NAME, TYPE, REFERENCED_OWNER, REFERENCED_NAME, REFERENCED_TYPE) VALUES
  ('A_TOP', 'VIEW', 'SCOTT', 'V_MID', 'VIEW'),
  ('V_MID', 'VIEW', 'SCOTT', 'V_BASE', 'VIEW'),
  ('V_BASE', 'VIEW', 'SCOTT', 'EMP', 'TABLE'),
  ('V_BASE', 'VIEW', 'OTHER', 'A_TOP', 'VIEW'),
  ('D_NO_COLUMNS', 'VIEW', 'PUBLIC', 'DUAL', 'SYNONYM');
)sql";

TEST(Views, EveryClauseAsInTheGoldenScript) {
    const test::SectionOutput out = Views(kViews);
    EXPECT_EQ(out.bytes, Golden("views_clauses.sql"));
    // Six is every row of USER_VIEWS, including the view without columns and the ones depending on
    // other owners' objects.
    EXPECT_EQ(out.count, 6u);
}

TEST(Views, NoneLeavesTheOpening) {
    const test::SectionOutput out = Views("");
    EXPECT_EQ(out.bytes, OpeningOf(TSection::Views));
    EXPECT_EQ(out.count, 0u);
}

// A LONG text of any length is written whole.
TEST(Views, LongTextIsWrittenWhole) {
    std::string text = "SELECT 1 x FROM dual";
    while (text.size() < 600000) text += "\n UNION ALL SELECT 1 x FROM dual";
    const std::string sql =
        "INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES ('BIG', '" + std::string(text) + "');";
    const test::SectionOutput out = Views(sql);
    // The expected statement is the header line, then the text split as ViewTextLines splits it
    // with each line ending in CR LF, then a closing slash.
    std::string expected = OpeningOf(TSection::Views) + "CREATE OR REPLACE FORCE VIEW BIG AS\r\n";
    for (const std::string& line : ViewTextLines(text)) expected += line + "\r\n";
    expected += "/\r\n";
    // Sizes are compared first, so a cut text shows as a length difference before the full
    // comparison.
    EXPECT_EQ(out.bytes.size(), expected.size());
    EXPECT_EQ(out.bytes, expected);
}

TEST(Views, ColumnListIsCutIntoLinesWhenLong) {
    std::string sql =
        "INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES ('WIDE', 'SELECT * FROM t');"
        "INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_LENGTH) VALUES ";
    // A hundred names of 30 characters make about 3200 bytes of column list, which must be broken
    // so that no line passes 1000 bytes.
    for (int i = 1; i <= 100; ++i) {
        sql += std::string(i == 1 ? "" : ",") + "('WIDE', 'A_RATHER_LONG_COLUMN_NAME_" +
               std::to_string(1000 + i) + "', " + std::to_string(i) + ", 1)";
    }
    sql += ";";
    const std::string bytes = Views(sql).bytes;
    const std::vector<std::string> lines =
        ViewTextLines(bytes.substr(OpeningOf(TSection::Views).size()));
    ASSERT_GT(lines.size(), 3u);
    // The lines are joined with nothing between them, so the last name and ') AS' are found even
    // when a break falls inside that text.
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 1000u);
        joined += line;
    }
    EXPECT_TRUE(lines[0].starts_with(
        "CREATE OR REPLACE FORCE VIEW WIDE (A_RATHER_LONG_COLUMN_NAME_1001, "));
    EXPECT_NE(joined.find("A_RATHER_LONG_COLUMN_NAME_1100) AS"), std::string::npos);
    EXPECT_EQ(lines[lines.size() - 1], "/");
}

// A final line break adds no empty line, but a blank line before it does: 'a\n\n' gives 'a' and
// ''. Trailing blanks stay, and an empty text gives no lines.
TEST(Views, TextLinesKeepEveryLineBreakButTheLast) {
    EXPECT_EQ(ViewTextLines("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ViewTextLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ViewTextLines("a\n\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(ViewTextLines("a  "), (std::vector<std::string>{"a  "}));
    EXPECT_EQ(ViewTextLines(""), (std::vector<std::string>{}));
}

TEST(Views, DependencyOrder) {
    using TPairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        std::vector<std::string> names;
        TPairs dependsOn;
        std::vector<std::string> order;
    };
    // A pair (x, y) puts x after y, and among the names free to go the first by name goes next. In
    // the third case B and C are free first, then D, and A only once D is out.
    const Case cases[] = {
        {"by name when nothing orders them", {"C", "A", "B"}, {}, {"A", "B", "C"}},
        {"a chain against the name order",
         {"A", "B", "C"},
         {{"A", "B"}, {"B", "C"}},
         {"C", "B", "A"}},
        {"the first ready name goes first",
         {"A", "B", "C", "D"},
         {{"A", "D"}},
         {"B", "C", "D", "A"}},
        {"unknown names and self-references are ignored",
         {"A", "B"},
         {{"A", "X"}, {"B", "B"}, {"X", "A"}},
         {"A", "B"}},
        {"a cycle is broken at its first name",
         {"A", "B", "C"},
         {{"A", "B"}, {"B", "A"}, {"C", "A"}},
         {"A", "B", "C"}},
    };
    // In the cycle case A and B depend on each other and C on A. The cycle is broken at A, the
    // first name, so the order is A, B, C.
    for (const Case& c : cases) EXPECT_EQ(DependencyOrder(c.names, c.dependsOn), c.order) << c.what;
}

// A snapshot made before the views were read: the section names what is missing.
TEST(Views, SnapshotWithoutUserViewsFailsNamingIt) {
    // The error comes from the database, so its text names the missing table.
    try {
        Views("DROP TABLE USER_VIEWS;");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: USER_VIEWS"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace fendrake
