#pragma once

#include <cstddef>
#include <string>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// userName is the run's user name (FUserName) as typed; it is upper-cased and quoted here.
void SetSynonymSQL(TADOQuery& query, const std::string& userName);
size_t WriteSynonyms(TScriptFile& file, TADOQuery& Qry3, const std::string& userName);

}  // namespace fendrake
