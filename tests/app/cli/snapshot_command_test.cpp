// fendrake-cli snapshot: a live dictionary (here a snapshot served through the SQLite ODBC
// driver) copied into a new snapshot gives the script the live source gives.
#include "snapshot_command.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "cli_main.h"
#include "codepage.h"
#include "golden_fixtures.h"
#include "odbc_ini.h"
#include "snapshot.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kOdbcIni = test::UseOdbcIni(FENDRAKE_SQLITE_ODBC_DRIVER);

struct TCliRun {
    int code;
    std::string err;
};

TCliRun Cli(std::vector<std::string> args) {
    args.insert(args.begin(), "fendrake-cli");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    SetAnsiCodePage(CodePage::Cp932);
    return {code, err.str() + out.str()};
}

// A data source of its own for each snapshot: the driver manager keeps what it read of one.
std::string DataSourceFor(const fs::path& snapshot) {
    static int sources = 0;
    const std::string name = "FENDRAKE_LIVE_" + std::to_string(++sources);
    test::OdbcIniEnvironment::SetDataSource(name, snapshot);
    return name;
}

struct TRoundTripCase {
    std::string name;
    std::string sql;  // the dictionary; empty: the bundled demo
    std::vector<std::string> sections;
    std::string user;
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) { *os << c.name; }

std::vector<TRoundTripCase> RoundTripCases() {
    std::vector<TRoundTripCase> cases = {
        {"DemoAllSections", "", {"--all-sections"}, "DEMO"},
        {"DemoBeforeTheExtraSections",
         test::ReadFileBytes(fs::path(FENDRAKE_TEST_DATA_DIR) / "dictionaries" /
                             "demo_before_extras.sql"),
         {},
         "DEMO"},
    };
    for (const test::GoldenFixture& f : test::GoldenFixtures()) {
        cases.push_back({f.name,
                         f.sql,
                         {"--sections", std::string(SectionInfo(f.section).commandWord)},
                         f.user});
    }
    return cases;
}

class SnapshotRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(SnapshotRoundTrip, CaptureThenGenerateEqualsGeneratingFromTheLiveSource) {
    if (!test::HasOdbcDriver()) GTEST_SKIP() << test::kNoOdbcDriver;
    const TRoundTripCase& c = GetParam();
    std::unique_ptr<test::TestSnapshot> fixture;
    fs::path source = FENDRAKE_DEMO_SNAPSHOT;
    if (!c.sql.empty()) {
        fixture = std::make_unique<test::TestSnapshot>(c.sql);
        source = fixture->File();
    }
    const std::string live = DataSourceFor(source);
    test::TempDir dir;
    const auto Generate = [&](const std::string& service, const std::string& output) {
        std::vector<std::string> args = {
            "--user", c.user, "--service", service, "--output", (dir / output).string(), "--quiet"};
        args.insert(args.end(), c.sections.begin(), c.sections.end());
        const TCliRun run = Cli(args);
        EXPECT_EQ(run.code, 0) << run.err;
        return test::WithoutRunTime(test::ReadFileBytes(dir / output));
    };
    const TCliRun capture = Cli({"snapshot", "--service", live, "--user", c.user, "--output",
                                 (dir / "captured.db").string(), "--quiet"});
    ASSERT_EQ(capture.code, 0) << capture.err;
    EXPECT_EQ(capture.err, "");
    const std::string direct = Generate(live, "direct.sql");
    EXPECT_EQ(Generate("sqlite:" + (dir / "captured.db").string(), "captured.sql"), direct);
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3);
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, SnapshotRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const ::testing::TestParamInfo<TRoundTripCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class SnapshotCommand : public ::testing::Test {
  protected:
    std::vector<std::string> Args(const std::string& output) {
        return {"snapshot",
                "--service",
                "sqlite:" + std::string(FENDRAKE_DEMO_SNAPSHOT),
                "--user",
                "DEMO",
                "--output",
                (dir_ / output).string(),
                "--quiet"};
    }
    test::TempDir dir_;
};

TEST_F(SnapshotCommand, AnExistingFileIsReplacedOnlyWithForce) {
    test::WriteFileBytes(dir_ / "old.db", "kept");
    const TCliRun refused = Cli(Args("old.db"));
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("(--force overwrites it)"), std::string::npos) << refused.err;
    EXPECT_EQ(test::ReadFileBytes(dir_ / "old.db"), "kept");

    std::vector<std::string> forced = Args("old.db");
    forced.push_back("--force");
    EXPECT_EQ(Cli(forced).code, 0);
    EXPECT_TRUE(test::ReadFileBytes(dir_ / "old.db").starts_with("SQLite format 3"));
}

// A view the database has but cannot read (here a row it fails to compute) stops the
// capture; only a view or column it lacks altogether is left out.
TEST_F(SnapshotCommand, AFailedCaptureLeavesNoFileAndSaysWhy) {
    const test::TestSnapshot unreadable(
        "DROP TABLE USER_VIEWS;"
        "CREATE VIEW USER_VIEWS AS SELECT 'V' AS VIEW_NAME, 1 AS TEXT_LENGTH, "
        "abs(-9223372036854775807 - 1) AS TEXT;");
    std::vector<std::string> args = Args("out.db");
    args[2] = unreadable.Service();
    const TCliRun run = Cli(args);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("出力中にエラーが発生しました。"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("integer overflow"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(dir_.Path()));
}

TEST_F(SnapshotCommand, UsageErrorsAreExitTwo) {
    std::vector<std::string> args = Args("out.db");
    args.insert(args.end(), {"--query-timeout", "soon"});
    const TCliRun run = Cli(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("--query-timeout: 'soon' is not a number of seconds"), std::string::npos)
        << run.err;
    EXPECT_EQ(Cli({"snapshot", "--user", "DEMO"}).code, 2);
    EXPECT_TRUE(fs::is_empty(dir_.Path()));
}

// Killed while it copies: the target never appears, only the temporary file beside it.
TEST_F(SnapshotCommand, AKilledCaptureLeavesNoSnapshot) {
    const test::TestSnapshot large(
        "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n LIMIT 400000) "
        "INSERT INTO USER_SOURCE SELECT 'P_' || (x / 100), 'PROCEDURE', x % 100 + 1, "
        "'  -- line of some length ' || x FROM n;");
    const fs::path target = dir_ / "out.db";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(FENDRAKE_CLI_PROGRAM, FENDRAKE_CLI_PROGRAM, "snapshot", "--service",
              large.Service().c_str(), "--user", "DEMO", "--output", target.c_str(), "--quiet",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Killed once the copy has begun: the temporary file is there.
    bool copying = false;
    for (int i = 0; i < 600 && !copying; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            copying = copying || entry.path().filename().string().starts_with(".out.db.partial-");
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(copying) << "the capture never began";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the capture ended before it was killed";
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace fendrake
