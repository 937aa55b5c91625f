// The golden scripts written through a real server: each dictionary is copied into a
// schema of the PostgreSQL test server and read through psqlODBC over TCP. Each script
// must be the one the snapshot gives directly, byte for byte but for the run's time,
// in CP932 and in UTF-8, and it must hold its golden script.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "codepage.h"
#include "fault_support.h"
#include "golden_fixtures.h"
#include "pg_server.h"
#include "snapshot.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;

[[maybe_unused]] const bool kOdbcIni = test::UsePgOdbcIni();

// Values the golden scripts do not hold: a size that is not a whole number of kilobytes
// (the server gives 64.5 for 66048/1024, which rounds up to 65K), a whole number the
// server gives with a fraction of zeros, numbers beyond 64 bits, NULLs, and a column
// default and a source line of a megabyte each.
constexpr const char* kValues = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS)
  VALUES ('T_SIZES','USERS',10,66048.0,1048576,1,2147483645);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE, DATA_DEFAULT)
  VALUES ('T_SIZES','C_LONG',1,'VARCHAR2',4000,NULL,NULL,'Y','''' || hex(zeroblob(500000)) || ''''),
         ('T_SIZES','C_NUM',2,'NUMBER',22,38,0,'N',NULL);
INSERT INTO USER_SEQUENCES VALUES ('SEQ_BIG', '-99999999999999999999999999', '999999999999999999999999999', 1, 'N', 'N', 20, 1);
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_LONG');
INSERT INTO USER_SOURCE VALUES ('P_LONG','PROCEDURE',1,'PROCEDURE P_LONG IS BEGIN NULL; -- ' || hex(zeroblob(500000)) || char(10)),
  ('P_LONG','PROCEDURE',2,'END;');
)sql";

struct RouteCase {
    std::string name;
    std::optional<test::GoldenFixture> fixture;  // nullopt: the demo dictionary, every section
    bool values = false;                         // the values fixture above, every section
    CodePage encoding;
    bool allSections = false;  // the demo with the extra sections too
};

std::vector<RouteCase> RouteCases() {
    std::vector<RouteCase> cases;
    for (CodePage encoding : {CodePage::Cp932, CodePage::Utf8}) {
        const std::string suffix = encoding == CodePage::Cp932 ? "_cp932" : "_utf8";
        cases.push_back({"demo" + suffix, std::nullopt, false, encoding});
        cases.push_back({"demo_all_sections" + suffix, std::nullopt, false, encoding, true});
        cases.push_back({"values" + suffix, std::nullopt, true, encoding});
        for (const test::GoldenFixture& fixture : test::GoldenFixtures())
            cases.push_back({fixture.name + suffix, fixture, false, encoding});
    }
    return cases;
}

class GoldenRouteTest : public ::testing::TestWithParam<RouteCase> {
  protected:
    void TearDown() override { SetAnsiCodePage(CodePage::Cp932); }

    // The script the command line writes; its standard error when it fails.
    std::string Cli(std::vector<std::string> options, const std::string& password,
                    const fs::path& output) {
        options.insert(options.end(), {"--output", output.string(), "--quiet", "--password-stdin"});
        const test::CliResult result = test::RunCommandLine(options, password + "\n");
        EXPECT_EQ(result.code, 0) << result.err;
        return test::ReadFileBytes(output);
    }

    test::TempDir dir_;
};

TEST_P(GoldenRouteTest, ServerScriptIsTheSnapshotScript) {
    const RouteCase& c = GetParam();
    const test::PgServer& server = test::PgServer::Shared();
    std::optional<test::TestSnapshot> built;
    fs::path snapshot = FENDRAKE_DEMO_SNAPSHOT;
    if (c.fixture || c.values) {
        built.emplace(c.fixture ? c.fixture->sql : kValues);
        snapshot = built->File();
    }
    std::string schema = "golden_" + c.name;
    for (char& ch : schema) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    server.Load(snapshot, schema);
    const std::string user = c.fixture ? c.fixture->user : "DEMO";
    server.AddLogin(user);
    const std::string dataSource = test::PgOdbcIniEnvironment::SetDataSource(server, schema);

    std::vector<std::string> options = {"--user", user, "--encoding",
                                        c.encoding == CodePage::Cp932 ? "cp932" : "utf-8"};
    if (c.fixture) {
        options.push_back("--sections");
        options.push_back(std::string(SectionInfo(c.fixture->section).commandWord));
    }
    if (c.allSections) options.push_back("--all-sections");
    auto through = [&](const std::string& service) {
        std::vector<std::string> all = options;
        all.insert(all.end(), {"--service", service});
        return all;
    };
    const std::string direct =
        test::WithoutRunTime(Cli(through("sqlite:" + snapshot.string()), "", dir_ / "direct.sql"));
    const std::string served =
        test::WithoutRunTime(Cli(through(dataSource), server.Password(), dir_ / "served.sql"));
    ASSERT_FALSE(direct.empty());
    EXPECT_TRUE(served == direct) << "the script through PostgreSQL differs from the snapshot's ("
                                  << served.size() << " and " << direct.size() << " bytes)";

    if (c.values) {
        EXPECT_NE(served.find(" STORAGE ( INITIAL 65K  NEXT 1024K "), std::string::npos);
        EXPECT_GT(served.size(), 2'000'000u);
        return;
    }
    const std::string demoGolden =
        c.allSections ? "demo_views_and_keys_all_sections.sql" : "demo_views_and_keys.sql";
    std::string golden =
        test::Golden(c.fixture ? std::string(c.fixture->name) + ".sql" : demoGolden);
    if (c.encoding == CodePage::Utf8) golden = ConvertText(golden, "CP932", "UTF-8");
    if (c.fixture) {
        EXPECT_TRUE(served.ends_with(golden)) << served;
    } else {
        EXPECT_TRUE(served == golden) << "the demo script through PostgreSQL is not " << demoGolden;
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRouteTest, ::testing::ValuesIn(RouteCases()),
                         test::CaseName());

}  // namespace
}  // namespace fendrake
