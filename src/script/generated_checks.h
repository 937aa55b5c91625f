#pragma once

#include <cstddef>
#include <string_view>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The CHECK CONSTRAINTS (GENERATED) section: each check constraint whose name the
// database made up, as "ALTER TABLE table ADD CHECK (condition);" so that the database
// names it anew, in its state. The NOT NULL checks are left out: the column definitions
// carry them. Reads on Qry3; returns the number of checks written.
size_t WriteGeneratedChecks(TScriptFile& file, TADOQuery& Qry3);

// True for a condition of the form "COLUMN" IS NOT NULL, as the database records a
// column's NOT NULL.
bool IsNotNullCheck(std::string_view condition);

}  // namespace fendrake
