/*
 * Runs one statement at a time over its connection's session and walks the rows forward, with one
 * step back. Execute sends the text chosen by TextToSend, passes it to the connection's statement
 * log, builds or keeps the fields, and fetches the first row. Next and Prior then rotate four row
 * buffers (current, previous, ahead, fetched) by swapping them, and Load copies the current row
 * into the fields. Active means a cursor is held; Close drops it and resets every position flag. A
 * query attaches to its connection on construction and detaches on destruction.
 */
#include "query.h"

#include <strings.h>

#include "connection.h"
#include "exception.h"

namespace fendrake {

TADOQuery::TADOQuery(TADOConnection& connection) : connection_(connection) {
    connection_.Attach(this);
}

TADOQuery::~TADOQuery() {
    Close();
    connection_.Detach(this);
}

void TADOQuery::SetActive(bool value) {
    if (value) {
        Open();
    } else {
        Close();
    }
}

void TADOQuery::Open() {
    if (Active()) return;
    Execute();
}

void TADOQuery::Close() {
    cursor_.reset();
    fields_.clear();
    current_.clear();
    hasPrevious_ = false;
    hasAhead_ = false;
    position_ = 0;
    eof_ = true;
    empty_ = true;
}

void TADOQuery::SetStatement(TStatement statement) {
    SQL.Clear();
    for (const std::string& line : statement.OracleLines()) SQL.Add(line);
    statement_ = std::move(statement);
}

std::optional<TStatementId> TADOQuery::StatementId() const {
    // Gives nullopt once SQL has been edited so that its joined lines no longer match the
    // statement's Oracle text.
    if (!statement_ || statement_->Text(TSqlDialect::Oracle) != SQL.Join("\r\n")) return {};
    return statement_->Id();
}

std::string TADOQuery::TextToSend(const TSessionBackend& session) const {
    std::string written = SQL.Join("\r\n");
    if (statement_ && statement_->Text(TSqlDialect::Oracle) == written) {
        return statement_->Text(session.Dialect());
    }
    return written;
}

void TADOQuery::Execute() {
    // Opening connects first when the connection is closed.
    TSessionBackend& session = connection_.Session();
    const std::string sent = TextToSend(session);
    if (connection_.statementLog_) connection_.statementLog_(sent);
    std::unique_ptr<TCursorBackend> cursor = session.Execute(sent);
    // Running the same statement again (a rewind) keeps the field objects, so that a
    // field a caller holds stays valid.
    const std::vector<TColumnInfo>& columns = cursor->Columns();
    bool sameColumns = fields_.size() == columns.size();
    for (size_t i = 0; sameColumns && i < columns.size(); ++i) {
        sameColumns =
            fields_[i].FieldName() == columns[i].name && fields_[i].Kind() == columns[i].kind;
    }
    if (!sameColumns) {
        std::vector<TField> fields;
        for (const TColumnInfo& column : columns) fields.emplace_back(column.name, column.kind);
        fields_ = std::move(fields);
    }
    cursor_ = std::move(cursor);
    hasPrevious_ = false;
    hasAhead_ = false;
    position_ = 0;
    // Position 0 is the first row. With no rows, the fields read default cells and Eof is true at
    // once.
    empty_ = !cursor_->Fetch(current_);
    eof_ = empty_;
    if (empty_) current_.assign(fields_.size(), TCellValue{});
    Load();
}

void TADOQuery::Load() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i < current_.size()) {
            fields_[i].Assign(current_[i].isNull, current_[i].text);
        } else {
            // A row shorter than the field list leaves the remaining fields null.
            fields_[i].Assign(true, {});
        }
    }
}

bool TADOQuery::FetchNext() {
    if (hasAhead_) {
        // After Prior, the row that was stepped back over is handed out again before the cursor is
        // read.
        std::swap(fetched_, ahead_);
        hasAhead_ = false;
        return true;
    }
    return cursor_->Fetch(fetched_);
}

void TADOQuery::First() {
    if (!Active()) return;
    if (position_ == 0) {
        eof_ = empty_;
        return;
    }
    // Forward-only cursors rewind by running the statement again.
    Execute();
}

void TADOQuery::Next() {
    if (!Active() || eof_) return;
    if (connection_.rowHook_) connection_.rowHook_();
    if (!FetchNext()) {
        eof_ = true;  // the last row stays current
        return;
    }
    // The old previous buffer ends up in fetched_ and is overwritten by the next fetch.
    std::swap(previous_, current_);
    hasPrevious_ = true;
    std::swap(current_, fetched_);
    Load();
    ++position_;
}

void TADOQuery::Prior() {
    if (!Active() || position_ == 0) {
        // At the first row, or when the query is closed, Prior only clears Eof.
        eof_ = false;
        return;
    }
    eof_ = false;
    if (hasPrevious_) {
        std::swap(ahead_, current_);
        hasAhead_ = true;
        std::swap(current_, previous_);
        hasPrevious_ = false;
        Load();
        --position_;
        return;
    }
    // Two steps back: run the statement again and walk to the row before.
    const long target = position_ - 1;
    Execute();
    while (position_ < target) Next();
}

TField& TADOQuery::FieldByName(const std::string& name) {
    // Called for every field of every row: the length check spares most comparisons.
    for (TField& field : fields_) {
        if (field.FieldName().size() == name.size() &&
            strcasecmp(field.FieldName().c_str(), name.c_str()) == 0) {
            return field;
        }
    }
    throw EDatabaseError(Ansi("フィールド '") + name + Ansi("' が見つかりません"));
}

}  // namespace fendrake
