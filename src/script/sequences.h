#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;
class TTableFacts;

void SetSequencesSQL(TADOQuery& query);
size_t WriteSequences(TScriptFile& file, TADOQuery& Qry3);
// The same with what the later dictionary views tell of the tables.
size_t WriteSequences(TScriptFile& file, TADOQuery& Qry3, const TTableFacts& facts);

}  // namespace fendrake
