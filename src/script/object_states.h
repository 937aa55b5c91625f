#pragma once

#include <set>
#include <string>

namespace fendrake {

class TADOQuery;

// The tables whose LOGGING is 'NO', read with one statement on the query; empty where
// the dictionary cannot tell.
std::set<std::string> ReadNoLoggingTables(TADOQuery& query);

}  // namespace fendrake
