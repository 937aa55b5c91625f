#pragma once

#include <sqlite3.h>

#include <memory>

namespace fendrake {

// Owners of SQLite's C handles, for the snapshot backend and the tools that build snapshots.
struct TSqliteDatabaseCloser {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct TSqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using TSqliteDatabase = std::unique_ptr<sqlite3, TSqliteDatabaseCloser>;
using TSqliteStatement = std::unique_ptr<sqlite3_stmt, TSqliteStatementFinalizer>;

}  // namespace fendrake
