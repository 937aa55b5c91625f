// What the sections rely on from the query layer, held once and run on each backend:
// a snapshot opened directly, and the same snapshot through unixODBC and the SQLite
// ODBC driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codepage.h"
#include "connection.h"
#include "connection_string.h"
#include "exception.h"
#include "odbc_ini.h"
#include "query.h"
#include "snapshot.h"

namespace fendrake {
namespace {

// Static initialisation sets up the private odbc.ini before any typed test runs.
[[maybe_unused]] const bool kOdbcIni = test::UseOdbcIni(FENDRAKE_SQLITE_ODBC_DRIVER);

// Its own data source name, bound to this suite's snapshot by OdbcBackend::Service.
constexpr const char* kDataSource = "FENDRAKE_QUERY_CONTRACT";

// About 100 KB of text with double-byte characters all along, so chunks end everywhere.
std::string LongTextUtf8() {
    std::string text;
    // Six-digit line numbers from 100000 give every line the same layout.
    for (int line = 0; line < 6000; ++line)
        text += std::to_string(100000 + line) + " 社員ソ表 line\n";
    return text;
}

std::string ContractRows() {
    // The rows of T are inserted out of ID order. NOTE holds 27 nines, and AMOUNT holds 1e27. In
    // N, 2147483648 is one past the 32-bit maximum, '12.5' and 'abc' are not whole numbers, and
    // 3000000000 * 3 is 9000000000. E tells an empty text apart from a NULL.
    return R"sql(
  CREATE TABLE T (ID, NAME TEXT, AMOUNT REAL, NOTE);
  INSERT INTO T VALUES (3, 'c', 64.0, NULL);
  INSERT INTO T VALUES (1, 'a', 62.5, '999999999999999999999999999');
  INSERT INTO T VALUES (2, NULL, 1e27, -5);
  CREATE TABLE EMPTY_T (ID);
  CREATE TABLE N (K, V);
  INSERT INTO N VALUES (1, 2147483648), (2, '12.5'), (3, 'abc'), (4, 3000000000 * 3);
  CREATE TABLE J (S TEXT);
  INSERT INTO J VALUES ('社員マスタ');
  CREATE TABLE E (K, S TEXT);
  INSERT INTO E VALUES (1, ''), (2, NULL);
  CREATE TABLE BIG (S TEXT);
  INSERT INTO BIG VALUES (')sql" +
           LongTextUtf8() + "');";
}

// A backend is the service name that reaches the contract's snapshot through it.
struct SqliteBackend {
    static std::string Service(const test::TestSnapshot& snapshot) { return snapshot.Service(); }
    static bool Available() { return true; }
};
struct OdbcBackend {
    // Binds the data source to the snapshot file on each call, which happens in every SetUp.
    static std::string Service(const test::TestSnapshot& snapshot) {
        test::OdbcIniEnvironment::SetDataSource(kDataSource, snapshot.File());
        return kDataSource;
    }
    static bool Available() { return test::HasOdbcDriver(); }
};

template <class Backend>
class QueryContract : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        snapshot_ = std::make_unique<test::TestSnapshot>(ContractRows());
    }
    static void TearDownTestSuite() { snapshot_.reset(); }

    void SetUp() override {
        if (!Backend::Available()) GTEST_SKIP() << test::kNoOdbcDriver;
        // The password comes before the user, and the service is passed in the ANSI code page.
        connection_.SetConnectionString(
            BuildConnectionString("tiger", "SCOTT", Utf8ToAnsi(Backend::Service(*snapshot_))));
    }

    // Closes the query, replaces its lines, reopens it and returns it so each test can keep a
    // reference.
    TADOQuery& Select(std::initializer_list<std::string> lines) {
        query_.Close();
        query_.SQL.Clear();
        for (const std::string& line : lines) query_.SQL.Add(line);
        query_.Open();
        return query_;
    }
    std::vector<std::string> ReadIds() {
        std::vector<std::string> ids;
        // Starting at First lets a second call read from the start again. The lower-case "id"
        // checks that field lookup ignores case.
        for (query_.First(); !query_.Eof(); query_.Next())
            ids.push_back(query_.FieldByName("id").AsString());
        return ids;
    }
    std::string Field(const char* name) { return query_.FieldByName(name).AsString(); }

