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
// The keys' index kinds and states are read on Qry3.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery& Qry3);
// The same with the kinds, the states and what the later dictionary views tell of the
// tables, already read.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, const TIndexKinds& kinds,
                        const TConstraintStates& states, const TTableFacts& facts);

}  // namespace fendrake
