/*
 * Opens a session, a SQLite snapshot for a data source starting "sqlite:" and ODBC otherwise, and
 * ends read transactions without letting errors escape.
 */
#include "backend.h"

namespace fendrake {

void TSessionBackend::EndReadTransaction(const std::string& sql) noexcept {
    try {
        Execute(sql);
    } catch (...) {
    }
}

std::unique_ptr<TSessionBackend> OpenSession(const TLogonParams& params) {
    constexpr std::string_view kSnapshotPrefix = "sqlite:";
    if (params.dataSource.starts_with(kSnapshotPrefix)) {
        return OpenSqliteSession(params.dataSource.substr(kSnapshotPrefix.size()));
    }
    return OpenOdbcSession(params);
}

}  // namespace fendrake
