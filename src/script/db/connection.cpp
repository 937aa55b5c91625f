/*
 * Implements the connection's open and close. Open builds a session from the parsed connection
 * string and the two timeouts; Close first closes every attached query and then drops the session.
 * Session() opens on demand.
 */
#include "connection.h"

#include "connection_string.h"
#include "query.h"

namespace fendrake {

TADOConnection::~TADOConnection() { Close(); }

void TADOConnection::SetConnected(bool value) {
    if (value) {
        Open();
    } else {
        Close();
    }
}

void TADOConnection::Open() {
    // Already open: the session, and the timeouts it was opened with, stay as they are.
    if (session_ != nullptr) return;
    TLogonParams params = ParseConnectionString(connectionString_);
    // The timeouts are read only here, so changing them later takes effect at the next open.
    params.loginTimeoutSeconds = ConnectionTimeout;
    params.queryTimeoutSeconds = CommandTimeout;
    session_ = OpenSession(params);
}

void TADOConnection::Close() {
    // Copy first: closing a query detaches it from the set.
    const std::set<TADOQuery*> queries = queries_;
    for (TADOQuery* query : queries) query->Close();
    session_.reset();
}

TSessionBackend& TADOConnection::Session() {
    Open();
    return *session_;
}

}  // namespace fendrake
