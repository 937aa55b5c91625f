#pragma once

#include <cstddef>

#include "index_kinds.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;
class TTableFacts;

void SetIndexesSQL(TADOQuery& query);
size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3);
// The same with the indexes' kinds and what the later dictionary views tell of the
// tables, already read.
size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3, const TIndexKinds& kinds,
                    const TTableFacts& facts);

}  // namespace fendrake
