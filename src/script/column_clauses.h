#pragma once

#include <string>

namespace fendrake {

class TADOQuery;
struct TColumnFacts;
struct TIdentityFacts;

// The line of the current column row (of the tables statement, or of the column kinds
// statement for an invisible column) when the later column views know more of it: the
// length in characters, INVISIBLE, and the identity or virtual clause in place of the
// DEFAULT. A type the script cannot write raises "データ型が推測できません！".
std::string KindColumnLine(TADOQuery& query, const TColumnFacts& facts);
// The same with the default as read for the row (the tables statement may hold it in
// another form than the column kinds statement).
std::string KindColumnLine(TADOQuery& query, const TColumnFacts& facts,
                           const std::string& defaultText);

// "GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1 ...)", the options as the
// dictionary reports them.
std::string IdentityClause(const TIdentityFacts& identity);

}  // namespace fendrake
