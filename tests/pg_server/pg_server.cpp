/*
 * Runs the PostgreSQL test server's admin steps and the command line for the server tests.
 * RunShell and ShellQuoted run /bin/sh commands and capture both output streams. PgServer reads
 * the port and password from the server.env that scripts/test-server wrote; every psql and loader
 * call sources that file with "set -a", so the credentials travel in the environment.
 * PrivatePgServer starts a server in its own temporary folder and only then builds its PgServer
 * over it. PgOdbcIniEnvironment points unixODBC at private ini files that SetDataSource rewrites
 * for each test, and RunCommandLine runs the CLI in process.
 */
#include "pg_server.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "cli_main.h"
#include "codepage.h"

namespace fendrake::test {
namespace fs = std::filesystem;
namespace {

// Root of the helper scripts (test-server, load-snapshot); every command below names them by
// absolute path, so the working folder does not matter.
const fs::path kScripts = fs::path(FENDRAKE_SOURCE_DIR) / "scripts";

// The text after "KEY=" on the first line that starts with it, taken as written with any quotes
// kept; an empty string when no line matches. The "=" keeps a longer key apart: for
// "PGPORTX=1\nPGPORT=5433", the key PGPORT gives "5433".
std::string EnvValue(const std::string& env, const std::string& key) {
    std::istringstream lines(env);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return {};
}

}  // namespace

CommandResult RunShell(const std::string& command) {
    // " 2>&1" sends standard error into the same pipe, so output holds both streams in the order
    // the command wrote them.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads until fread returns 0, which covers both end of file and a read error.
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    // pclose returns the wait status; a command ended by a signal has no exit code and is reported
    // as -1.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Wraps the text in single quotes, and each single quote inside becomes '\'' (close, escaped
// quote, reopen): it's becomes 'it'\''s'. The shell then expands nothing in the text.
std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

PgServer::PgServer(fs::path dir) : dir_(std::move(dir)) {
    const fs::path env = dir_ / "server.env";
    if (!fs::exists(env)) {
        throw std::runtime_error("no PostgreSQL test server: " + env.string() +
                                 " is missing (scripts/test-server start failed or was not run; "
                                 "CTest runs it as the fixture pg_server_start)");
    }
    const std::string text = ReadFileBytes(env);
    port_ = EnvValue(text, "PGPORT");
    password_ = EnvValue(text, "PGPASSWORD");
    // Both values are needed: the port to reach the server and the password for every login role.
    if (port_.empty() || password_.empty())
        throw std::runtime_error(env.string() + " names no port or password");
}

const PgServer& PgServer::Shared() {
    // Built on the first call only. If the lambda throws because the variable is unset, the static
    // is left uninitialized and the next call tries again.
    static const PgServer server([] {
        const char* dir = getenv("FENDRAKE_PG_SERVER");
        if (dir == nullptr || *dir == '\0') {
            throw std::runtime_error(
                "FENDRAKE_PG_SERVER is not set: these tests need the PostgreSQL server that "
                "CTest starts (scripts/test-server start DIR, then FENDRAKE_PG_SERVER=DIR)");
        }
        return fs::path(dir);
    }());
    return server;
}

// Writes the SQL to a scratch file so that it never passes through the shell. -X skips any psqlrc,
// -Atq prints bare tuples, and ON_ERROR_STOP makes psql exit non-zero at the first failing
// statement. Because RunShell merges the streams, the returned text can also hold psql notices.
std::string PgServer::Psql(const std::string& sql) const {
    TempDir scratch;
    WriteFileBytes(scratch / "admin.sql", sql);
    const CommandResult result = RunShell(
        "set -a && . " + ShellQuoted((dir_ / "server.env").string()) +
        " && psql -X -Atq -v ON_ERROR_STOP=1 -f " + ShellQuoted((scratch / "admin.sql").string()));
    if (result.status != 0)
        throw std::runtime_error("psql failed: " + result.output + "\nSQL: " + sql);
    return result.output;
}

void PgServer::Load(const fs::path& snapshot, const std::string& schema) const {
    const CommandResult result =
        RunShell(ShellQuoted((kScripts / "load-snapshot").string()) + " --env " +
                 ShellQuoted((dir_ / "server.env").string()) + " " +
                 ShellQuoted(snapshot.string()) + " " + ShellQuoted(schema));
    if (result.status != 0) throw std::runtime_error("load-snapshot failed: " + result.output);
}

// The double quotes keep the role name's case, so "DEMO" stays upper case. This matches the --user
// that the command line logs on with.
void PgServer::AddLogin(const std::string& role) const {
    // Tests running side by side may add the same role: the second one's error is expected.
    const std::string quotedRole = "\"" + role + "\"";
    Psql("DO $$ BEGIN CREATE ROLE " + quotedRole + " LOGIN PASSWORD '" + password_ +
         "'; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;");
}

// The pipe is opened for writing and psql's own output is thrown away. exec makes the pipe lead
// straight to psql rather than to a shell waiting on it.
PgSession::PgSession(const PgServer& server)
    : psql_(popen(("set -a && . " + ShellQuoted((server.Dir() / "server.env").string()) +
                   " && exec psql -X -q >/dev/null 2>&1")
                      .c_str(),
                  "w")) {
    if (psql_ == nullptr) throw std::runtime_error("cannot start psql");
}

// Closing psql's standard input ends the session, and pclose waits for psql to exit, so any lock
// the session held is released before this returns.
PgSession::~PgSession() { pclose(psql_); }

// Flushed at once so that psql runs the statement now, while the test waits, rather than when the
// buffer fills.
void PgSession::Send(const std::string& sql) {
    if (fputs((sql + "\n").c_str(), psql_) < 0 || fflush(psql_) != 0)
        throw std::runtime_error("cannot send to psql: " + sql);
}

// server_ is set only after the start succeeds, because PgServer's constructor needs the
// server.env that the start writes.
PrivatePgServer::PrivatePgServer() {
    const CommandResult result = RunShell(ShellQuoted((kScripts / "test-server").string()) +
                                          " start " + ShellQuoted(dir_.Path().string()));
    if (result.status != 0)
        throw std::runtime_error("scripts/test-server start failed: " + result.output);
    server_.emplace(dir_.Path());
}

// The exit status is ignored. Throwing from a destructor would end the program.
PrivatePgServer::~PrivatePgServer() {
    if (fs::exists(dir_ / "server.env"))
        RunShell(ShellQuoted((kScripts / "test-server").string()) + " stop " +
                 ShellQuoted(dir_.Path().string()));
}

void PrivatePgServer::StopFast() {
    const CommandResult result = RunShell(ShellQuoted((kScripts / "test-server").string()) +
                                          " stop " + ShellQuoted(dir_.Path().string()));
    if (result.status != 0)
        throw std::runtime_error("scripts/test-server stop failed: " + result.output);
}

void PrivatePgServer::Kill() {
    // The first line of postmaster.pid in the data folder is the postmaster's process id. The
    // sessions are listed before any kill, because psql cannot connect once the postmaster is
    // gone. The psql query's own backend is left out of the list.
    const std::string cluster = EnvValue(ReadFileBytes(dir_ / "server.env"), "FENDRAKE_PG_CLUSTER");
    std::vector<pid_t> pids;
    std::istringstream pidFile(ReadFileBytes(fs::path(cluster) / "data" / "postmaster.pid"));
    std::string line;
    std::getline(pidFile, line);
    pids.push_back(static_cast<pid_t>(std::stol(line)));
    std::istringstream sessions(
        server_->Psql("SELECT pid FROM pg_stat_activity WHERE backend_type = 'client backend' "
                      "AND pid <> pg_backend_pid()"));
    while (std::getline(sessions, line)) {
        if (!line.empty()) pids.push_back(static_cast<pid_t>(std::stol(line)));
    }
    for (pid_t pid : pids) kill(pid, SIGKILL);
}

// Registers psqlODBC under the driver name that SetDataSource's entries use, and starts with an
// empty odbc.ini. setenv's last argument replaces any value already set.
void PgOdbcIniEnvironment::SetUp() {
    dir_ = std::make_unique<TempDir>();
    WriteFileBytes(*dir_ / "odbcinst.ini",
                   std::string("[FendrakePostgreSQL]\nDriver=") + FENDRAKE_PSQLODBC_DRIVER + "\n");
    WriteFileBytes(*dir_ / "odbc.ini", "");
    setenv("ODBCSYSINI", dir_->Path().c_str(), 1);
    setenv("ODBCINI", (*dir_ / "odbc.ini").c_str(), 1);
}

std::string PgOdbcIniEnvironment::SetDataSource(const PgServer& server, const std::string& schema,
                                                int fetchRows) {
    return SetDataSource(server.Port(), schema, fetchRows);
}

// Each call overwrites odbc.ini, so it holds only the newest data source: FENDRAKE_PG_1, then
// FENDRAKE_PG_2, and so on. ConnSettings sets the search path to the schema, so unqualified
// dictionary tables resolve there. UseDeclareFetch reads rows through a cursor, Fetch rows at a
// time.
std::string PgOdbcIniEnvironment::SetDataSource(const std::string& port, const std::string& schema,
                                                int fetchRows) {
    // A new name each time: a process keeps what it read of a data source.
    static int sources = 0;
    const std::string name = "FENDRAKE_PG_" + std::to_string(++sources);
    WriteFileBytes(*dir_ / "odbc.ini",
                   "[" + name + "]\nDriver=FendrakePostgreSQL\nServername=127.0.0.1\nPort=" + port +
                       "\nDatabase=postgres\nSSLMode=disable\nConnSettings=SET search_path TO " +
                       schema + "\nUseDeclareFetch=1\nFetch=" + std::to_string(fetchRows) + "\n");
    return name;
}

// The static runs AddGlobalTestEnvironment once per program. GoogleTest takes ownership of the
// environment it is given.
bool UsePgOdbcIni() {
    static const bool registered =
        ::testing::AddGlobalTestEnvironment(new PgOdbcIniEnvironment()) != nullptr;
    return registered;
}

// The argv pointers point into args, which lives until RunCli returns. Standard output is
// discarded and only the exit code and standard error are kept. The code page is reset whatever
// --encoding the run chose.
CliResult RunCommandLine(std::vector<std::string> args, const std::string& stdinText) {
    args.insert(args.begin(), "fendrake-cli");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    SetAnsiCodePage(CodePage::Cp932);
    return {code, err.str()};
}

}  // namespace fendrake::test
