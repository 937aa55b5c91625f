#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetIndexesSQL(TADOQuery& query);
size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
