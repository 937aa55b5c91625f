/*
 * Builds the extra lines of a CREATE TABLE statement from the facts kept in TTableFacts: warning
 * comments before it, the opening line, lines after the last column, and the clauses after the
 * closing parenthesis. Each function looks the table up in the facts. A table absent from them
 * gets the plain CREATE TABLE line and nothing extra.
 */
#include "table_clauses.h"

#include "exception.h"
#include "object_names.h"
#include "table_facts.h"

namespace fendrake {
namespace {

// Puts each name through ObjectName and joins them with ", ". The separator is added only once the
// list is not empty, so {A, B} gives "A, B" and an empty vector gives an empty string.
std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + ObjectName(name);
    return list;
}

// A RANGE partition gets VALUES LESS THAN and a LIST partition gets VALUES, each filled from the
// stored high value. A HASH partition gets only its name. The tablespace is added only when it is
// not empty.
std::string PartitionLine(const TPartitioning& partitioning, const TPartition& partition) {
    std::string line = "  PARTITION " + ObjectName(partition.name);
    if (partitioning.type == "RANGE") line += " VALUES LESS THAN (" + partition.highValue + ")";
    if (partitioning.type == "LIST") line += " VALUES (" + partition.highValue + ")";
    if (!partition.tablespace.empty()) line += " TABLESPACE " + ObjectName(partition.tablespace);
    return line;
}

// Every partition line but the last ends with a comma: with three partitions, indexes 0 and 1 get
// one and index 2 does not. ReadTableFacts keeps only partitionings that have partitions, so the
// parentheses never close on nothing.
void AddPartitionLines(const TPartitioning& partitioning, std::vector<std::string>& lines) {
    lines.push_back("PARTITION BY " + partitioning.type + " (" + NameList(partitioning.keyColumns) +
                    ")");
    if (!partitioning.interval.empty()) lines.push_back("INTERVAL (" + partitioning.interval + ")");
    lines.push_back("(");
    for (size_t i = 0; i < partitioning.partitions.size(); ++i) {
        const bool last = i + 1 == partitioning.partitions.size();
        lines.push_back(PartitionLine(partitioning, partitioning.partitions[i]) +
                        (last ? "" : ","));
    }
    lines.push_back(")");
}

}  // namespace

// At most one comment comes back. An unwritten partitioning type takes precedence over the
// subpartition note, and a table without partitioning facts gets none. A RANGE table whose subType
// is LIST gets the subpartition comment.
std::vector<std::string> TableComments(const std::string& table, const TTableFacts& facts) {
    const TPartitioning* partitioning = facts.Partitioning(table);
    if (partitioning == nullptr) return {};
    if (!partitioning->IsWritten())
        return {"-- " + table + ": its " + partitioning->type + " partitioning was not written"};
    if (!partitioning->subType.empty() && partitioning->subType != "NONE")
        return {"-- " + table + ": its " + partitioning->subType +
                " subpartitions were not written"};
    return {};
}

std::string CreateTableLine(const std::string& table, const TTableFacts& facts) {
    return (facts.IsTemporary(table) ? "CREATE GLOBAL TEMPORARY TABLE " : "CREATE TABLE ") +
           ObjectName(table) + " (";
}

// Invisible column lines come first, in the order they were read, followed by the IOT key
// constraint. The first invisible column that holds an error throws it, and the lines gathered so
// far are dropped.
std::vector<std::string> ClosingColumnLines(const std::string& table, const TTableFacts& facts) {
    std::vector<std::string> lines;
    if (const std::vector<TInvisibleColumn>* invisible = facts.InvisibleColumns(table)) {
        for (const TInvisibleColumn& column : *invisible) {
            if (!column.error.empty()) throw Exception(column.error);
            lines.push_back(column.line);
        }
    }
    if (const TIotKey* key = facts.IotKey(table))
        lines.push_back("  CONSTRAINT " + ObjectName(key->constraintName) + " PRIMARY KEY (" +
                        NameList(key->columns) + ")");
    return lines;
}

std::optional<std::vector<std::string>> TableKindClauses(const std::string& table,
                                                         const TTableFacts& facts) {
    // A temporary table gets only its ON COMMIT clause, even when it also has IOT or partitioning
    // facts.
    if (facts.IsTemporary(table))
        return std::vector<std::string>{"ON COMMIT " + facts.OnCommit(table)};
    const TIotKey* key = facts.IotKey(table);
    const TPartitioning* partitioning = facts.Partitioning(table);
    // Partitioning of a type that IsWritten rejects counts as absent here. Such a table falls back
    // to the ordinary storage lines, while TableComments notes the omission.
    const bool partitioned = partitioning != nullptr && partitioning->IsWritten();
    if (key == nullptr && !partitioned) return std::nullopt;
    std::vector<std::string> lines;
    if (key != nullptr) {
        // The table's own storage is its key index's.
        lines.push_back(
            "ORGANIZATION INDEX" +
            (key->tablespace.empty() ? "" : " TABLESPACE " + ObjectName(key->tablespace)));
        // OVERFLOW is added only when the table kinds recorded an overflow segment. An empty
        // tablespace name still gives a bare OVERFLOW.
        if (const std::optional<std::string> overflow = facts.OverflowTablespace(table))
            lines.push_back("OVERFLOW" +
                            (overflow->empty() ? "" : " TABLESPACE " + ObjectName(*overflow)));
    }
    // An index-organised table that is also partitioned gets its ORGANIZATION INDEX lines before
    // PARTITION BY.
    if (partitioned) AddPartitionLines(*partitioning, lines);
    return lines;
}

}  // namespace fendrake
