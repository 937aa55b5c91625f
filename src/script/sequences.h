#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetSequencesSQL(TADOQuery& query);
size_t WriteSequences(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
