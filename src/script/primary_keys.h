#pragma once

#include <cstddef>

#include "index_kinds.h"
#include "object_states.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;
class TTableFacts;

// The fixed statement Qry2 carries from its creation; nothing replaces it.
void SetPrimaryKeysSQL(TADOQuery& Qry2);
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2);
// The same with what the later dictionary views tell of the tables.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, const TTableFacts& facts);
// The keys' index kinds and states are read on Qry3.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery& Qry3);
// Both; without Qry3 no kinds or states are read.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery* Qry3,
                        const TTableFacts& facts);
// The same with the kinds and states already read.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, const TIndexKinds& kinds,
                        const TConstraintStates& states, const TTableFacts& facts);

}  // namespace fendrake
