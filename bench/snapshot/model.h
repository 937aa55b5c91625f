#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "application_names.h"

namespace fendrake::bench {

// What a column holds, which decides its type, default and checks.
enum class TColumnKind {
    Id,
    Amount,
    Quantity,
    Rate,
    Flag,
    Code,
    Name,
    Text,
    Attribute,
    Date,
    Timestamp,
    Interval,
    Raw,
    Blob,
    File,
    Rowid,
    Long
};

// A column's type as USER_TAB_COLUMNS shows it.
struct TColumnType {
    TColumnType(std::string type, int64_t bytes, std::optional<int64_t> digits = {},
                std::optional<int64_t> decimals = {})
        : dataType(std::move(type)), length(bytes), precision(digits), scale(decimals) {}

    std::string dataType;
    int64_t length = 0;
    std::optional<int64_t> precision;
    std::optional<int64_t> scale;
    int64_t charLength = 0;
    const char* charUsed = nullptr;
    bool indexable = true;
};

struct TColumn {
    std::string name;
    TColumnKind kind;
    TColumnType type;
    bool nullable = true;
};

// A generated table, kept as far as later rows refer to it.
struct TTable {
    std::string name;
    const TModule* module = nullptr;
    const TNoun* noun = nullptr;
    std::vector<TColumn> columns;
    size_t keyColumns = 1;  // leading columns of the primary key
};

}  // namespace fendrake::bench
