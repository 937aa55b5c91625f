#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetCheckConstraintsSQL(TADOQuery& query);
void SetUniqueConstraintsSQL(TADOQuery& query);
size_t WriteCheckConstraints(TScriptFile& file, TADOQuery& Qry3);
size_t WriteUniqueConstraints(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
