/*
 * Drives one snapshot: builds every table in memory, then writes each table's dictionary rows, the
 * views, foreign keys, the per-table objects, synonyms and received grants, in a fixed order.
 * Every writer draws from the one TRandom in TGeneration, so reordering these calls changes every
 * row that follows for a given seed.
 */
#include "generation.h"

#include "comments.h"
#include "constraints.h"
#include "indexes.h"
#include "instance.h"
#include "privileges.h"
#include "sequences.h"
#include "stored_source.h"
#include "synonyms.h"
#include "tables.h"

namespace fendrake::bench {
namespace {

// A table's own rows: its storage, columns and comments, its checks, key and indexes.
void WriteTableAndParts(TGeneration& g, const TTable& table) {
    const TTableStorage storage = WriteTable(g, table);
    WriteTableColumns(g, table);
    WriteComments(g, table, "TABLE");
    const TStorage indexStorage = DrawIndexStorage(g.random, storage);
    WriteNotNullChecks(g, table);
    // An index-organized table always gets a key and takes no draw for it; hasKey then lowers the
    // count of secondary indexes by one.
    const bool hasKey = storage.kind == TStorageKind::Iot || g.random.Percent(g.mix.keyShare);
    if (hasKey) WritePrimaryKey(g, table, storage.kind, indexStorage);
    WriteSecondaryIndexes(g, table, hasKey, storage.kind, indexStorage);
    WriteUserChecks(g, table);
}

// The grants on a table, then the objects its number brings.
void WriteObjectsOf(TGeneration& g, int index) {
    const TTable& table = g.tables[static_cast<size_t>(index)];
    WriteTableGrants(g, table);
    if (g.mix.sequences.Includes(index)) WriteSequence(g, table);
    if (g.mix.packages.Includes(index)) WritePackage(g, table);
    if (g.mix.procedures.Includes(index)) WriteProcedure(g, table);
    if (g.mix.functions.Includes(index)) WriteFunction(g, table);
    if (g.mix.triggers.Includes(index)) WriteTrigger(g, table);
    if (g.mix.types.Includes(index)) WriteType(g, table);
}

}  // namespace

TGeneration::TGeneration(sqlite3* db, const TSnapshotOptions& options)
    : options(options), mix(MixOf(options.shape)), random(options.seed), dictionary(db) {}

TSnapshotCounts Generate(sqlite3* db, const TSnapshotOptions& options) {
    TGeneration g(db, options);
    WriteInstance(g.dictionary);
    g.tables.reserve(static_cast<size_t>(options.tables));
    // Every table is in g.tables before the first dictionary row is written.
    for (int i = 0; i < options.tables; ++i) g.tables.push_back(MakeTable(g, i));
    for (const TTable& table : g.tables) WriteTableAndParts(g, table);
    // Integer division: 25 tables at ten per view give two views; fewer tables than tablesPerView
    // give none.
    const int views = options.tables / g.mix.tablesPerView;
    for (int v = 0; v < views; ++v) {
        const TTable view = MakeView(g, v);
        WriteViewColumns(g, view);
        WriteComments(g, view, "VIEW");
        ++g.dictionary.views;
    }
    // Runs after every table's key has been written, so g.keyNames holds all primary key names by
    // now.
    WriteForeignKeys(g);
    for (int i = 0; i < options.tables; ++i) WriteObjectsOf(g, i);
    WriteSynonyms(g);
    WriteReceivedGrants(g);
    return g.dictionary.Counts();
}

}  // namespace fendrake::bench
