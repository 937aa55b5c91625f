#pragma once

#include <cstdint>
#include <optional>

#include "random.h"

namespace fendrake::bench {

enum class TStorageKind { Assm, Mssm, Deferred, Temporary, Iot, Partitioned };

// A segment's storage clause as USER_TABLES and USER_INDEXES show it; all null where
// the object has no segment of its own.
struct TStorage {
    const char* tablespace = nullptr;
    std::optional<int64_t> initial, next, minExtents, maxExtents, pctIncrease;
};

struct TTableStorage {
    TStorageKind kind;
    const char* dataTablespace;
};

// 84% heap tables in ASSM tablespaces, 6% manual segment space, 5% deferred segments,
// 3% temporary, 1% index-organized, 1% partitioned.
TTableStorage DrawTableStorage(TRandom& random);

TStorage SegmentStorage(TStorageKind kind, const char* tablespace);

// Indexes take the table's kind of storage: none of their own for a temporary or
// partitioned table, the table's tablespace for an index-organized one.
TStorage DrawIndexStorage(TRandom& random, const TTableStorage& table);

}  // namespace fendrake::bench
