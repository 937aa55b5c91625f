#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fendrake {

class TADOQuery;

// An identity column as USER_TAB_IDENTITY_COLS gives it.
struct TIdentityFacts {
    std::string generationType;  // ALWAYS or BY DEFAULT
    bool onNull = false;         // BY DEFAULT ON NULL
    std::string options;         // "START WITH: 1, INCREMENT BY: 1, ..."
};

// What the later column views add to a column of the tables statement.
struct TColumnFacts {
    bool isVirtual = false;
    bool hidden = false;
    bool userGenerated = true;
    std::string charLength;  // the length in characters, for a column of character semantics
    std::optional<TIdentityFacts> identity;
};

// A user's invisible column, left out of the tables statement: its whole line, or why
// it cannot be written (a type the script does not know).
struct TInvisibleColumn {
    std::string line;
    std::string error;
};

// The primary key an index-organised table is built on.
struct TIotKey {
    std::string constraintName;
    std::string indexName;
    std::string tablespace;
    std::vector<std::string> columns;  // in key order
};

struct TPartition {
    std::string name;
    std::string highValue;
    std::string tablespace;
};

struct TPartitioning {
    std::string type;     // RANGE, LIST, HASH, ...
    std::string subType;  // NONE unless composite
    std::string interval;
    std::vector<std::string> keyColumns;
    std::vector<TPartition> partitions;  // in partition order, the interval's own left out

    // RANGE, LIST and HASH partitioning the script writes; other kinds it does not.
    bool IsWritten() const { return type == "RANGE" || type == "LIST" || type == "HASH"; }
};

// What the tables statement does not tell about one table.
struct TTableKindFacts {
    std::string onCommit;  // DELETE ROWS or PRESERVE ROWS for a global temporary table
    bool indexOrganised = false;
    std::optional<std::string> overflowTablespace;  // set when the IOT has an overflow segment
    bool leftOut = false;  // not the user's own statement: overflow, mapping, nested, ...
    bool partitioned = false;
};

// The facts of the dictionary's later views (identity, virtual, hidden and invisible
// columns, character semantics, temporary, index-organised and partitioned tables), read
// once for the run with a fixed number of statements. A database without one of those
// views or columns gives no facts from it: the script is then written as it always was.
class TTableFacts {
  public:
    const TColumnFacts* Column(const std::string& table, const std::string& column) const;
    // A row of the tables statement the script leaves out: of a table that is not the
    // user's own statement, or a hidden column.
    bool LeavesOut(const std::string& table, const std::string& column) const;
    bool LeavesOutTable(const std::string& table) const;
    bool IsTemporary(const std::string& table) const;
    // The ON COMMIT words of a global temporary table, empty for any other table.
    std::string OnCommit(const std::string& table) const;
    // The key of an index-organised table whose key is known; nullptr otherwise.
    const TIotKey* IotKey(const std::string& table) const;
    std::optional<std::string> OverflowTablespace(const std::string& table) const;
    bool IsIotKeyIndex(const std::string& index) const;
    // The partitioning of a partitioned table whose partitions are known; nullptr otherwise.
    const TPartitioning* Partitioning(const std::string& table) const;
    const std::vector<TInvisibleColumn>* InvisibleColumns(const std::string& table) const;
    bool IsIdentitySequence(const std::string& sequence) const;
    // A local index of a table whose partitioning the script writes.
    bool IsLocalIndex(const std::string& index) const;

  private:
    friend TTableFacts ReadTableFacts(TADOQuery& query);
    using TColumnKey = std::pair<std::string, std::string>;

    std::map<std::string, TTableKindFacts> tables_;
    std::map<TColumnKey, TColumnFacts> columns_;
    std::map<std::string, std::vector<TInvisibleColumn>> invisible_;
    std::map<std::string, TIotKey> iotKeys_;
    std::set<std::string> iotKeyIndexes_;
    std::map<std::string, TPartitioning> partitionings_;
    std::set<std::string> identitySequences_;
    std::set<std::string> localIndexes_;
};

// Reads every fact with the query, one statement after another.
TTableFacts ReadTableFacts(TADOQuery& query);

}  // namespace fendrake
