#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generation.h"
#include "model.h"

namespace fendrake::bench {

// The table's package TABLE_PKG (a table handler) and, mostly, its body; with their
// USER_PROCEDURES rows and grants.
void WritePackage(TGeneration& g, const TTable& table);

// The standalone procedure TABLE_PURGE or function TABLE_TOTAL, of as many steps as the
// mix draws.
void WriteProcedure(TGeneration& g, const TTable& table);
void WriteFunction(TGeneration& g, const TTable& table);

// TABLE_TRG, a row trigger that keeps fields, or TABLE_AUDIT, a statement trigger; with
// its USER_TRIGGERS row.
void WriteTrigger(TGeneration& g, const TTable& table);

// The object type TABLE_T and its body.
void WriteType(TGeneration& g, const TTable& table);

// Stores one unit's text, whole lines each ending in LF, as USER_SOURCE rows: one a
// line, each keeping its LF but the last.
void StoreSource(TGeneration& g, const std::string& name, const char* type, std::string_view text);

int64_t NextObjectId(TGeneration& g);

}  // namespace fendrake::bench
