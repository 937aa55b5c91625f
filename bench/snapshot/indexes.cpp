/*
 * Writes the USER_INDEXES and USER_IND_COLUMNS rows of a table's primary key and secondary
 * indexes, plus the USER_CONSTRAINTS rows of the key and of the unique indexes picked to back a
 * constraint. Names are TABLE_PK, TABLE_Un, TABLE_Nn and TABLE_Fn, numbered per table, except a
 * key that takes the next SYS_C name. The key's name goes into g.keyNames for foreign keys.
 */
#include "indexes.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "constraints.h"
#include "text.h"

namespace fendrake::bench {
namespace {

void WriteIndex(TGeneration& g, const std::string& name, const char* type, const TTable& table,
                bool unique, const TStorage& storage) {
    g.dictionary.indexes.Row({name, type, g.options.user, table.name, "TABLE",
                              unique ? "UNIQUE" : "NONUNIQUE", storage.tablespace, storage.initial,
                              storage.next, storage.minExtents, storage.maxExtents,
                              storage.pctIncrease, "VALID"});
}

void WriteIndexColumn(TGeneration& g, const std::string& index, const TTable& table,
                      const std::string& column, int position, int64_t length,
                      const char* descend) {
    g.dictionary.indexColumns.Row({index, table.name, column, position, length, descend});
}

}  // namespace

void WritePrimaryKey(TGeneration& g, const TTable& table, TStorageKind kind,
                     const TStorage& storage) {
    // About one key in twenty takes a system name; the constraint then reports GENERATED NAME,
    // decided by the name's prefix rather than by the draw.
    const std::string name = g.random.Percent(5) ? NextSystemName(g) : table.name + "_PK";
    WriteIndex(g, name, kind == TStorageKind::Iot ? "IOT - TOP" : "NORMAL", table, true, storage);
    // The key is the table's leading keyColumns columns, in order, with positions from 1.
    for (size_t i = 0; i < table.keyColumns; ++i) {
        WriteIndexColumn(g, name, table, table.columns[i].name, static_cast<int>(i) + 1,
                         table.columns[i].type.length, "ASC");
    }
    WriteConstraint(g, name, "P", table.name, nullptr, "NOT DEFERRABLE",
                    name.starts_with("SYS_C") ? "GENERATED NAME" : "USER NAME", name);
    g.keyNames.push_back(name);
}

void WriteSecondaryIndexes(TGeneration& g, const TTable& table, bool hasKey, TStorageKind kind,
                           const TStorage& storage) {
    // Share returns a zero-based slot of indexCountShares, so slot 0 means one index; with a key
    // that one is the key's, e.g. slot 2 and a key give two secondary indexes, slot 0 and a key
    // give none.
    const int count =
        static_cast<int>(g.random.Share(g.mix.indexCountShares)) + 1 - (hasKey ? 1 : 0);
    std::vector<size_t> candidates;
    for (size_t i = table.keyColumns; i < table.columns.size(); ++i) {
        if (table.columns[i].type.indexable) candidates.push_back(i);
    }
    // A table with no indexable non-key column gets no secondary index and takes no further draws.
    if (candidates.empty()) return;
    int unique = 0, nonUnique = 0, functional = 0;
    for (int n = 0; n < count; ++n) {
        const size_t width =
            std::min(candidates.size(), g.random.Share(g.mix.indexWidthShares) + 1);
        std::vector<size_t> chosen;
        // Columns are drawn with repeats and a repeat is dropped, so an index can end up narrower
        // than width.
        for (size_t k = 0; k < width; ++k) {
            size_t c = candidates[static_cast<size_t>(
                g.random.Below(static_cast<int>(candidates.size())))];
            if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) chosen.push_back(c);
        }
        // One draw decides the kind: below 3 function-based unless the table is temporary, below
        // uniqueIndexShare unique, 97 and up bitmap when not unique and not temporary.
        const int kindPick = g.random.Below(100);
        if (kindPick < 3 && kind != TStorageKind::Temporary) {
            // Function-based: the expression shows as a hidden column.
            const std::string name = table.name + "_F" + std::to_string(++functional);
            WriteIndex(g, name, "FUNCTION-BASED NORMAL", table, false, storage);
            WriteIndexColumn(
                g, name, table,
                "SYS_NC" + Padded(static_cast<int64_t>(table.columns.size()) + n + 1, 5) + "$", 1,
                table.columns[chosen[0]].type.length, g.random.Percent(50) ? "DESC" : "ASC");
            continue;
        }
        const bool isUnique = kindPick < g.mix.uniqueIndexShare;
        const bool bitmap = !isUnique && kindPick >= 97 && kind != TStorageKind::Temporary;
        const std::string name = table.name + (isUnique ? "_U" + std::to_string(++unique)
                                                        : "_N" + std::to_string(++nonUnique));
        // Some unique keys are constraints; a deferrable one sits on a non-unique index.
        const bool constraint = isUnique && g.random.Percent(g.mix.uniqueConstraintShare);
        const bool deferrable = constraint && g.random.Percent(10);
        WriteIndex(g, name, bitmap ? "BITMAP" : "NORMAL", table, isUnique && !deferrable, storage);
        int position = 0;
        for (size_t c : chosen) {
            WriteIndexColumn(g, name, table, table.columns[c].name, ++position,
                             table.columns[c].type.length, "ASC");
        }
        // The constraint shares the index's name and has no search condition.
        if (constraint) {
            WriteConstraint(g, name, "U", table.name, nullptr,
                            deferrable ? "DEFERRABLE" : "NOT DEFERRABLE", "USER NAME", name);
        }
    }
}

}  // namespace fendrake::bench
