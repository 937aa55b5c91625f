#pragma once

#include <string>

namespace fendrake {

class TADOQuery;

// The type text of the current column row of the tables query (" NUMBER(8,2)",
// " VARCHAR2(40)", ...), chosen by the whole DATA_TYPE. A type the script cannot
// write raises "データ型が推測できません！".
std::string ColumnTypeText(TADOQuery& query);

}  // namespace fendrake
