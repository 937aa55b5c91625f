// The Oracle session set-up against a stand-in session: no Oracle database runs here.
#include "oracle_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exception.h"

namespace fendrake {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Returns the given rows in order. It names one Decimal column C0, C1, … for each cell of the
// first row, and an empty list yields no columns.
class TRowsCursor : public TCursorBackend {
  public:
    explicit TRowsCursor(std::vector<std::vector<TCellValue>> rows) : rows_(std::move(rows)) {
        for (size_t i = 0; !rows_.empty() && i < rows_[0].size(); ++i)
            columns_.push_back({"C" + std::to_string(i), TFieldKind::Decimal});
    }
    const std::vector<TColumnInfo>& Columns() const override { return columns_; }
    bool Fetch(std::vector<TCellValue>& row) override {
        // Once the rows run out it returns false and leaves row as it was.
        if (next_ >= rows_.size()) return false;
        row = rows_[next_++];
        return true;
    }

  private:
    std::vector<std::vector<TCellValue>> rows_;
    std::vector<TColumnInfo> columns_;
    size_t next_ = 0;
};

// Answers the number check with the two texts given; records every statement.
class TStandInSession : public TSessionBackend {
  public:
    // half and large become the two cells answering kNumberCheckStatement. Every other statement
    // gets an empty cursor.
    TStandInSession(std::string half, std::string large)
        : half_(std::move(half)), large_(std::move(large)) {}
    TSqlDialect Dialect() const override { return TSqlDialect::Oracle; }
    std::unique_ptr<TCursorBackend> Execute(const std::string& sql) override {
        // Each statement is recorded before it is answered, so sent keeps the order of calls.
        sent.push_back(sql);
        if (sql != kNumberCheckStatement) return std::make_unique<TRowsCursor>(TRows{});
        return std::make_unique<TRowsCursor>(TRows{{{false, half_}, {false, large_}}});
    }
    std::vector<std::string> sent;

  private:
    using TRows = std::vector<std::vector<TCellValue>>;
    std::string half_;
    std::string large_;
};

TEST(OracleSession, SettingsFirstThenTheNumberCheck) {
    TStandInSession session("0.5", "-999999999999999999999999999");
    PrepareOracleSession(session);
    // The session must first set '.' as the decimal mark and ',' as the group mark. Only then does
    // it select a half and a 27-digit negative.
    EXPECT_THAT(session.sent,
                ElementsAre("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'",
                            "SELECT 0.5 A, -999999999999999999999999999 B FROM DUAL"));
}

TEST(OracleSession, NumbersTheProgramWouldMisreadStopTheLogon) {
    // The cases are a comma decimal mark, an exponent form, a float's rounding, a missing leading
    // zero, a trailing ".0" and empty texts. Each must fail with a message that quotes the half as
    // it arrived.
    const std::pair<const char*, const char*> cases[] = {
        {"0,5", "-999999999999999999999999999"},
        {"0.5", "-1E+27"},
        {"0.5", "-1000000000000000000000000000"},  // a float's digits, canonical
        {".5", "-999999999999999999999999999"},
        {"0.5", "-999999999999999999999999999.0"},
        {"", ""},
    };
    for (const auto& [half, large] : cases) {
        TStandInSession session(half, large);
        try {
            PrepareOracleSession(session);
            ADD_FAILURE() << half << " " << large;
        } catch (const EDatabaseError& e) {
            EXPECT_THAT(e.Message(), HasSubstr("NLS_LANG"));
            EXPECT_THAT(e.Message(), HasSubstr("numeric setting"));
            EXPECT_THAT(e.Message(), HasSubstr(std::string("\"") + half + "\""));
        }
    }
}

TEST(OracleSession, NumberCheckWithoutItsRowFails) {
    // Every statement, including the number check, gets a cursor with no rows.
    class TEmptySession : public TSessionBackend {
      public:
        TSqlDialect Dialect() const override { return TSqlDialect::Oracle; }
        std::unique_ptr<TCursorBackend> Execute(const std::string&) override {
            return std::make_unique<TRowsCursor>(std::vector<std::vector<TCellValue>>{});
        }
    } session;
    EXPECT_THROW(PrepareOracleSession(session), EDatabaseError);
}

}  // namespace
}  // namespace fendrake
