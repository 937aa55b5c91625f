/*
 * Tests the query and connection layer against an SQLite snapshot built from kRows: column kinds,
 * failed logons, the statement log, the row hook, and building and parsing connection strings.
 * Most tests build a TestSnapshot and open a TestDatabase on it. They then drive its queries
 * through Select and ReadIds, so a log or hook set on its connection sees each statement and step.
 */
#include "query.h"

#include <gtest/gtest.h>

#include <vector>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "exception.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::TestDatabase;
using test::TestSnapshot;

// Rows are inserted out of ID order so that each "order by ID" select tests the sort. ID and NOTE
// have no declared type, and NOTE mixes NULL, a long digit string and a negative number. AMOUNT
// holds a value far beyond the 64-bit integer range, and EMPTY_T is created with no rows.
const char* kRows = R"sql(
  CREATE TABLE T (ID, NAME TEXT, AMOUNT REAL, NOTE);
  INSERT INTO T VALUES (3, 'c', 64.0, NULL);
  INSERT INTO T VALUES (1, 'a', 62.5, '999999999999999999999999999');
  INSERT INTO T VALUES (2, NULL, 1e27, -5);
  CREATE TABLE EMPTY_T (ID);
)sql";

// The query is closed before its lines are replaced and opened again afterwards, so each call runs
// a fresh statement. Each string becomes one SQL line, and the log test below shows the lines sent
// joined by "\r\n".
void Select(TADOQuery& q, std::initializer_list<std::string> lines) {
    q.Close();
    q.SQL.Clear();
    for (const auto& line : lines) q.SQL.Add(line);
    q.Open();
}

// Rewinds with First before looping, so it reads every row whatever the cursor position. For the
// ordered select on T it gives {"1", "2", "3"}.
std::vector<std::string> ReadIds(TADOQuery& q) {
    std::vector<std::string> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName("id").AsString());
    return ids;
}

// Kinds are the snapshot's own; through ODBC they follow the driver's SQL types.
TEST(Query, FieldKindsFollowTheColumns) {
    TestSnapshot snapshot(kRows);
    TestDatabase db(snapshot);
    Select(db.Qry, {"select ID, NAME, AMOUNT from T order by ID"});
    // ID is declared without a type but holds integers and is expected as Largeint. NAME TEXT is
    // expected as String and AMOUNT REAL as Float.
    EXPECT_EQ(db.Qry.FieldByName("ID").Kind(), TFieldKind::Largeint);
    EXPECT_EQ(db.Qry.FieldByName("NAME").Kind(), TFieldKind::String);
    EXPECT_EQ(db.Qry.FieldByName("AMOUNT").Kind(), TFieldKind::Float);
}

// Opening on a missing file and on a plain text file must both throw EDatabaseError. The message
// must name the file but not the password, the connection must stay closed, and the missing file
// must not be created by the attempt.
TEST(Connection, LogonErrorsAreClearAndCreateNothing) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "not-a-db.db", "plain text, not a database");
    for (const std::string& file :
         {(dir / "missing.db").string(), (dir / "not-a-db.db").string()}) {
        TADOConnection connection;
        connection.SetConnectionString(
            BuildConnectionString("secret-pw", "DEMO", "sqlite:" + file));
        TADOQuery query(connection);
        query.SQL.Add("select * from V$INSTANCE");
        try {
            query.Open();
            // This line is reached only when Open did not throw. FAIL records the failure and
            // returns from the test.
            FAIL() << "no exception for " << file;
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
            EXPECT_EQ(e.Message().find("secret-pw"), std::string::npos);
        }
        EXPECT_FALSE(connection.Connected());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
}

TEST(Connection, StatementLogSeesEveryStatementAsSent) {
    // The two index rows on T give the Indexes statement something to return, and the first row
    // read is T_A.
    TestSnapshot snapshot(std::string(kRows) +
                          "INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME) VALUES"
                          " ('T_A', 'T'), ('T_B', 'T');"
                          "INSERT INTO USER_IND_COLUMNS (INDEX_NAME, COLUMN_NAME, COLUMN_POSITION)"
                          " VALUES ('T_A', 'ID', 1), ('T_B', 'NAME', 1);");
    TestDatabase db(snapshot);
    std::vector<std::string> sent;
    db.ADOConnection.SetStatementLog([&sent](const std::string& sql) { sent.push_back(sql); });
    const TStatement indexes = CatalogueStatement(TStatementId::Indexes);
    db.Qry.SetStatement(indexes);
    // SQL holds the Oracle text; the snapshot is sent the portable one.
    EXPECT_EQ(db.Qry.SQL.Join("\r\n"), indexes.Text(TSqlDialect::Oracle));
    db.Qry.Open();
    db.Qry.Next();
    db.Qry.First();  // a rewind runs the statement again
    // There are two entries: one from Open and one from the rewind. Next added none.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[0], indexes.Text(TSqlDialect::Portable));
    // The outer join as the snapshot receives it.
    EXPECT_NE(sent[0].find("LEFT JOIN"), std::string::npos) << sent[0];
    EXPECT_EQ(sent[0].find("(+)"), std::string::npos) << sent[0];
    // After the rewind the cursor is back on the first row.
    EXPECT_EQ(db.Qry.FieldByName("INDEX_NAME").AsString(), "T_A");
}

