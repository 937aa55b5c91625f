/*
 * Reads the table and column facts the table writer needs, one catalogue statement at a time, and
 * answers lookups on them. ReadTableFacts fills the private maps in a fixed order. Table kinds
 * come first, because the IOT keys and partitionings read later are filtered against them. Local
 * indexes come last, because they depend on the partitionings left after that filtering. The
 * accessors only read, and give nullptr, nullopt, an empty string or false for a name absent from
 * the maps.
 */
#include "table_facts.h"

#include <functional>

#include "column_clauses.h"
#include "exception.h"
#include "fact_rows.h"
#include "query.h"
#include "utils.h"

namespace fendrake {
namespace {

// A database that cannot run one of the statements (an older release or snapshot without
// the view or column) gives no rows from it: the facts it holds are absent.
void ForEachRowIfReadable(TADOQuery& query, TStatementId id, const std::function<void()>& row) {
    ForEachFactRow(query, CatalogueStatement(id), row);
}

// Trims blanks so that comparisons such as == "YES" match padded values.
std::string Flag(TADOQuery& query, const char* field) {
    return TrimBlanks(query.FieldByName(field).AsString());
}

}  // namespace

const TColumnFacts* TTableFacts::Column(const std::string& table, const std::string& column) const {
    const auto found = columns_.find({table, column});
    return found == columns_.end() ? nullptr : &found->second;
}

bool TTableFacts::LeavesOutTable(const std::string& table) const {
    const auto found = tables_.find(table);
    return found != tables_.end() && found->second.leftOut;
}

// A hidden column is left out even on a table that is kept. A column with no column facts is kept
// unless its whole table is left out.
bool TTableFacts::LeavesOut(const std::string& table, const std::string& column) const {
    if (LeavesOutTable(table)) return true;
    const TColumnFacts* facts = Column(table, column);
    return facts != nullptr && facts->hidden;
}

std::string TTableFacts::OnCommit(const std::string& table) const {
    const auto found = tables_.find(table);
    return found == tables_.end() ? "" : found->second.onCommit;
}

// Temporariness comes from onCommit, which only table-kinds rows with TEMPORARY = Y set.
bool TTableFacts::IsTemporary(const std::string& table) const { return !OnCommit(table).empty(); }

const TIotKey* TTableFacts::IotKey(const std::string& table) const {
    const auto found = iotKeys_.find(table);
    return found == iotKeys_.end() ? nullptr : &found->second;
}

std::optional<std::string> TTableFacts::OverflowTablespace(const std::string& table) const {
    const auto found = tables_.find(table);
    // Gives nullopt both for an unknown table and for a known table without an overflow segment.
    return found == tables_.end() ? std::nullopt : found->second.overflowTablespace;
}

bool TTableFacts::IsIotKeyIndex(const std::string& index) const {
    return iotKeyIndexes_.contains(index);
}

const TPartitioning* TTableFacts::Partitioning(const std::string& table) const {
    const auto found = partitionings_.find(table);
    return found == partitionings_.end() ? nullptr : &found->second;
}

const std::vector<TInvisibleColumn>* TTableFacts::InvisibleColumns(const std::string& table) const {
    const auto found = invisible_.find(table);
    return found == invisible_.end() ? nullptr : &found->second;
}

bool TTableFacts::IsIdentitySequence(const std::string& sequence) const {
    return identitySequences_.contains(sequence);
}

bool TTableFacts::IsLocalIndex(const std::string& index) const {
    return localIndexes_.contains(index);
}

TTableFacts ReadTableFacts(TADOQuery& query) {
    TTableFacts facts;
    ForEachRowIfReadable(query, TStatementId::TableKinds, [&] {
        // operator[] creates the entry, so each row of the table kinds statement gives its table a
        // record even when no flag is set.
        TTableKindFacts& table = facts.tables_[query.FieldByName("TABLE_NAME").AsString()];
        // A SYS$SESSION duration keeps rows for the session, hence PRESERVE ROWS; any other
        // duration gives DELETE ROWS.
        if (Flag(query, "TEMPORARY") == "Y")
            table.onCommit =
                Flag(query, "DURATION") == "SYS$SESSION" ? "PRESERVE ROWS" : "DELETE ROWS";
        const std::string iotType = Flag(query, "IOT_TYPE");
        if (iotType == "IOT") table.indexOrganised = true;
        // The overflow row records its tablespace on the owning table named by IOT_NAME, creating
        // that entry if the owner's row comes later. The overflow row itself is left out by
        // leftOut below.
        if (iotType == "IOT_OVERFLOW")
            facts.tables_[query.FieldByName("IOT_NAME").AsString()].overflowTablespace =
                query.FieldByName("TABLESPACE_NAME").AsString();
        table.leftOut = iotType == "IOT_OVERFLOW" || iotType == "IOT_MAPPING" ||
                        Flag(query, "NESTED") == "YES" || Flag(query, "SECONDARY") == "Y" ||
                        Flag(query, "DROPPED") == "YES";
        table.partitioned = Flag(query, "PARTITIONED") == "YES";
    });

    // Identities are merged into columns_ before the column kinds pass. That pass sets only the
    // other fields of the same entry, so each identity is kept.
    std::map<TTableFacts::TColumnKey, TIdentityFacts> identities;
    ForEachRowIfReadable(query, TStatementId::IdentityColumns, [&] {
        identities[{query.FieldByName("TABLE_NAME").AsString(),
                    query.FieldByName("COLUMN_NAME").AsString()}] = {
            Flag(query, "GENERATION_TYPE"), Flag(query, "DEFAULT_ON_NULL") == "YES",
            query.FieldByName("IDENTITY_OPTIONS").AsString()};
        // The sequence is recorded so that IsIdentitySequence can report it.
        facts.identitySequences_.insert(query.FieldByName("SEQUENCE_NAME").AsString());
    });
    for (const auto& [key, identity] : identities) facts.columns_[key].identity = identity;

    ForEachRowIfReadable(query, TStatementId::ColumnKinds, [&] {
        const std::string table = query.FieldByName("TABLE_NAME").AsString();
        TColumnFacts& column = facts.columns_[{table, query.FieldByName("COLUMN_NAME").AsString()}];
        column.isVirtual = Flag(query, "VIRTUAL_COLUMN") == "YES";
        column.hidden = Flag(query, "HIDDEN_COLUMN") == "YES";
        // Anything but an explicit NO, including an empty value, counts as user-generated.
        column.userGenerated = Flag(query, "USER_GENERATED") != "NO";
        const std::string type = query.FieldByName("DATA_TYPE").AsString();
        // Character length is kept only for VARCHAR2 and CHAR columns with character semantics;
        // other columns keep an empty charLength.
        if (Flag(query, "CHAR_USED") == "C" && (type == "VARCHAR2" || type == "CHAR"))
            column.charLength = query.FieldByName("CHAR_LENGTH").AsString();
        // A user's invisible column is missing from the tables statement: its line is
        // made here, from this statement's row. System-made hidden columns are not written.
        if (!column.hidden || !column.userGenerated) return;
        // A column whose line cannot be built keeps the exception's message instead.
        // ClosingColumnLines throws it only when that table is written.
        TInvisibleColumn invisible;
        try {
            invisible.line = KindColumnLine(query, column);
        } catch (const Exception& e) {
            invisible.error = e.Message();
        }
        facts.invisible_[table].push_back(std::move(invisible));
    });

    ForEachRowIfReadable(query, TStatementId::IotKeys, [&] {
        // One row comes per key column. Constraint, index and tablespace are set again on each
        // row, and the column is appended in row order.
        TIotKey& key = facts.iotKeys_[query.FieldByName("TABLE_NAME").AsString()];
        key.constraintName = query.FieldByName("CONSTRAINT_NAME").AsString();
        key.indexName = query.FieldByName("INDEX_NAME").AsString();
        key.tablespace = query.FieldByName("TABLESPACE_NAME").AsString();
        key.columns.push_back(query.FieldByName("COLUMN_NAME").AsString());
    });
    // Only a table the table kinds call index-organised is written as one.
    std::erase_if(facts.iotKeys_, [&](const auto& entry) {
        const auto table = facts.tables_.find(entry.first);
        return table == facts.tables_.end() || !table->second.indexOrganised;
    });
    // Index names are gathered after the pruning, so IsIotKeyIndex is false for the key index of a
    // dropped table.
    for (const auto& [table, key] : facts.iotKeys_) facts.iotKeyIndexes_.insert(key.indexName);

    ForEachRowIfReadable(query, TStatementId::PartitionedTables, [&] {
        TPartitioning& partitioning =
            facts.partitionings_[query.FieldByName("TABLE_NAME").AsString()];
        partitioning.type = Flag(query, "PARTITIONING_TYPE");
        partitioning.subType = Flag(query, "SUBPARTITIONING_TYPE");
        // An empty INTERVAL means AddPartitionLines writes no INTERVAL line.
        partitioning.interval = TrimBlanks(query.FieldByName("INTERVAL").AsString());
    });
    ForEachRowIfReadable(query, TStatementId::PartitionKeyColumns, [&] {
        // Key columns of a name that has no partitionings entry are ignored.
        const auto table = facts.partitionings_.find(query.FieldByName("NAME").AsString());
        if (table != facts.partitionings_.end())
            table->second.keyColumns.push_back(query.FieldByName("COLUMN_NAME").AsString());
    });
    ForEachRowIfReadable(query, TStatementId::TablePartitions, [&] {
        const auto table = facts.partitionings_.find(query.FieldByName("TABLE_NAME").AsString());
        // A partition the interval made is made again by the rows that need it.
        if (table == facts.partitionings_.end() || Flag(query, "INTERVAL") == "YES") return;
        // HIGH_VALUE is trimmed before it goes inside the VALUES clauses.
        table->second.partitions.push_back({query.FieldByName("PARTITION_NAME").AsString(),
                                            TrimBlanks(query.FieldByName("HIGH_VALUE").AsString()),
                                            query.FieldByName("TABLESPACE_NAME").AsString()});
    });
    // Partitioning that cannot be written whole is not written at all.
    std::erase_if(facts.partitionings_, [&](const auto& entry) {
        // A partitioning is dropped when its table is unknown to the table kinds or not flagged
        // PARTITIONED, or when it has no key columns or no partitions besides the interval's. An
        // interval table whose partitions all came from the interval therefore loses its
        // partitioning.
        const auto table = facts.tables_.find(entry.first);
        return table == facts.tables_.end() || !table->second.partitioned ||
               entry.second.keyColumns.empty() || entry.second.partitions.empty();
    });

    ForEachRowIfReadable(query, TStatementId::LocalIndexes, [&] {
        // On a table written without its partitioning a local index cannot be made.
        const TPartitioning* partitioning =
            facts.Partitioning(query.FieldByName("TABLE_NAME").AsString());
        // This runs after the pruning, so only tables that still hold written partitioning mark
        // their indexes as local.
        if (partitioning != nullptr && partitioning->IsWritten())
            facts.localIndexes_.insert(query.FieldByName("INDEX_NAME").AsString());
    });
    return facts;
}

}  // namespace fendrake
