#include "odbc_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include "exception.h"

namespace fendrake {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(OdbcLogonParams, BadValuesRaiseWithoutThePassword) {
    const std::string password("Xyzzy\0Q", 7);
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

TEST(OdbcDialect, OracleTextOnlyForOracle) {
    for (const char* name : {"Oracle", "ORACLE", "oracle"})
        EXPECT_EQ(DialectOfDbms(name), TSqlDialect::Oracle) << name;
    for (const char* name : {"SQLite", "PostgreSQL", "Oracle Rdb", "Oracle ", ""})
        EXPECT_EQ(DialectOfDbms(name), TSqlDialect::Portable) << name;
}

}  // namespace
}  // namespace fendrake
