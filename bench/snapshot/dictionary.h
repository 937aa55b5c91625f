#pragma once

#include <sqlite3.h>

#include <cstdint>

#include "snapshot_generator.h"
#include "sqlite_rows.h"

namespace fendrake::bench {

// The dictionary views the generator fills, one prepared INSERT each, under the
// views' own names.
struct TDictionary {
    explicit TDictionary(sqlite3* db);

    TInsert instance;  // V$INSTANCE
    TInsert tables;    // USER_TABLES
    TInsert columns;   // USER_TAB_COLUMNS
    TInsert tableComments;
    TInsert columnComments;
    TInsert indexes;
    TInsert indexColumns;
    TInsert constraints;
    TInsert sequences;
    TInsert source;      // USER_SOURCE
    TInsert procedures;  // USER_PROCEDURES
    TInsert triggers;
    TInsert synonyms;  // ALL_SYNONYMS
    TInsert grants;    // ALL_TAB_PRIVS

    // What no single view counts.
    int64_t views = 0;
    int64_t sourceUnits = 0;

    TSnapshotCounts Counts() const;
};

}  // namespace fendrake::bench
