#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;
class TTableFacts;

// The fixed statement Qry2 carries from its creation; nothing replaces it.
void SetPrimaryKeysSQL(TADOQuery& Qry2);
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2);
// The same with what the later dictionary views tell of the tables.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, const TTableFacts& facts);

}  // namespace fendrake