    static inline std::unique_ptr<test::TestSnapshot> snapshot_;
    TADOConnection connection_;
    // Members are built in the order they are declared, so connection_ already exists when query_
    // takes it.
    TADOQuery query_{connection_};
};

using Backends = ::testing::Types<SqliteBackend, OdbcBackend>;

struct BackendName {
    template <class Backend>
    static std::string GetName(int) {
        // The typed instances show up as Sqlite and Odbc in test names.
        return std::is_same_v<Backend, SqliteBackend> ? "Sqlite" : "Odbc";
    }
};
TYPED_TEST_SUITE(QueryContract, Backends, BackendName);

TYPED_TEST(QueryContract, RowsComeInOrderAndNextOnTheLastKeepsIt) {
    TADOQuery& q = this->Select({"select ID from T", "order by ID"});
    EXPECT_EQ(this->ReadIds(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(this->Field("ID"), "3");  // the last row stays current
    // Reading again after First runs from the start.
    EXPECT_EQ(this->ReadIds(), (std::vector<std::string>{"1", "2", "3"}));
}

TYPED_TEST(QueryContract, PriorStepsBackAndStaysOnTheFirstRow) {
    TADOQuery& q = this->Select({"select ID from T order by ID"});
    q.Prior();
    EXPECT_EQ(this->Field("ID"), "1");
    q.Next();
    q.Next();
    q.Prior();
    EXPECT_EQ(this->Field("ID"), "2");
    // From row 3, two Prior calls return to row 1. Rows already read can be visited again.
    q.Prior();  // two steps back from the furthest row read
    EXPECT_EQ(this->Field("ID"), "1");
    q.Next();
    q.Next();
    EXPECT_EQ(this->Field("ID"), "3");
    q.Next();
    EXPECT_TRUE(q.Eof());
    // After Eof the current row is still 3, so Prior lands on 2.
    q.Prior();  // from the end
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(this->Field("ID"), "2");
}

TYPED_TEST(QueryContract, AFieldStaysValidWhenTheQueryRewinds) {
    TADOQuery& q = this->Select({"select ID from T order by ID"});
    // The reference is taken before the query moves. After First, the same TField object holds the
    // first row's value.
    TField& id = q.FieldByName("ID");
    q.Next();
    q.Next();
    q.First();
    EXPECT_EQ(id.AsString(), "1");
    EXPECT_EQ(&q.FieldByName("ID"), &id);
}

TYPED_TEST(QueryContract, EmptyResultIsAtEofAtOnce) {
    TADOQuery& q = this->Select({"select ID from EMPTY_T"});
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.IsEmpty());
    // With no row, a field counts as NULL and reads as an empty string.
    EXPECT_TRUE(q.FieldByName("ID").IsNull());
    EXPECT_EQ(this->Field("ID"), "");
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TYPED_TEST(QueryContract, ValuesNullsAndNumbersBeyond64Bits) {
    TADOQuery& q =
        this->Select({"select ID, NAME, AMOUNT, NOTE, AMOUNT/1024 \"K\" from T order by ID"});
    struct Row {
        std::string name, amount, note;
        bool nameNull, noteNull;
    };
    const std::vector<Row> expected = {
        {"a", "62.5", "999999999999999999999999999", false, false},
        {"", "1000000000000000000000000000", "-5", true, false},
        {"c", "64", "", false, true},
    };
    for (const Row& row : expected) {
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(this->Field("NAME"), row.name);
        EXPECT_EQ(q.FieldByName("NAME").IsNull(), row.nameNull);
        EXPECT_EQ(this->Field("AMOUNT"), row.amount);
        EXPECT_EQ(this->Field("note"), row.note);
        EXPECT_EQ(q.FieldByName("NOTE").IsNull(), row.noteNull);
        q.Next();
    }
    this->Select({"select ID, NOTE from T where ID = 3"});
    EXPECT_EQ(q.FieldByName("NOTE").AsInteger(), 0);  // NULL reads as 0
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
}

TYPED_TEST(QueryContract, AnEmptyTextIsNotNull) {
    TADOQuery& q = this->Select({"select S from E order by K"});
    EXPECT_EQ(this->Field("S"), "");
    EXPECT_FALSE(q.FieldByName("S").IsNull());
    q.Next();
    EXPECT_EQ(this->Field("S"), "");
    EXPECT_TRUE(q.FieldByName("S").IsNull());
}

TYPED_TEST(QueryContract, WholeNumberReadsFailOutsideTheirRange) {
    // Row 1: 2147483648 is too large for AsInteger but fits AsLargeint. Row 2: '12.5' is not
    // whole. Row 3: 'abc' is not a number. Row 4: the product comes back as its digits.
    TADOQuery& q = this->Select({"select V from N order by K"});
    EXPECT_THROW(q.FieldByName("V").AsInteger(), EDatabaseError);
    EXPECT_EQ(q.FieldByName("V").AsLargeint(), 2147483648LL);
    q.Next();
    EXPECT_THROW(q.FieldByName("V").AsLargeint(), EDatabaseError);
    q.Next();
    EXPECT_THROW(q.FieldByName("V").AsInteger(), EDatabaseError);
    q.Next();
    EXPECT_EQ(this->Field("V"), "9000000000");
}

TYPED_TEST(QueryContract, JapaneseAndLongTextArriveWholeInTheAnsiCodePage) {
    this->Select({"select S from J"});
    // Text arrives converted to the ANSI code page, the same conversion Utf8ToAnsi applies.
    EXPECT_EQ(this->Field("S"), Utf8ToAnsi("社員マスタ"));
    this->Select({"select S from BIG"});
    const std::string expected = Utf8ToAnsi(LongTextUtf8());
    // This guards against a conversion that dropped the text, which would let an empty read pass.
    ASSERT_GT(expected.size(), 100000u);
    const std::string read = this->Field("S");
    // The plain == keeps a failure message to the two sizes rather than printing both 100 KB
    // texts.
    EXPECT_TRUE(read == expected) << "read " << read.size() << " bytes of " << expected.size();
}

TYPED_TEST(QueryContract, StatementLinesAreJoinedByLineBreaks) {
    // Without a line break after the comment the whole statement would be comment.
    this->Select({"select ID -- the key", "from T where ID = 2"});
    EXPECT_EQ(this->Field("ID"), "2");
}

TYPED_TEST(QueryContract, UnknownFieldNamesItself) {
    TADOQuery& q = this->Select({"select ID from T"});
    try {
        q.FieldByName("SEARCH_CONDITION");
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("SEARCH_CONDITION"), std::string::npos);
    }
}

TYPED_TEST(QueryContract, BadStatementRaisesTheDatabaseText) {
    // The fixture's query gets its line directly, without Select, so Open itself must raise.
    this->query_.SQL.Add("select * from NO_SUCH_VIEW");
    try {
        this->query_.Open();
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("no such table: NO_SUCH_VIEW"), std::string::npos)
            << e.Message();
    }
}

TYPED_TEST(QueryContract, ClosingTheConnectionClosesItsQueriesAndOpeningReconnects) {
    // A second query on the same connection shows that closing the connection deactivates every
    // query opened on it.
    TADOQuery other(this->connection_);
    other.SQL.Add("select ID from T order by ID");
    other.Open();
    this->Select({"select ID from T order by ID"});
    EXPECT_TRUE(this->connection_.Connected());
    this->connection_.SetConnected(false);
    EXPECT_FALSE(this->connection_.Connected());
    EXPECT_FALSE(this->query_.Active());
    EXPECT_FALSE(other.Active());
    // Opening a query reconnects on its own, without a login prompt.
    this->query_.Open();
    EXPECT_TRUE(this->connection_.Connected());
    EXPECT_EQ(this->Field("ID"), "1");
    EXPECT_FALSE(this->connection_.LoginPrompt());
}

}  // namespace
}  // namespace fendrake