// The hook runs before each Next but not on Open. When it throws on its second call, Next passes
// the exception on and leaves the cursor where it was. Clearing the hook lets stepping go on
// uncounted.
TEST(Connection, RowHookRunsBeforeEachStepAndItsErrorStopsThere) {
    TestSnapshot snapshot(kRows);
    TestDatabase db(snapshot);
    int steps = 0;
    db.ADOConnection.SetRowHook([&steps] {
        // The first Next is call 1 and moves to ID 2. The second Next is call 2 and throws before
        // moving.
        if (++steps == 2) throw Exception("stopped");
    });
    Select(db.Qry, {"select ID from T order by ID"});
    EXPECT_EQ(steps, 0) << "opening is no step";
    db.Qry.Next();
    EXPECT_EQ(db.Qry.FieldByName("ID").AsString(), "2");
    EXPECT_THROW(db.Qry.Next(), Exception);
    EXPECT_EQ(db.Qry.FieldByName("ID").AsString(), "2") << "the row it stopped at stays";
    db.ADOConnection.SetRowHook({});
    db.Qry.Next();
    EXPECT_EQ(db.Qry.FieldByName("ID").AsString(), "3");
    EXPECT_EQ(steps, 2);
}

// After SetStatement loads a catalogue statement, lines written by hand through Select must be
// what is sent. A second query on the same connection is logged as well.
TEST(Connection, LinesWrittenByHandAfterASetUpAreSentAsWritten) {
    TestSnapshot snapshot(kRows);
    TestDatabase db(snapshot);
    std::vector<std::string> sent;
    db.ADOConnection.SetStatementLog([&sent](const std::string& sql) { sent.push_back(sql); });
    db.Qry.SetStatement(CatalogueStatement(TStatementId::UniqueConstraints));
    Select(db.Qry, {"select ID from T", "order by ID"});
    Select(db.Qry3, {"select ID from T where ID = 2"});
    EXPECT_EQ(sent, (std::vector<std::string>{"select ID from T\r\norder by ID",
                                              "select ID from T where ID = 2"}));
    // The first query still returns its own hand-written result, rewound and in ID order.
    EXPECT_EQ(ReadIds(db.Qry), (std::vector<std::string>{"1", "2", "3"}));
}

// Plain values keep the fixed attribute order. Values carrying ';', '=', quotes, braces, padding
// or nothing must parse back to exactly what went in, so no value can add or override an
// attribute.
TEST(ConnectionString, KeepsItsFormAndQuotesWhatCouldInject) {
    EXPECT_EQ(BuildConnectionString("tiger", "SCOTT", "ORCL"),
              "Provider=OraOLEDB.Oracle;Password=tiger;Persist Security Info=True;User "
              "ID=SCOTT;Data Source=ORCL");
    struct Case {
        std::string password, user, source;
    };
    const std::vector<Case> attempts = {
        {"x;Data Source=evil", "SCOTT", "ORCL"},
        {"p", "SCOTT;Provider=Other", "ORCL"},
        {"p\"q", "a=b", "sqlite:/tmp/x;y.db"},
        {"'quoted'", "{brace}", " padded "},
        {"", "", ""},
    };
    for (const Case& c : attempts) {
        const TLogonParams parsed =
            ParseConnectionString(BuildConnectionString(c.password, c.user, c.source));
        EXPECT_EQ(parsed.password, c.password);
        EXPECT_EQ(parsed.userId, c.user);
        EXPECT_EQ(parsed.dataSource, c.source);
    }
}

// Both an unterminated quoted password and an unsupported provider must raise EDatabaseError, and
// the message must leave out the password text.
TEST(ConnectionString, MalformedTextIsAnErrorWithoutThePassword) {
    for (const std::string& text :
         {std::string("Provider=OraOLEDB.Oracle;Password=\"unterminated-secret"),
          std::string("Provider=Other;Password=secret")}) {
        try {
            ParseConnectionString(text);
            FAIL() << text;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message().find("secret"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace fendrake
