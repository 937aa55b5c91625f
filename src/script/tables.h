#pragma once

#include <cstddef>
#include <set>
#include <string>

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
// The same with the tables' logging read on Qry3.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery& Qry3);
// The same with the tables without logging and what the later dictionary views tell of
// the tables and their columns, already read.
size_t WriteTables(TScriptFile& file, TADOQuery& Qry, const std::set<std::string>& noLogging,
                   const TTableFacts& facts);

}  // namespace fendrake
