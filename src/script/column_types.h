#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fendrake {

class TADOQuery;

// A VECTOR column's declared dimension count and format, each "*" where flexible.
struct TVectorShape {
    std::string dimensions;
    std::string format;
};

// The shape of the table's VECTOR column; nullopt where the dictionary does not say.
using TVectorShapeOf =
    std::function<std::optional<TVectorShape>(const std::string& table, const std::string& column)>;

// The type text of the current column row of the tables query (" NUMBER(8,2)",
// " VARCHAR2(40)", " VECTOR(768, FLOAT32)", ...), chosen by the whole DATA_TYPE. A type
// the script cannot write, or a VECTOR whose shape is not known, raises
// "データ型が推測できません！".
std::string ColumnTypeText(TADOQuery& query, const TVectorShapeOf& vectorShape = {});

}  // namespace fendrake
