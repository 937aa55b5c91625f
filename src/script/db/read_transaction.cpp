#include "read_transaction.h"

#include "exception.h"
#include "statement_catalogue.h"

namespace fendrake {

TReadTransaction::TReadTransaction(TADOConnection& connection) : connection_(connection) {
    TSessionBackend& session = connection_.Session();
    if (!session.HasReadTransaction()) return;
    const std::string sql =
        CatalogueStatement(TStatementId::ReadTransaction).Text(session.Dialect());
    Log(sql);
    try {
        session.BeginReadTransaction(sql);
        session_ = &session;
    } catch (const EDatabaseError&) {
        // Refused: the run reads as it goes, as it would without one.
    }
}

TReadTransaction::~TReadTransaction() {
    // A connection closed since has ended the transaction with its session.
    if (session_ == nullptr || connection_.session_.get() != session_) return;
    const std::string sql =
        CatalogueStatement(TStatementId::EndTransaction).Text(session_->Dialect());
    try {
        Log(sql);
    } catch (...) {
    }
    session_->EndReadTransaction(sql);
}

void TReadTransaction::Log(const std::string& sql) const {
    if (connection_.statementLog_) connection_.statementLog_(sql);
}

}  // namespace fendrake
