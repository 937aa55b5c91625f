#pragma once

#include <string>

namespace fendrake {

// Rewrites a statement written for Oracle so that another DBMS accepts it:
// Oracle's outer-join marks "(+)" in a comma join become ANSI LEFT JOINs, and
// dictionary column names that the target reserves are quoted. Literals and
// quoted identifiers are never changed. For "Oracle" the statement is returned as is.
std::string AdaptStatementForDbms(const std::string& oracleSql, const std::string& dbmsName);

}  // namespace fendrake
