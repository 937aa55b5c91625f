/*
 * Wraps SQLite for the generator. Exec runs whole scripts; TInsert prepares an INSERT once and
 * reuses it for every row, and TValue binds each value according to its kind. Every failure
 * becomes a std::runtime_error with SQLite's message.
 */
#include "sqlite_rows.h"

#include <stdexcept>

namespace fendrake::bench {

void FailWith(sqlite3* db, const std::string& what) {
    // A null handle means sqlite3_open_v2 could not allocate one, so there is no message to ask it
    // for.
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error != nullptr ? error : "unknown error";
        // sqlite3_exec allocates the message; it is copied first, then released with sqlite3_free.
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + text);
    }
}

void TValue::Bind(sqlite3_stmt* statement, int index) const {
    switch (kind_) {
        case Kind::Null:
            sqlite3_bind_null(statement, index);
            break;
        case Kind::Integer:
            sqlite3_bind_int64(statement, index, integer_);
            break;
        case Kind::Text:
            // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away before the
            // statement is stepped.
            sqlite3_bind_text(statement, index, text_.data(), static_cast<int>(text_.size()),
                              SQLITE_TRANSIENT);
            break;
    }
}

TInsert::TInsert(sqlite3* db, std::string_view table,
                 std::initializer_list<std::string_view> columns)
    : db_(db), columnCount_(columns.size()) {
    // Names are double-quoted, which keeps their case and allows reserved words. There is one ?
    // for each column.
    std::string sql = "INSERT INTO \"" + std::string(table) + "\" (";
    std::string marks;
    for (std::string_view column : columns) {
        if (!marks.empty()) {
            sql += ", ";
            marks += ", ";
        }
        sql.append(1, '"').append(column).append(1, '"');
        marks += "?";
    }
    sql += ") VALUES (" + marks + ")";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        FailWith(db, "prepare " + std::string(table));
    }
    statement_.reset(raw);
}

void TInsert::Row(std::initializer_list<TValue> values) {
    // The number of values must match the columns the statement was prepared with.
    if (values.size() != columnCount_) throw std::logic_error("insert: wrong number of values");
    sqlite3_stmt* s = statement_.get();
    int index = 1;
    for (const TValue& value : values) value.Bind(s, index++);
    if (sqlite3_step(s) != SQLITE_DONE) FailWith(db_, "insert");
    // Reset lets the same prepared statement run again; the next Row overwrites every binding.
    sqlite3_reset(s);
    ++rows_;
}

}  // namespace fendrake::bench
