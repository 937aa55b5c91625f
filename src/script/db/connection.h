#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "backend.h"

namespace fendrake {

class TADOQuery;
class TReadTransaction;

// The database connection. Opening a query connects it when it is closed;
// setting Connected to false closes every open query on it.
class TADOConnection {
  public:
    TADOConnection() = default;
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    const std::string& ConnectionString() const { return connectionString_; }
    void SetConnectionString(std::string value) { connectionString_ = std::move(value); }

    // Seconds the logon, and each statement or fetch, may wait for an answer from an ODBC
    // database before they fail; 0 waits for ever. Read when the connection opens.
    unsigned ConnectionTimeout = 30;
    unsigned CommandTimeout = 0;

    // Always off: no logon dialog is ever shown.
    bool LoginPrompt() const { return false; }

    bool Connected() const { return session_ != nullptr; }
    void SetConnected(bool value);
    void Open();
    void Close();

    // The open session; connects first when needed.
    TSessionBackend& Session();

    // Called with every statement as it is sent (ANSI), before it runs: a debugging aid.
    void SetStatementLog(std::function<void(const std::string&)> log) {
        statementLog_ = std::move(log);
    }

    // Called before a query on this connection moves to its next row; it may raise to
    // end the work at that row (a run stopped by its user). Empty: nothing is called.
    void SetRowHook(std::function<void()> hook) { rowHook_ = std::move(hook); }

  private:
    friend class TADOQuery;
    friend class TReadTransaction;
    void Attach(TADOQuery* query) { queries_.insert(query); }
    void Detach(TADOQuery* query) { queries_.erase(query); }

    std::string connectionString_;
    std::unique_ptr<TSessionBackend> session_;
    std::set<TADOQuery*> queries_;
    std::function<void(const std::string&)> statementLog_;
    std::function<void()> rowHook_;
};

}  // namespace fendrake
