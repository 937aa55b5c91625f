#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetTableSQL(TADOQuery& query);

// Reads the tables query that the run opened on Qry, and the tables' logging on Qry3;
// returns the number of tables written.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery& Qry3);

}  // namespace fendrake
