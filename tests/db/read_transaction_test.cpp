/*
 * Tests TReadTransaction on a WAL-mode SQLite snapshot. While one is active, repeated reads see
 * the data as of the first read even after the file is written; it sends BEGIN when created and
 * COMMIT when it ends. When the BEGIN is refused it reports inactive, and it sends nothing more
 * once its connection was closed. The fixture records every statement sent and can add a second
 * sequence row straight to the file.
 */
#include "read_transaction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "query.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

using test::TestDatabase;
using test::TestSnapshot;

const char* kSequence = "INSERT INTO USER_SEQUENCES VALUES ('SEQ_A', 1, 500, 1, 'N', 'N', 0, 1);";

// Counts the rows of the catalogue Sequences statement. Closing the query first and last makes
// every call open the statement, and so send it, anew.
size_t Sequences(TADOQuery& query) {
    query.Close();
    query.SetStatement(CatalogueStatement(TStatementId::Sequences));
    query.Open();
    size_t rows = 0;
    for (query.First(); !query.Eof(); query.Next()) ++rows;
    query.Close();
    return rows;
}

class ReadTransactionTest : public ::testing::Test {
  protected:
    ReadTransactionTest() : snapshot_(kSequence) {
        // In WAL mode a writer can commit while a reader holds its transaction open.
        test::RunSqlOnFile(snapshot_.File(), "PRAGMA journal_mode = WAL;");
        // db_ is optional so that it is built only after the journal mode has been set on the
        // file.
        db_.emplace(snapshot_);
        db_->ADOConnection.SetStatementLog(
            [this](const std::string& sql) { sent_.push_back(sql); });
    }
    // Writes straight to the file rather than through db_, so only a read outside any open
    // transaction sees the new row.
    void WriteSecondSequence() {
        test::RunSqlOnFile(snapshot_.File(),
                           "INSERT INTO USER_SEQUENCES VALUES ('SEQ_B', 1, 9, 1, 'N', 'N', 0, 1);");
    }

    TestSnapshot snapshot_;
    std::optional<TestDatabase> db_;
    std::vector<std::string> sent_;
};

TEST_F(ReadTransactionTest, ReadsSeeTheStateOfTheFirstReadUntilItEnds) {
    {
        const TReadTransaction transaction(db_->ADOConnection);
        EXPECT_TRUE(transaction.Active());
        EXPECT_EQ(Sequences(db_->Qry3), 1u);
        WriteSecondSequence();
        EXPECT_EQ(Sequences(db_->Qry3), 1u);
    }
    EXPECT_EQ(Sequences(db_->Qry3), 2u);
    const std::string sequences =
        CatalogueStatement(TStatementId::Sequences).Text(TSqlDialect::Portable);
    // The expected log is BEGIN, the two reads inside, COMMIT at the end of the scope, then the
    // read outside.
    EXPECT_EQ(sent_,
              (std::vector<std::string>{"BEGIN", sequences, sequences, "COMMIT", sequences}));
}

TEST_F(ReadTransactionTest, WithoutOneEachReadSeesTheLatestState) {
    EXPECT_EQ(Sequences(db_->Qry3), 1u);
    WriteSecondSequence();
    EXPECT_EQ(Sequences(db_->Qry3), 2u);
}

// A database that refuses the transaction (here: one is open already) is read without it.
TEST_F(ReadTransactionTest, RefusedGoesOnWithout) {
    const TReadTransaction outer(db_->ADOConnection);
    {
        const TReadTransaction inner(db_->ADOConnection);
        // The second BEGIN is refused, as the two leading BEGINs in the log show. Reading still
        // goes on.
        EXPECT_FALSE(inner.Active());
        EXPECT_EQ(Sequences(db_->Qry3), 1u);
    }
    // The refused one ended nothing.
    WriteSecondSequence();
    EXPECT_EQ(Sequences(db_->Qry3), 1u);
    EXPECT_EQ(sent_.front(), "BEGIN");
    EXPECT_EQ(sent_[1], "BEGIN");
}

// A connection closed under it took the transaction with it: nothing more is sent.
TEST_F(ReadTransactionTest, ClosedConnectionEndsIt) {
    {
        const TReadTransaction transaction(db_->ADOConnection);
        db_->ADOConnection.Close();
    }
    // Only BEGIN is logged, so ending the transaction after Close sends no COMMIT.
    EXPECT_EQ(sent_, std::vector<std::string>{"BEGIN"});
    WriteSecondSequence();
    EXPECT_EQ(Sequences(db_->Qry3), 2u);
}

}  // namespace
}  // namespace fendrake
