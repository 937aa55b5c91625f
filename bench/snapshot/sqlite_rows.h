#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "sqlite_handles.h"

namespace fendrake::bench {

// Runs one or more statements; throws std::runtime_error with SQLite's message.
void Exec(sqlite3* db, const std::string& sql);

[[noreturn]] void FailWith(sqlite3* db, const std::string& what);

// One bound value: NULL, a whole number, or text (copied by SQLite when bound).
class TValue {
  public:
    TValue(std::nullptr_t) {}
    TValue(int value) : kind_(Kind::Integer), integer_(value) {}
    TValue(int64_t value) : kind_(Kind::Integer), integer_(value) {}
    TValue(std::optional<int64_t> value)
        : kind_(value ? Kind::Integer : Kind::Null), integer_(value.value_or(0)) {}
    TValue(const char* text)
        : kind_(text != nullptr ? Kind::Text : Kind::Null), text_(text != nullptr ? text : "") {}
    TValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

    bool IsNull() const { return kind_ == Kind::Null; }
    void Bind(sqlite3_stmt* statement, int index) const;

  private:
    enum class Kind { Null, Integer, Text };
    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    std::string_view text_;
};

// A prepared INSERT for one dictionary view, reused for every row.
class TInsert {
  public:
    TInsert(sqlite3* db, std::string_view table, std::initializer_list<std::string_view> columns);

    void Row(std::initializer_list<TValue> values);
    int64_t Rows() const { return rows_; }

  private:
    sqlite3* db_;
    size_t columnCount_;
    TSqliteStatement statement_;
    int64_t rows_ = 0;
};

}  // namespace fendrake::bench
