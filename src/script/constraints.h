/*
 * Declares, for check and unique constraints, functions that set a query's SQL and functions that
 * write from a query into a script file; each writer also has an overload taking constraint states
 * already read.
 */
#pragma once

#include <cstddef>

#include "object_states.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetCheckConstraintsSQL(TADOQuery& query);
void SetUniqueConstraintsSQL(TADOQuery& query);
size_t WriteCheckConstraints(TScriptFile& file, TADOQuery& Qry3);
size_t WriteUniqueConstraints(TScriptFile& file, TADOQuery& Qry3);
// The same with the constraints' states already read.
size_t WriteCheckConstraints(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states);
size_t WriteUniqueConstraints(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states);

}  // namespace fendrake
