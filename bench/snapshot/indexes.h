#pragma once

#include "generation.h"
#include "model.h"
#include "storage.h"

namespace fendrake::bench {

// The key's index, its columns and its constraint: TABLE_PK, or now and then SYS_C...
void WritePrimaryKey(TGeneration& g, const TTable& table, TStorageKind kind,
                     const TStorage& storage);

// The table's other indexes, as many as the mix draws less the key's: unique (some
// backing a unique constraint), non-unique, bitmap and function-based.
void WriteSecondaryIndexes(TGeneration& g, const TTable& table, bool hasKey, TStorageKind kind,
                           const TStorage& storage);

}  // namespace fendrake::bench
