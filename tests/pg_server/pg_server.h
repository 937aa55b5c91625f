#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "snapshot.h"

namespace fendrake::test {

// A PostgreSQL server that scripts/test-server started, known by the server.env it wrote.
// The admin steps run psql and the loader with that file, so the password never shows
// in a command line.
class PgServer {
  public:
    // Reads DIR/server.env; raises std::runtime_error saying what is missing.
    explicit PgServer(std::filesystem::path dir);

    // The server CTest starts for the test programs (FENDRAKE_PG_SERVER names its folder).
    static const PgServer& Shared();

    const std::string& Port() const { return port_; }
    const std::string& Password() const { return password_; }
    const std::filesystem::path& Dir() const { return dir_; }

    // Runs SQL as the superuser; returns what psql printed (unaligned, tuples only).
    std::string Psql(const std::string& sql) const;
    // Copies the snapshot into the schema (scripts/load-snapshot).
    void Load(const std::filesystem::path& snapshot, const std::string& schema) const;
    // A role that logs on with the server's password, made once.
    void AddLogin(const std::string& role) const;

  private:
    std::filesystem::path dir_;
    std::string port_;
    std::string password_;
};

// A psql session of the superuser kept open while it lives, fed SQL as the test goes
// (to hold a lock, say).
class PgSession {
  public:
    explicit PgSession(const PgServer& server);
    ~PgSession();
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;
    void Send(const std::string& sql);

  private:
    FILE* psql_;
};

// A server of its own for a test that stops or kills it; removed at the end.
class PrivatePgServer {
  public:
    PrivatePgServer();
    ~PrivatePgServer();
    PrivatePgServer(const PrivatePgServer&) = delete;
    PrivatePgServer& operator=(const PrivatePgServer&) = delete;

    const PgServer& Server() const { return *server_; }
    // A fast shutdown: the server ends every session and stops.
    void StopFast();
    // SIGKILL to the postmaster and every process serving a session.
    void Kill();

  private:
    TempDir dir_;
    std::optional<PgServer> server_;
};

// The result of a shell command: its exit status and what it printed on both streams.
struct CommandResult {
    int status;
    std::string output;
};
CommandResult RunShell(const std::string& command);
std::string ShellQuoted(const std::string& text);

// unixODBC reads ODBCSYSINI and ODBCINI when the first environment handle is made, so
// they point at private files before any test runs. psqlODBC is registered as
// "FendrakePostgreSQL".
class PgOdbcIniEnvironment : public ::testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override { dir_.reset(); }

    // Makes the private odbc.ini hold one data source and returns its name: the server's
    // loopback address and port, its search path set to the schema, rows fetched
    // `fetchRows` at a time through a cursor.
    static std::string SetDataSource(const PgServer& server, const std::string& schema,
                                     int fetchRows = 100);
    static std::string SetDataSource(const std::string& port, const std::string& schema,
                                     int fetchRows = 100);

  private:
    static inline std::unique_ptr<TempDir> dir_;
};

// Registers the environment for the test program once, however many of its files ask.
bool UsePgOdbcIni();

// The command line in process (its first argument, the program name, is added), the
// password on standard input; the ANSI code page is CP932 again afterwards.
struct CliResult {
    int code;
    std::string err;
};
CliResult RunCommandLine(std::vector<std::string> args, const std::string& stdinText);

}  // namespace fendrake::test
