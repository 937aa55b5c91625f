#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The fixed statement Qry2 carries from its creation; nothing replaces it.
void SetPrimaryKeysSQL(TADOQuery& Qry2);
// The keys' index kinds are read on Qry3.
size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery& Qry3);

}  // namespace fendrake
