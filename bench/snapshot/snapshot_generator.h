#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fendrake::bench {

// Which mix of objects the dictionary holds (mix.h has them): a large packaged
// application's schema, or the scaled mix of a mid-sized one.
enum class TSnapshotShape { Application, Scaled };

// What a synthetic dictionary is built from. Every other count follows from the
// number of tables, so one number sets the scale.
struct TSnapshotOptions {
    int tables = 5000;
    TSnapshotShape shape = TSnapshotShape::Application;
    uint64_t seed = 1;
    std::string user = "BENCH";
    // An index on USER_SOURCE (NAME, TYPE, LINE), as Oracle's own dictionary has
    // one under the view; without it each per-object source query scans every line.
    bool sourceIndex = false;
};

// Rows written per dictionary view.
struct TSnapshotCounts {
    int64_t tables = 0;
    int64_t views = 0;
    int64_t columns = 0;
    int64_t tableComments = 0;
    int64_t columnComments = 0;
    int64_t indexes = 0;
    int64_t indexColumns = 0;
    int64_t constraints = 0;
    int64_t sequences = 0;
    int64_t sourceLines = 0;
    int64_t sourceUnits = 0;
    int64_t procedures = 0;
    int64_t triggers = 0;
    int64_t synonyms = 0;
    int64_t grants = 0;

    int64_t TotalRows() const;
};

// Writes a new snapshot at `output`: the schema script first, then every row in
// one transaction. Built under a temporary name and renamed, so a failed run
// leaves no half-made file. Throws std::runtime_error on any failure.
TSnapshotCounts WriteSnapshot(const std::filesystem::path& schemaSql,
                              const std::filesystem::path& output, const TSnapshotOptions& options);

// The schema script the build was configured with.
std::filesystem::path DefaultSchemaSql();

}  // namespace fendrake::bench
