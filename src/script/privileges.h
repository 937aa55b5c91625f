#pragma once

#include <cstddef>
#include <string>

namespace fendrake {

class TADOQuery;
class TScriptFile;

std::string NotInSystemUsers(const std::string& columnName);
void SetPrivilegeSQL(TADOQuery& query);
size_t WritePrivileges(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
