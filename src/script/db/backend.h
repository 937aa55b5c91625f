#pragma once

#include <memory>
#include <string>
#include <vector>

#include "field.h"
#include "statement_catalogue.h"

namespace fendrake {

struct TColumnInfo {
    std::string name;
    TFieldKind kind;
};

struct TCellValue {
    bool isNull = true;
    std::string text;  // ANSI code page; numbers as canonical decimal text
};

// A forward-only stream of result rows.
class TCursorBackend {
  public:
    virtual ~TCursorBackend() = default;
    virtual const std::vector<TColumnInfo>& Columns() const = 0;
    // Fills the row and returns true, or returns false past the last row.
    virtual bool Fetch(std::vector<TCellValue>& row) = 0;
};

// One logged-on database session. Errors raise EDatabaseError with the backend's text.
class TSessionBackend {
  public:
    virtual ~TSessionBackend() = default;
    // Which text of a catalogue statement this database runs.
    virtual TSqlDialect Dialect() const = 0;
    // Runs the statement (ANSI) as given.
    virtual std::unique_ptr<TCursorBackend> Execute(const std::string& sql) = 0;

    // Whether the database has a read transaction a run can read in (Oracle's read-only
    // one, SQLite's read transaction); without one the run reads as it goes.
    virtual bool HasReadTransaction() const { return false; }
    // Begins it with the statement; EDatabaseError when the database refuses it.
    virtual void BeginReadTransaction(const std::string& sql) { Execute(sql); }
    // Ends it with the statement (or the driver's own call for it); failures are swallowed:
    // nothing was written, so there is nothing to lose.
    virtual void EndReadTransaction(const std::string& sql) noexcept;
};

struct TLogonParams {
    std::string userId;      // ANSI
    std::string password;    // ANSI; never placed in any message
    std::string dataSource;  // ANSI: "sqlite:PATH" or an ODBC data source name
    // Through ODBC: seconds the logon, and each statement or fetch, may wait for an
    // answer; 0 waits for ever.
    unsigned loginTimeoutSeconds = 30;
    unsigned queryTimeoutSeconds = 0;
};

// Chooses the backend by the data source: "sqlite:PATH" opens a dictionary snapshot,
// anything else is an ODBC data source name.
std::unique_ptr<TSessionBackend> OpenSession(const TLogonParams& params);

std::unique_ptr<TSessionBackend> OpenSqliteSession(const std::string& path);
std::unique_ptr<TSessionBackend> OpenOdbcSession(const TLogonParams& params);

}  // namespace fendrake
