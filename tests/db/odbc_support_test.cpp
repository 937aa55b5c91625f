/*
 * Tests ODBC helpers that need no driver: the logon value checks, the mapping from SQL type,
 * precision and scale to a field kind, and the choice of dialect from a DBMS name. They also cover
 * the hint added when a data source is missing, and how much of a wide buffer a driver filled is
 * taken as text. DriverBuffer builds such buffers, so TrustedTextLength and ValueChunk are checked
 * against the terminator, the buffer size and reported lengths that are wrong or absent.
 */
#include "odbc_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "exception.h"
#include "odbc_api.h"

namespace fendrake {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(OdbcLogonParams, BadValuesRaiseWithoutThePassword) {
    // The explicit length keeps the embedded NUL, which a plain literal would cut off.
    const std::string password("Xyzzy\0Q", 7);
    // The data source is rejected when it is empty or only blanks. A NUL inside any of the three
    // values is also rejected.
    const TLogonParams cases[] = {
        {"scott", "Xyzzy", ""},
        {"scott", "Xyzzy", "  "},
        {"scott", password, "ORCL"},
        {std::string("sc\0ott", 6), "Xyzzy", "ORCL"},
        {"scott", "Xyzzy", std::string("OR\0CL", 5)},
    };
    for (const TLogonParams& params : cases) {
        try {
            CheckOdbcLogonParams(params);
            ADD_FAILURE() << "no error for " << params.dataSource;
        } catch (const EDatabaseError& e) {
            // Even when the password is itself the bad value, no part of it may reach the message.
            EXPECT_THAT(e.Message(), Not(HasSubstr("Xyzzy")));
            EXPECT_FALSE(e.Message().empty());
        }
    }
    // Values that a connection string would have to quote are no concern here.
    EXPECT_NO_THROW(CheckOdbcLogonParams({"sc;ott", "ti;ger}{=", "My DSN"}));
}

struct TKindCase {
    int sqlType;
    uint64_t precision;
    int scale;
    TFieldKind kind;
};

TEST(OdbcFieldKind, FollowsTypePrecisionAndScale) {
    // At scale 0, up to 9 digits give Integer, 10 to 18 give Largeint, and 19 or more give
    // Decimal. BIGINT is Largeint whatever its precision. A nonzero scale or a precision of 0
    // gives Decimal, and dates and texts give String.
    const TKindCase cases[] = {
        {SQL_SMALLINT, 5, 0, TFieldKind::Integer},
        {SQL_INTEGER, 10, 0, TFieldKind::Integer},
        {SQL_BIGINT, 19, 0, TFieldKind::Largeint},
        {SQL_NUMERIC, 9, 0, TFieldKind::Integer},
        {SQL_DECIMAL, 10, 0, TFieldKind::Largeint},
        {SQL_NUMERIC, 18, 0, TFieldKind::Largeint},
        {SQL_NUMERIC, 19, 0, TFieldKind::Decimal},
        {SQL_DECIMAL, 38, 0, TFieldKind::Decimal},
        {SQL_NUMERIC, 5, 2, TFieldKind::Decimal},
        {SQL_DECIMAL, 0, 0, TFieldKind::Decimal},
        {SQL_REAL, 7, 0, TFieldKind::Float},
        {SQL_FLOAT, 15, 0, TFieldKind::Float},
        {SQL_DOUBLE, 15, 0, TFieldKind::Float},
        {SQL_VARCHAR, 30, 0, TFieldKind::String},
        {SQL_WLONGVARCHAR, 0, 0, TFieldKind::String},
        {SQL_TYPE_TIMESTAMP, 19, 0, TFieldKind::String},
    };
    for (const TKindCase& c : cases) {
        EXPECT_EQ(FieldKindOfSqlType(c.sqlType, c.precision, c.scale), c.kind)
            << "type " << c.sqlType << " precision " << c.precision << " scale " << c.scale;
    }
}

TEST(OdbcDialect, OracleTextForANameStartingWithOracle) {
    for (const char* name : {"Oracle", "ORACLE", "oracle", "Oracle Database 23ai", "Oracle "})
        EXPECT_EQ(DialectOfDbms(name), TSqlDialect::Oracle) << name;
    // The match is a prefix from the first character and ignores case. A leading space, a longer
    // word ending in Oracle, or a short "Orac" give Portable.
    for (const char* name : {"SQLite", "PostgreSQL", "Orac", "MyOracle", " Oracle", ""})
        EXPECT_EQ(DialectOfDbms(name), TSqlDialect::Portable) << name;
}

TEST(OdbcLogonHint, OnlyAMissingDataSourceGetsIt) {
    const std::string missing =
        "[IM002] [unixODBC][Driver Manager]Data source name not found and no default driver "
        "specified";
    const std::string hinted = WithLogonHint(missing);
    // The hint follows a line break after the unchanged original. Any other error, such as a
    // refused logon, is returned untouched.
    EXPECT_TRUE(hinted.starts_with(missing + "\n")) << hinted;
    EXPECT_THAT(hinted, HasSubstr("ServerName"));
    EXPECT_THAT(hinted, HasSubstr("host:port/service"));
    const std::string refused = "[28000] ORA-01017: invalid username/password; logon denied";
    EXPECT_EQ(WithLogonHint(refused), refused);
}

// A buffer as a driver leaves it: the text, its NUL, then whatever was there before.
std::vector<SQLWCHAR> DriverBuffer(std::u16string_view text, size_t size) {
    // The buffer is filled with '#' so that reading past the NUL would pick up wrong characters.
    // Text longer than the buffer is cut off, with no NUL written.
    std::vector<SQLWCHAR> buffer(size, u'#');
    for (size_t i = 0; i < text.size() && i < size; ++i) buffer[i] = text[i];
    if (text.size() < size) buffer[text.size()] = 0;
    return buffer;
}

struct TLengthCase {
    const char* what;
    std::u16string text;
    size_t bufferSize;
    std::optional<size_t> reported;
    size_t trusted;
};

TEST(OdbcTrustedTextLength, NeverPastTheFirstNulNorTheBuffer) {
    // The NUL limits the length: a doubled 18 or an out-of-range 20 both give 9. A reported length
    // shorter than the text is taken as it is. Without a NUL, at most size - 1 characters count: 7
    // of an 8-slot buffer.
    const TLengthCase cases[] = {
        {"as reported", u"ORA-00942", 16, 9, 9},
        {"a doubled length", u"ORA-00942", 32, 18, 9},
        {"a length past the buffer", u"ORA-00942", 10, 20, 9},
        {"no length", u"Oracle", 16, std::nullopt, 6},
        {"shorter than the text", u"Oracle", 16, 3, 3},
        {"no terminator in the buffer", u"OracleOracle", 8, 12, 7},
        {"empty", u"", 4, 0, 0},
    };
    for (const TLengthCase& c : cases) {
        EXPECT_EQ(TrustedTextLength(DriverBuffer(c.text, c.bufferSize), c.reported), c.trusted)
            << c.what;
    }
    // An empty buffer yields 0 whatever length is reported.
    EXPECT_EQ(TrustedTextLength({}, 5), 0u);
}

struct TChunkCase {
    const char* what;
    std::u16string text;
    bool truncated;
    std::optional<size_t> reported;
    size_t length;
    bool more;
};

TEST(OdbcValueChunk, PiecesOfALongValue) {
    constexpr size_t kBuffer = 9;  // eight characters and the terminator
    // A truncated piece with text asks for more, with its length taken from the NUL. A truncated
    // piece with no text ends the value. A warning whose reported total of 3 already arrived also
    // ends it.
    const TChunkCase cases[] = {
        {"full truncated piece", u"12345678", true, 20, 8, true},
        {"short truncated piece", u"12345", true, 20, 5, true},
        {"truncated, total unknown", u"12345678", true, std::nullopt, 8, true},
        {"final piece", u"123", false, 3, 3, false},
        {"final piece, doubled length", u"123", false, 6, 3, false},
        {"final piece, total unknown", u"123", false, std::nullopt, 3, false},
        {"warning on a complete value", u"123", true, 3, 3, false},
        {"truncated piece bringing nothing", u"", true, 20, 0, false},
    };
    for (const TChunkCase& c : cases) {
        const TValueChunk chunk =
            ValueChunk(DriverBuffer(c.text, kBuffer), c.truncated, c.reported);
        EXPECT_EQ(chunk.length, c.length) << c.what;
        EXPECT_EQ(chunk.more, c.more) << c.what;
    }
}

}  // namespace
}  // namespace fendrake
