#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;
class TTableFacts;

void SetTableSQL(TADOQuery& query);

// Opens the tables statement on the query, connecting first. On Oracle it reads the
// defaults without their LONG where the dictionary has their VARCHAR2 form; the script
// is the same either way.
void OpenTables(TADOQuery& query);

// Reads the tables query that the run opened on Qry; returns the number of tables written.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry);
// The same with what the later dictionary views tell of the tables and their columns.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, const TTableFacts& facts);
// The same with the tables' logging read on Qry3.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery& Qry3);
// Both; without Qry3 no logging is read.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery* Qry3, const TTableFacts& facts);

}  // namespace fendrake
