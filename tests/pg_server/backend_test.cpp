// The ODBC backend on PostgreSQL: the dialect it learns from the driver, and numbers
// that the server gives as numeric with a fraction of zeros.
#include "backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exception.h"
#include "field.h"
#include "pg_server.h"

namespace fendrake {
namespace {

// Checks the ODBC backend against the shared PostgreSQL server. Logon adds the DEMO login, points
// a data source at the public schema and opens a session. The tests check the dialect the backend
// reports and how numeric results come back as text and convert through TField.
[[maybe_unused]] const bool kOdbcIni = test::UsePgOdbcIni();

std::unique_ptr<TSessionBackend> Logon() {
    const test::PgServer& server = test::PgServer::Shared();
    server.AddLogin("DEMO");
    const std::string dataSource = test::PgOdbcIniEnvironment::SetDataSource(server, "public");
    return OpenSession({"DEMO", server.Password(), dataSource});
}

TEST(PgBackend, RunsThePortableTexts) { EXPECT_EQ(Logon()->Dialect(), TSqlDialect::Portable); }

TEST(PgBackend, NumericValuesAreCanonicalAndWholeWhereTheFractionIsZero) {
    // 65536/1024 is exactly 64, 66048/1024 is 64.5, and -64.000 carries a zero fraction, so the
    // expected texts show zero fractions dropped.
    auto cursor = Logon()->Execute(
        "select 65536::numeric/1024 \"WHOLE\", 66048::numeric/1024 \"HALF\", "
        "999999999999999999999999999::numeric \"BIG\", -64.000::numeric \"NEGATIVE\"");
    std::vector<TCellValue> row;
    ASSERT_TRUE(cursor->Fetch(row));
    std::vector<std::string> texts;
    for (const TCellValue& cell : row) texts.push_back(cell.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"64", "64.5", "999999999999999999999999999", "-64"}));
    // No column may be reported as a string, so the numeric columns keep a number kind.
    for (const TColumnInfo& column : cursor->Columns()) EXPECT_NE(column.kind, TFieldKind::String);

    TField whole("WHOLE", cursor->Columns()[0].kind);
    whole.Assign(false, row[0].text);
    EXPECT_EQ(whole.AsInteger(), 64);
    TField half("HALF", cursor->Columns()[1].kind);
    half.Assign(false, row[1].text);
    // 64.5 has a nonzero fraction, so converting it to an integer fails.
    EXPECT_THROW(half.AsInteger(), EDatabaseError);
    EXPECT_FALSE(cursor->Fetch(row));
}

}  // namespace
}  // namespace fendrake
