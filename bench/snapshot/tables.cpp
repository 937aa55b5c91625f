/*
 * Builds the in-memory model of generated tables and views and writes their USER_TABLES and
 * USER_TAB_COLUMNS rows. MakeTable and MakeView only draw and return a TTable; MakeView reads
 * g.tables, so the tables must be made first. WriteTable draws the storage kind, writes the row
 * shaped by it and returns that storage for the table's indexes. Every value comes from g.random,
 * so changing the order of calls or draws changes all later output for the same seed.
 */
#include "tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "column_types.h"
#include "text.h"

namespace fendrake::bench {
namespace {

void WriteColumns(TGeneration& g, const TTable& table, bool withDefaults) {
    int64_t id = 0;
    for (const TColumn& column : table.columns) {
        // The first column, the key, never gets a default; the 12% draw is made only for a table's
        // other columns, so views and keys take nothing from g.random here.
        const char* defaultText = withDefaults && id > 0 && g.random.Percent(12)
                                      ? DefaultOf(column.kind, column.type, g.random)
                                      : nullptr;
        // COLUMN_ID counts from 1 in model order; a null defaultText binds as NULL through TValue.
        g.dictionary.columns.Row({table.name, column.name, column.type.dataType, column.type.length,
                                  column.type.precision, column.type.scale,
                                  column.nullable ? "Y" : "N", ++id, defaultText,
                                  column.type.charLength, column.type.charUsed});
    }
}

}  // namespace

TTable MakeTable(TGeneration& g, int index) {
    TTable table;
    table.module = &g.random.Pick(kModules);
    table.noun = &g.random.Pick(kNouns);
    // For example module prefix AP, noun INVOICES and index 42 give AP_INVOICES_00042.
    table.name =
        std::string(table.module->prefix) + "_" + table.noun->plural + "_" + Padded(index, 5);

    const size_t width = static_cast<size_t>(g.mix.columns.Draw(g.random));
    // The key column is named from the singular noun, as INVOICE_ID, and is always NOT NULL.
    TColumn key{std::string(table.noun->singular) + "_ID", TColumnKind::Id,
                TypeOf(TColumnKind::Id, g.random), false};
    table.columns.push_back(std::move(key));
    // A partial shuffle picks distinct pool columns.
    std::array<size_t, kColumnPool.size()> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Step i swaps a random entry of order[i..] into slot i, so the table gets width - 1 distinct
    // pool columns plus the key; width - 1 must not exceed the pool's size, or Below would get a
    // bound of zero.
    for (size_t i = 0; i + 1 < width; ++i) {
        const size_t j =
            i + static_cast<size_t>(g.random.Below(static_cast<int>(order.size() - i)));
        std::swap(order[i], order[j]);
        const TPoolColumn& pool = kColumnPool[order[i]];
        // A pool column is nullable three times in four.
        TColumn column{pool.name, pool.kind, TypeOf(pool.kind, g.random), !g.random.Percent(25)};
        table.columns.push_back(std::move(column));
    }
    // A key of two columns takes the next indexable column.
    if (g.random.Percent(20) && table.columns[1].type.indexable) {
        table.keyColumns = 2;
        table.columns[1].nullable = false;
    }
    return table;
}

TTable MakeView(TGeneration& g, int index) {
    // View index times tablesPerView is the first table of its block; with tablesPerView 10, view
    // 3 draws its base among tables 30 to 39.
    const size_t first = static_cast<size_t>(index) * static_cast<size_t>(g.mix.tablesPerView);
    const TTable& base = g.tables[first + static_cast<size_t>(g.random.Below(g.mix.tablesPerView))];
    TTable view;
    view.name = base.name + "_V";
    view.module = base.module;
    view.noun = base.noun;
    // The view keeps the base's leading columns, never more than the base has.
    const size_t width =
        std::min(base.columns.size(), static_cast<size_t>(g.mix.viewColumns.Draw(g.random)));
    view.columns.assign(base.columns.begin(),
                        base.columns.begin() + static_cast<std::ptrdiff_t>(width));
    return view;
}

TTableStorage WriteTable(TGeneration& g, const TTable& table) {
    // Storage is drawn before any row is written, and its kind decides the row's shape below.
    const TTableStorage storage = DrawTableStorage(g.random);
    const TStorage segment = SegmentStorage(storage.kind, storage.dataTablespace);
    // Heap kinds take their extents from SegmentStorage, with PCT_USED 40 only under manual
    // segment space; temporary tables show no tablespace, index-organized ones zeros, partitioned
    // ones nulls but PARTITIONED YES.
    switch (storage.kind) {
        case TStorageKind::Assm:
        case TStorageKind::Mssm:
        case TStorageKind::Deferred:
            g.dictionary.tables.Row(
                {table.name, segment.tablespace, 10,
                 storage.kind == TStorageKind::Mssm ? TValue(40) : TValue(nullptr), 1, 255,
                 segment.initial, segment.next, segment.minExtents, segment.maxExtents,
                 segment.pctIncrease, "YES", "N", nullptr, "NO"});
            break;
        case TStorageKind::Temporary:
            g.dictionary.tables.Row({table.name, nullptr, 10, 40, 1, 255, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, "NO", "Y", nullptr, "NO"});
            break;
        case TStorageKind::Iot:
            g.dictionary.tables.Row({table.name, nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, "N", "IOT", "NO"});
            break;
        case TStorageKind::Partitioned:
            g.dictionary.tables.Row({table.name, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "N",
                                     nullptr, "YES"});
            break;
    }
    return storage;
}

void WriteTableColumns(TGeneration& g, const TTable& table) { WriteColumns(g, table, true); }

void WriteViewColumns(TGeneration& g, const TTable& view) { WriteColumns(g, view, false); }

}  // namespace fendrake::bench
