#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "process_environment.h"
#include "snapshot.h"

namespace fendrake::test {

// The SQLite ODBC driver the build found; empty without one. A test that logs on
// through it skips itself then: if (!HasOdbcDriver()) GTEST_SKIP() << kNoOdbcDriver;
inline constexpr std::string_view kSqliteOdbcDriver = FENDRAKE_SQLITE_ODBC_DRIVER;
inline constexpr char kNoOdbcDriver[] =
    "needs the SQLite ODBC driver, which is not installed (Debian package libsqliteodbc)";

inline bool HasOdbcDriver() { return !kSqliteOdbcDriver.empty(); }

// unixODBC reads ODBCSYSINI and ODBCINI when the first environment handle is made,
// so they point at private files before any test runs. The driver is registered
// as "FendrakeSQLite".
class OdbcIniEnvironment : public ::testing::Environment {
  public:
    explicit OdbcIniEnvironment(std::string driver) : driver_(std::move(driver)) {}

    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        WriteFileBytes(*dir_ / "odbcinst.ini", "[FendrakeSQLite]\nDriver=" + driver_ + "\n");
        WriteFileBytes(*dir_ / "odbc.ini", "");
        SetEnvironmentValue("ODBCSYSINI", dir_->Path().string());
        SetEnvironmentValue("ODBCINI", (*dir_ / "odbc.ini").string());
    }
    void TearDown() override { dir_.reset(); }

    // Makes the private odbc.ini hold this one data source; `attributes` are more
    // "Key=Value" lines for the driver.
    static void SetDataSource(const std::string& name, const std::filesystem::path& database,
                              const std::string& attributes = "") {
        WriteFileBytes(*dir_ / "odbc.ini", "[" + name + "]\nDriver=FendrakeSQLite\nDatabase=" +
                                               database.string() + "\nNoCreat=1\n" + attributes);
    }

  private:
    std::string driver_;
    static inline std::unique_ptr<TempDir> dir_;
};

// Registers the environment for the test program once, however many of its files ask.
inline bool UseOdbcIni(const std::string& driver) {
    static const bool registered =
        ::testing::AddGlobalTestEnvironment(new OdbcIniEnvironment(driver)) != nullptr;
    return registered;
}

}  // namespace fendrake::test
