/*
 * Loads comment statements into a query and writes table or column comments, returning counts
 * written.
 */
#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetTableCommentsSQL(TADOQuery& query);
void SetColumnCommentsSQL(TADOQuery& query);
size_t WriteTableComments(TScriptFile& file, TADOQuery& Qry3);
size_t WriteColumnComments(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
