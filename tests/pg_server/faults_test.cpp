// Faults of a real server through psqlODBC: a refused logon, no server, a server that never
// answers the logon or a statement, the server stopped or killed while a section is read, a
// dictionary table dropped during the run.
// Each ends with its message and status; nothing is reported as done, and the lines
// written before the fault stay as an undisturbed run wrote them.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "case_name.h"
#include "fault_support.h"
#include "pg_server.h"
#include "run_fixture.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;
using test::PrintTo;
using test::ReadFileBytes;

[[maybe_unused]] const bool kOdbcIni = test::UsePgOdbcIni();

const std::string kLogonError = "パスワードが間違っているか、データベースの設定に異常があります";
const std::string kGeneralError = "出力中にエラーが発生しました。\r\n\r\n";
const std::string kHeaderStart = "-- Script To Create Database Objects\r\n";

// A table, then three procedures, so that a fault can come in the middle of their section.
const std::string kDictionary = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE)
  VALUES ('EMP','ID',1,'NUMBER',22,'N');
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_A'), ('P_B'), ('P_C');
INSERT INTO USER_SOURCE VALUES ('P_A', 'PROCEDURE', 1, 'PROCEDURE P_A IS BEGIN NULL; END;'),
  ('P_B', 'PROCEDURE', 1, 'PROCEDURE P_B IS BEGIN NULL; END;'),
  ('P_C', 'PROCEDURE', 1, 'PROCEDURE P_C IS BEGIN NULL; END;');
)sql";

// Waits until the count the query gives is not 0; false after 30 seconds.
bool CountBecomesNonZero(const test::PgServer& server, const std::string& countQuery) {
    for (int i = 0; i < 600; ++i) {
        if (server.Psql(countQuery) != "0\n") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A port on the loopback interface that nothing listens on: one the system just gave out.
std::string UnusedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot find a free port");
    }
    close(s);
    return std::to_string(ntohs(address.sin_port));
}

// --- Logon ---------------------------------------------------------------------------------

struct LogonCase {
    const char* name;
    bool serverListens;
    const char* serverText;  // the driver's or server's reason
};

class PgLogonFaultTest : public ::testing::TestWithParam<LogonCase> {};

TEST_P(PgLogonFaultTest, LogonErrorWithTheReasonAndNoFile) {
    const LogonCase& c = GetParam();
    const std::string wrongPassword = "Wr0ng-p4ss;word";
    std::string dataSource;
    if (c.serverListens) {
        const test::PgServer& server = test::PgServer::Shared();
        server.AddLogin("DEMO");
        dataSource = test::PgOdbcIniEnvironment::SetDataSource(server, "public");
    } else {
        dataSource = test::PgOdbcIniEnvironment::SetDataSource(UnusedPort(), "public");
    }
    test::TempDir dir;
    const test::CliResult result =
        test::RunCommandLine({"--user", "DEMO", "--service", dataSource, "--output",
                              (dir / "out.sql").string(), "--password-stdin"},
                             wrongPassword + "\n");
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.starts_with(kLogonError)) << result.err;
    EXPECT_NE(
        result.err.find("Cannot log on to the ODBC data source \"" + dataSource + "\" as \"DEMO\""),
        std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(c.serverText), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find(wrongPassword), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir / "out.sql"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PgLogonFaultTest,
    ::testing::Values(LogonCase{"WrongPassword", true,
                                "FATAL:  password authentication failed for user \"DEMO\""},
                      LogonCase{"NoServerListening", false, "Connection refused"}),
    test::CaseName());

// --- Time limits ------------------------------------------------------------------------------

// A port on the loopback interface that takes connections (the system completes them) and
// never answers.
class TSilentServer {
  public:
    TSilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 ||
            bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(socket_, 8) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        port_ = std::to_string(ntohs(address.sin_port));
    }
    ~TSilentServer() { close(socket_); }
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;
    const std::string& Port() const { return port_; }

  private:
    int socket_;
    std::string port_;
};

TEST(PgTimeoutTest, ALogonThatNeverAnswersGivesUpWithTheLogonError) {
    const TSilentServer silent;
    const std::string dataSource =
        test::PgOdbcIniEnvironment::SetDataSource(silent.Port(), "public");
    test::TempDir dir;
    const test::CliResult result = test::RunCommandLine(
        {"--user", "DEMO", "--service", dataSource, "--output", (dir / "out.sql").string(),
         "--password-stdin", "--logon-timeout", "1"},
        "pw\n");
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.starts_with(kLogonError)) << result.err;
    EXPECT_NE(result.err.find("timeout expired"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir / "out.sql"));
}

// The stored source is locked by another session: the first statement that reads it waits
// until the limit, then the run stops with the output error, the tables written.
TEST(PgTimeoutTest, AStatementThatNeverAnswersStopsTheRunWithTheOutputError) {
    const test::PgServer& server = test::PgServer::Shared();
    const test::TestSnapshot snapshot(kDictionary);
    server.Load(snapshot.File(), "timeout_lock");
    server.AddLogin("demo");
    const std::string dataSource =
        test::PgOdbcIniEnvironment::SetDataSource(server, "timeout_lock");
    test::PgSession holder(server);
    holder.Send("BEGIN; LOCK TABLE timeout_lock.user_source IN ACCESS EXCLUSIVE MODE;");
    ASSERT_TRUE(CountBecomesNonZero(
        server,
        "SELECT count(*) FROM pg_locks WHERE mode = 'AccessExclusiveLock' AND relation = "
        "'timeout_lock.user_source'::regclass AND granted"));
    test::TempDir dir;
    const test::CliResult result = test::RunCommandLine(
        {"--user", "demo", "--service", dataSource, "--output", (dir / "out.sql").string(),
         "--password-stdin", "--query-timeout", "1"},
        server.Password() + "\n");
    holder.Send("ROLLBACK;");
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.starts_with("出力中にエラーが発生しました。")) << result.err;
    EXPECT_NE(result.err.find("statement timeout"), std::string::npos) << result.err;
    const std::string script = ReadFileBytes(dir / "out.sql");
    EXPECT_TRUE(script.starts_with(kHeaderStart));
    EXPECT_NE(script.find("CREATE TABLE EMP (\r\n"), std::string::npos);
}

