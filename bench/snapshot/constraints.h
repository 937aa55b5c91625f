#pragma once

#include <string>

#include "generation.h"
#include "model.h"
#include "sqlite_rows.h"

namespace fendrake::bench {

// The next SYS_C name, shared by system-named checks and primary keys.
std::string NextSystemName(TGeneration& g);

// One USER_CONSTRAINTS row of the user's, enabled and validated.
void WriteConstraint(TGeneration& g, const std::string& name, const char* type,
                     const std::string& table, TValue condition, const char* deferrable,
                     const char* generated, TValue index);

// SYS_C... checks for the NOT NULL columns; a key column is often NOT NULL through its
// key alone.
void WriteNotNullChecks(TGeneration& g, const TTable& table);

// Checks named TABLE_CKn on flags, amounts, date ranges and statuses.
void WriteUserChecks(TGeneration& g, const TTable& table);

// Not read by the program, but a real USER_CONSTRAINTS holds them.
void WriteForeignKeys(TGeneration& g);

}  // namespace fendrake::bench
