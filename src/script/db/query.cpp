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
    previous_.reset();
    ahead_.reset();
    position_ = 0;
    eof_ = true;
    empty_ = true;
}

void TADOQuery::Execute() {
    // Opening connects first when the connection is closed.
    std::unique_ptr<TCursorBackend> cursor = connection_.Session().Execute(SQL.Join("\r\n"));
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
    previous_.reset();
    ahead_.reset();
    position_ = 0;
    std::vector<TCellValue> row;
    empty_ = !cursor_->Fetch(row);
    eof_ = empty_;
    Load(empty_ ? std::vector<TCellValue>(fields_.size()) : row);
}

void TADOQuery::Load(const std::vector<TCellValue>& row) {
    current_ = row;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (i < row.size()) {
            fields_[i].Assign(row[i].isNull, row[i].text);
        } else {
            fields_[i].Assign(true, {});
        }
    }
}

bool TADOQuery::FetchNext(std::vector<TCellValue>& row) {
    if (ahead_) {
        row = std::move(*ahead_);
        ahead_.reset();
        return true;
    }
    return cursor_->Fetch(row);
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
    std::vector<TCellValue> row;
    if (!FetchNext(row)) {
        eof_ = true;  // the last row stays current
        return;
    }
    previous_ = std::move(current_);
    Load(row);
    ++position_;
}

void TADOQuery::Prior() {
    if (!Active() || position_ == 0) {
        eof_ = false;
        return;
    }
    eof_ = false;
    if (previous_) {
        ahead_ = std::move(current_);
        std::vector<TCellValue> row = std::move(*previous_);
        previous_.reset();
        Load(row);
        --position_;
        return;
    }
    // Two steps back: run the statement again and walk to the row before.
    const long target = position_ - 1;
    Execute();
    while (position_ < target) Next();
}

TField& TADOQuery::FieldByName(const std::string& name) {
    for (TField& field : fields_) {
        if (strcasecmp(field.FieldName().c_str(), name.c_str()) == 0) return field;
    }
    throw EDatabaseError(Ansi("フィールド '") + name + Ansi("' が見つかりません"));
}

}  // namespace fendrake