// --- During the run --------------------------------------------------------------------------

enum class Fault { StopFast, Kill, DropTable };

struct RunFaultCase {
    const char* name;
    Fault fault;
    const char* serverText;  // the driver's or server's reason
    const char* lastLine;    // a line written before the fault
    // The other reason the same fault may give, depending on what the server's process
    // was doing when it happened.
    const char* otherServerText = nullptr;
};

class PgRunFaultTest : public test::RunFixture, public ::testing::WithParamInterface<RunFaultCase> {
  protected:
    PgRunFaultTest() : RunFixture(kDictionary) {}

    bool ShowedCompletion() const {
        for (const std::string& call : ui.calls)
            if (call.starts_with("info:")) return true;
        return false;
    }
};

TEST_P(PgRunFaultTest, OutputErrorWithTheReasonAndTheLinesBefore) {
    const RunFaultCase& c = GetParam();
    // A stopped or killed server is one of the test's own; a table is dropped on the shared one.
    std::optional<test::PrivatePgServer> own;
    if (c.fault != Fault::DropTable) own.emplace();
    const test::PgServer& server = own ? own->Server() : test::PgServer::Shared();
    const std::string schema = c.fault == Fault::DropTable ? "fault_drop" : "fault_stop";
    server.Load(snapshot_.File(), schema);
    server.AddLogin("demo");
    // A row a round trip: the fault comes between two rows of the procedures.
    const std::string dataSource = test::PgOdbcIniEnvironment::SetDataSource(server, schema, 1);

    // What an undisturbed run writes, without the lines that hold the time.
    ui.files = {dir_ / "complete.sql"};
    ASSERT_EQ(Run(dataSource, "demo", server.Password()), TRunEnd::Completed) << ui.calls.back();
    const std::string complete = SkipLines(ReadFileBytes(dir_ / "complete.sql"), 3);
    ui.calls.clear();
    ui.files = {dir_ / "out.sql"};

    TRunEnd end;
    if (c.fault == Fault::DropTable) {
        // After logon, before the first line.
        ui.wantsSelection = true;
        ui.selection = DefaultSections();
        ui.whileSelecting = [&] { server.Psql("DROP TABLE " + schema + ".user_source"); };
        end = Run(dataSource, "demo", server.Password());
    } else {
        // In the middle of the procedures: P_A written, the list about to step to P_B (the
        // second row the section steps to); then the server goes.
        int procedureRows = -1;
        ui.whenSectionStarts = [&](TSection section) {
            if (section == TSection::ProcAndFunc) procedureRows = 0;
        };
        ui.whenRowRead = [&] {
            if (procedureRows < 0 || ++procedureRows != 2) return;
            if (c.fault == Fault::StopFast) {
                own->StopFast();
            } else {
                own->Kill();
            }
        };
        end = Run(dataSource, "demo", server.Password());
        EXPECT_GE(procedureRows, 2) << "the run never reached P_B";
    }
    EXPECT_EQ(end, TRunEnd::WriteFailed);
    EXPECT_FALSE(ShowedCompletion());
    ASSERT_FALSE(ui.calls.empty());
    EXPECT_TRUE(ui.calls.back().starts_with(Message("error", kGeneralError))) << ui.calls.back();
    EXPECT_TRUE(ui.calls.back().find(c.serverText) != std::string::npos ||
                (c.otherServerText != nullptr &&
                 ui.calls.back().find(c.otherServerText) != std::string::npos))
        << ui.calls.back();
    EXPECT_EQ(ui.calls.back().find(server.Password()), std::string::npos);

    const std::string script = ReadFileBytes(dir_ / "out.sql");
    ASSERT_TRUE(script.starts_with(kHeaderStart));
    EXPECT_NE(script.find(c.lastLine), std::string::npos);
    EXPECT_EQ(script.find("P_B"), std::string::npos);
    EXPECT_TRUE(complete.starts_with(SkipLines(script, 3)));
    EXPECT_LT(script.size(), complete.size());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PgRunFaultTest,
    ::testing::Values(
        RunFaultCase{"FastShutdown", Fault::StopFast,
                     "Cannot fetch a row: [57P01] FATAL: terminating connection due to "
                     "administrator command",
                     "CREATE OR REPLACE PROCEDURE P_A IS BEGIN NULL; END;\r\n"},
        // A backend that notices first that its postmaster is gone says so before it goes.
        RunFaultCase{"Killed", Fault::Kill,
                     "Cannot fetch a row: [08S01] server closed the connection unexpectedly",
                     "CREATE OR REPLACE PROCEDURE P_A IS BEGIN NULL; END;\r\n",
                     "Cannot fetch a row: [57P01] FATAL: terminating connection due to "
                     "unexpected postmaster exit"},
        RunFaultCase{"TableDropped", Fault::DropTable,
                     "The statement failed: [42P01] ERROR: relation \"user_source\" does not exist",
                     "CREATE TABLE EMP (\r\n"}),
    test::CaseName());

}  // namespace
}  // namespace fendrake
