#pragma once

#include <cstddef>
#include <string_view>

#include "object_states.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The CHECK CONSTRAINTS (GENERATED) section: each check constraint whose name the
// database made up, as "ALTER TABLE table ADD CHECK (condition);" so that the database
// names it anew, in its state. The NOT NULL checks are left out: the column definitions
// carry them. Reads on Qry3; returns the number of checks written.
size_t WriteGeneratedChecks(TScriptFile& file, TADOQuery& Qry3);
// The same with the constraints' states already read.
size_t WriteGeneratedChecks(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states);

// True for a condition of the form "COLUMN" IS NOT NULL, as the database records a
// column's NOT NULL.
bool IsNotNullCheck(std::string_view condition);

}  // namespace fendrake
