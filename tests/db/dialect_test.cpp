/*
 * Tests AdaptStatementForDbms. For SQLite it turns Oracle (+) outer joins into LEFT JOIN ... ON
 * and double-quotes the column name DEFERRABLE. It leaves literals, quoted names, comments and
 * double-byte text untouched. The name Oracle in any case gets the text unchanged, and another
 * DBMS gets the join rewrite only. Shapes it cannot rewrite raise EDatabaseError with the reason
 * and the statement.
 */
#include "dialect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "case_name.h"
#include "exception.h"

namespace fendrake {
namespace {

using ::testing::HasSubstr;

// The statements the program sends, as it holds them.
const std::string kIndexes =
    "select i.index_name,i.uniqueness,i.table_name,i.tablespace_name,i.initial_extent/1024 "
    "\"INITIAL\","
    "i.next_extent/1024 \"NEXT\",\r\n"
    "i.min_extents,i.max_extents,i.pct_increase,ic.column_name\r\n"
    "from user_indexes i,user_constraints c,user_ind_columns ic\r\n"
    "where i.index_name=c.constraint_name(+) and i.index_name=ic.index_name and c.constraint_name "
    "is null\r\n"
    "order by i.index_name,ic.column_position";
// Uses DEFERRABLE bare as a column. The expected SQLite text shows it quoted while the rest stays
// the same.
const std::string kUniqueConstraints =
    "SELECT \r\n"
    "CONSTRAINT_NAME, C.TABLE_NAME, DEFERRABLE, C.INDEX_NAME, COLUMN_NAME\r\n"
    "FROM USER_CONSTRAINTS C, USER_IND_COLUMNS I\r\n"
    "WHERE C.INDEX_NAME = I.INDEX_NAME\r\n"
    "AND CONSTRAINT_TYPE = 'U'\r\n"
    "ORDER BY CONSTRAINT_NAME, COLUMN_POSITION";
// Plain inner joins with no (+) and no DEFERRABLE, so SQLite gets it byte for byte.
const std::string kPrimaryKeys =
    "select i.table_name,c.constraint_name,ic.column_name,i.initial_extent/1024 \"INITIAL\",\r\n"
    "i.next_extent/1024 \"NEXT\",i.min_extents,i.max_extents,i.pct_increase,i.tablespace_name  \r\n"
    "from user_indexes i,user_constraints c,user_ind_columns ic  \r\n"
    "where i.index_name=c.constraint_name and i.index_name=ic.index_name and c.constraint_type='P' "
    "order by c.table_name,ic.column_position";

const std::string kChecks =
    "select * from USER_CONSTRAINTS where CONSTRAINT_TYPE = 'C' and GENERATED = 'USER NAME' "
    "ORDER BY CONSTRAINT_NAME";
// The doubled quote inside 'SCO''TT' must not end the literal, or the rest would be scanned as
// SQL.
const std::string kSynonyms =
    "SELECT * FROM ALL_SYNONYMS WHERE TABLE_OWNER = 'SCO''TT'\r\nORDER BY SYNONYM_NAME";
// "INITIAL" is already quoted, so nothing is added around it.
const std::string kTables =
    "select t.table_name,t.tablespace_name,t.initial_extent/1024 \"INITIAL\",c.column_name "
    "from user_tables t,user_tab_columns c\r\n"
    "where t.table_name=c.table_name\r\n"
    "order by t.table_name,c.column_id";
// Marks and reserved words that stand in literals, quoted names and comments.
const std::string kUntouchable =
    "select 'a(+)b', \"X(+)\", 'DEFERRABLE', \"deferrable\", 'it''s (+)' /* DEFERRABLE (+) */\r\n"
    "from t -- t.a = b.a(+) and DEFERRABLE\r\n";

// One statement and the exact text the SQLite adaptation must give.
struct TAdaptCase {
    const char* name;
    std::string sql;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TAdaptCase& c, std::ostream* os) { *os << c.name; }

class AdaptForSqlite : public ::testing::TestWithParam<TAdaptCase> {};

// The DBMS is chosen by name; "SQLite" turns on both the join rewrite and the DEFERRABLE quoting.
TEST_P(AdaptForSqlite, GivesTheExpectedStatement) {
    EXPECT_EQ(AdaptStatementForDbms(GetParam().sql, "SQLite"), GetParam().expected);
}

const std::string kJapaneseLiteral = Ansi("'ソ表(+) DEFERRABLE'");  // both end in 0x5C in CP932

// In Indexes, c.constraint_name(+) makes c the optional side. That condition moves into ON, and
// the others stay in WHERE. ChainWrittenBackwards starts the chain at a even though c's join is
// written first. SeveralConditionsOnOneTable puts both of B's (+) conditions into one ON joined by
// AND. OuterTableListedFirst moves s.a before b and accepts "( + )". ReservedNameBesideQuotedNames
// inserts a space where quoting would join two names.
INSTANTIATE_TEST_SUITE_P(
    Dialect, AdaptForSqlite,
    ::testing::Values(
        TAdaptCase{
            "Indexes", kIndexes,
            "select i.index_name,i.uniqueness,i.table_name,i.tablespace_name,i.initial_extent/1024 "
            "\"INITIAL\","
            "i.next_extent/1024 \"NEXT\",\r\n"
            "i.min_extents,i.max_extents,i.pct_increase,ic.column_name\r\n"
            "from user_indexes i LEFT JOIN user_constraints c ON i.index_name=c.constraint_name, "
            "user_ind_columns ic\r\n"
            "where i.index_name=ic.index_name and c.constraint_name is null\r\n"
            "order by i.index_name,ic.column_position"},
        TAdaptCase{"UniqueConstraints", kUniqueConstraints,
                   "SELECT \r\n"
                   "CONSTRAINT_NAME, C.TABLE_NAME, \"DEFERRABLE\", C.INDEX_NAME, COLUMN_NAME\r\n"
                   "FROM USER_CONSTRAINTS C, USER_IND_COLUMNS I\r\n"
                   "WHERE C.INDEX_NAME = I.INDEX_NAME\r\n"
                   "AND CONSTRAINT_TYPE = 'U'\r\n"
                   "ORDER BY CONSTRAINT_NAME, COLUMN_POSITION"},
        TAdaptCase{"PrimaryKeysUnchanged", kPrimaryKeys, kPrimaryKeys},
        TAdaptCase{"ChecksUnchanged", kChecks, kChecks},
        TAdaptCase{"InstanceUnchanged", "select * from V$INSTANCE", "select * from V$INSTANCE"},
        TAdaptCase{"SynonymsUnchanged", kSynonyms, kSynonyms},
        TAdaptCase{"TablesUnchanged", kTables, kTables},
        TAdaptCase{"QualifiedAndLowerCaseReservedName",
                   "select c.deferrable, C.Deferrable x, upper(deferrable) from user_constraints c",
                   "select c.\"DEFERRABLE\", C.\"DEFERRABLE\" x, upper(\"DEFERRABLE\") from "
                   "user_constraints c"},
        TAdaptCase{"LiteralsQuotedNamesAndCommentsUnchanged", kUntouchable, kUntouchable},
        TAdaptCase{"JapaneseTextUnchanged",
                   Ansi("select 表.ソ from 表 where 表.名 = ") + kJapaneseLiteral,
                   Ansi("select 表.ソ from 表 where 表.名 = ") + kJapaneseLiteral},
        TAdaptCase{"ReservedNameBesideQuotedNames",
                   "select \"a\"deferrable, deferrable\"b\" from user_constraints",
                   "select \"a\" \"DEFERRABLE\", \"DEFERRABLE\" \"b\" from user_constraints"},
        TAdaptCase{"NotAQuery", "ALTER TABLE T ADD CONSTRAINT U UNIQUE (A) DEFERRABLE",
                   "ALTER TABLE T ADD CONSTRAINT U UNIQUE (A) DEFERRABLE"},
        TAdaptCase{"ChainWrittenBackwards",
                   "select * from a, b, c where b.y = c.y(+) and a.x = b.x(+)",
                   "select * from a LEFT JOIN b ON a.x = b.x LEFT JOIN c ON b.y = c.y"},
        TAdaptCase{"SeveralConditionsOnOneTable",
                   "SELECT A.N, B.M FROM T1 A, T2 B WHERE B.X (+) = A.X AND B.K(+) = 'Q' "
                   "AND A.N BETWEEN 1 AND 5 AND B.M IS NULL ORDER BY 1",
                   "SELECT A.N, B.M FROM T1 A LEFT JOIN T2 B ON B.X = A.X AND B.K = 'Q' "
                   "WHERE A.N BETWEEN 1 AND 5 AND B.M IS NULL ORDER BY 1"},
        TAdaptCase{"SubqueryOutsideTheJoin",
                   "select * from a, b where a.x = b.x(+) and b.y in (select y from c)",
                   "select * from a LEFT JOIN b ON a.x = b.x where b.y in (select y from c)"},
        TAdaptCase{"OuterTableListedFirst",
                   "select * from b, s.a where a.x = b.x( + )\r\norder by 1",
                   "select * from s.a LEFT JOIN b ON a.x = b.x\r\norder by 1"},
        TAdaptCase{"QuotedAliasAndReservedColumn",
                   "select c.deferrable from \"T\" \"a\", user_constraints c "
                   "where \"a\".y = c.x(+)is null and c.deferrable(+) = " +
                       kJapaneseLiteral,
                   "select c.\"DEFERRABLE\" from \"T\" \"a\" LEFT JOIN user_constraints c "
                   "ON \"a\".y = c.x is null AND c.\"DEFERRABLE\" = " +
                       kJapaneseLiteral}),
    test::CaseName());

// Any letter case of the name counts as Oracle. Even text the SQLite adaptation would refuse comes
// back as written.
TEST(Dialect, OracleGetsTheStatementAsWritten) {
    const std::string unsupported = "select b.x(+) from a, b where a.x = b.x(+) or 1 = 1";
    for (const char* name : {"Oracle", "ORACLE", "oracle"}) {
        EXPECT_EQ(AdaptStatementForDbms(kIndexes, name), kIndexes);
        EXPECT_EQ(AdaptStatementForDbms(kUniqueConstraints, name), kUniqueConstraints);
        EXPECT_EQ(AdaptStatementForDbms(unsupported, name), unsupported);
    }
}

// Only "SQLite" turns on the quoting, so PostgreSQL keeps c.deferrable as written.
TEST(Dialect, AnotherDbmsGetsJoinsButNoSqliteQuoting) {
    EXPECT_EQ(
        AdaptStatementForDbms("select c.deferrable from a, c where a.x = c.x(+)", "PostgreSQL"),
        "select c.deferrable from a LEFT JOIN c ON a.x = c.x");
}

// A statement the adapter must refuse, and a piece of the reason its error has to contain.
struct TUnsupportedCase {
    std::string sql;
    const char* reason;
};

// Each statement breaks one rule the rewrite depends on, and its reason fragment names that rule.
TEST(Dialect, ShapesBeyondTheAdapterRaise) {
    const TUnsupportedCase cases[] = {
        {"select * from a, b where a.x = b.x(+) or a.y = 1", "OR joins the top-level conditions"},
        {"select * from a, b where (a.x = b.x(+) or a.y = 1)", "neither OR nor a subquery"},
        {"select * from a, b where b.x(+) = (select max(x) from c)", "neither OR nor a subquery"},
        {"select * from a, b, c where a.x = b.x(+) and b.y = c.y(+) and c.z = b.z(+)",
         "form a cycle"},
        {"select * from a, b where a.x = b.x(+) and b.y = a.y(+)",
         "every table of the FROM list is outer-joined"},
        {"select * from a, b, c where a.x = c.x(+) and b.y = c.y(+)", "not joined together"},
        {"select * from a, b where a.x = x(+)", "must be qualified"},
        {"select * from a, b where a.x = z.x(+)", "names no table of the FROM list"},
        {"select * from a, b where a.x(+) = b.x(+)", "(+) on two tables"},
        {"select * from (select x from t) s, b where s.x = b.x(+)", "only tables"},
        {"select * from a join b on a.x = b.x, c where a.y = c.y(+)", "only tables"},
        {"select b.x(+) from a, b where a.x = b.x", "only in the WHERE clause"},
        {"select * from a, b where a.x = b.x union select * from a, b where a.x = b.x(+)",
         "only in the WHERE clause"},
        {"select * from a, b where a.x = b.x(+) -- why\r\n", "comments"},
        {"delete from b where b.x(+) = 1", "SELECT statement only"},
        // Moved into the join, the literal would take in the rest of the FROM list.
        {"select * from a, b, c where a.x = b.x(+) and b.y(+) = 'open", "a quote is not closed"},
    };
    for (const TUnsupportedCase& c : cases) {
        SCOPED_TRACE(c.sql);
        // Only EDatabaseError is caught, so any other exception escapes and gtest reports it as a
        // failure.
        try {
            AdaptStatementForDbms(c.sql, "SQLite");
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            // Each message must carry the fixed prefix, the case's reason and the whole statement,
            // so the error shows which text failed and why.
            EXPECT_THAT(e.Message(), HasSubstr("Cannot adapt the statement for SQLite: "));
            EXPECT_THAT(e.Message(), HasSubstr(c.reason));
            EXPECT_THAT(e.Message(), HasSubstr(c.sql));
        }
    }
}

}  // namespace
}  // namespace fendrake
