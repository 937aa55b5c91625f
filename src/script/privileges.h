/*
 * Declares the setup and writing of the object privileges section.
 */
#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetPrivilegeSQL(TADOQuery& query);
size_t WritePrivileges(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
