#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dictionary.h"
#include "mix.h"
#include "model.h"
#include "random.h"
#include "snapshot_generator.h"

namespace fendrake::bench {

// What every family's writer shares while one snapshot is generated. All draws come from
// the one random source, in the order Generate calls the writers.
struct TGeneration {
    TGeneration(sqlite3* db, const TSnapshotOptions& options);

    const TSnapshotOptions& options;
    const TMix& mix;
    TRandom random;
    TDictionary dictionary;
    std::vector<TTable> tables;
    std::vector<std::string> keyNames;  // primary keys, for foreign keys to point at
    int64_t lastSystemName = 12000;     // SYS_C numbers
    int64_t lastObjectId = 70000;
};

// Writes every row of the snapshot into `db`, whose schema is in place.
TSnapshotCounts Generate(sqlite3* db, const TSnapshotOptions& options);

}  // namespace fendrake::bench
