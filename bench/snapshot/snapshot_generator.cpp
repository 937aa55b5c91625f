// Builds a large synthetic dictionary snapshot shaped like an application schema of the
// EBS kind: many modules' tables with mixed column types, their keys and indexes,
// system-named NOT NULL checks, sequences, PL/SQL in USER_SOURCE, synonyms and grants.
// Deterministic for a given seed and scale.
#include "snapshot_generator.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "generation.h"
#include "sqlite_handles.h"
#include "sqlite_rows.h"

namespace fendrake::bench {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int64_t TSnapshotCounts::TotalRows() const {
    return tables + views + columns + tableComments + columnComments + indexes + indexColumns +
           constraints + sequences + sourceLines + procedures + triggers + synonyms + grants;
}

std::filesystem::path DefaultSchemaSql() { return FENDRAKE_BENCH_SCHEMA_SQL; }

TSnapshotCounts WriteSnapshot(const std::filesystem::path& schemaSql,
                              const std::filesystem::path& output,
                              const TSnapshotOptions& options) {
    if (options.tables < 1) throw std::invalid_argument("the snapshot needs at least one table");
    const std::string schema = ReadFile(schemaSql);
    std::filesystem::path temporary = output;
    temporary += ".tmp";
    std::filesystem::remove(temporary);

    TSnapshotCounts counts;
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(temporary.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        TSqliteDatabase db(raw);
        if (rc != SQLITE_OK) FailWith(raw, "open " + temporary.string());
        // A throw-away file: no journal, no syncs.
        Exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
        Exec(db.get(), schema);
        Exec(db.get(), "BEGIN");
        counts = Generate(db.get(), options);
        if (options.sourceIndex) {
            Exec(db.get(),
                 "CREATE INDEX IF NOT EXISTS USER_SOURCE_NAME_TYPE_LINE ON USER_SOURCE (NAME, "
                 "TYPE, LINE)");
        }
        Exec(db.get(), "COMMIT");
    }
    std::filesystem::rename(temporary, output);
    return counts;
}

}  // namespace fendrake::bench
